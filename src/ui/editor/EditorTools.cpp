/*
 * Keeps the editor's tools in three constant tables, one for each page of the panel, and finds the
 * entry that belongs to a mode. An entry with neither doodad nor tower places nothing by itself,
 * so a mode such as ePath or eSpawn needs its own branch in EditorTaps. The pages are handed out
 * as views of the tables, which stay valid for the whole run.
 */
#include "ui/editor/EditorTools.h"

#include <algorithm>

namespace {

using enum EditorMode;
using enum DoodadType;

// The first entry must stay one that places nothing, since ToolOf falls back to it.
constexpr EditorTool kBoardTools[] = {
    {ePlayGame, "Try out"},
    {ePath, "Road"},
    {eToggleShowTile, "Ground"},
    {eSpawn, "Door"},
    {eDoodadCookieJar, "Cookie jar", eCookieJar},
    {eDoodadSpawnSpotDoor, "Spawn door", eSpawnSpot_Door},
    {eDoodadSpawnSpotIndestructibleDoor, "Iron door", eSpawnSpot_IndestructibleDoor},

    {eDoodadSmall1, "Small 1", eS1},
    {eDoodadSmall2, "Small 2", eS2},
    {eDoodadSmall3, "Small 3", eS3},
    {eDoodadLarge1, "Large 1", eL1},
    {eDoodadLarge2, "Large 2", eL2},
    {eDoodadSmallPlate, "Small plate", ePlate_S_Flat},
    {eDoodadLargePlate, "Large plate", ePlate_L_Flat},
    {eDoodadSmallBlock, "Block", ePlate_S_Raised},
    {eDoodadNonBuildableGround, "No building", eNonBuildableGround},
    {eDoodadSweater, "Sweater", eSweater},
};

// The first field is the tool's mode and the third is what it places, from two separate enums:
// eDoodadPresentGlue selects the tool, ePresent_Glue is the doodad.
constexpr EditorTool kPresentTools[] = {
    {eDoodadPresentBlaster, "Blaster gift", ePresent_Blaster},
    {eDoodadPresentGlue, "Glue gift", ePresent_Glue},
    {eDoodadPresentBoomerang, "Boomerang gift", ePresent_Boomerang},
    {eDoodadPresentShuriken, "Star gift", ePresent_Shuriken},
    {eDoodadPresentFlashlight, "Flashlight gift", ePresent_Flashlight},
    {eDoodadPresentCrossbow, "Crossbow gift", ePresent_Crossbow},
    {eDoodadPresentPotOGold, "Pot gift", ePresent_PotOGold},
    {eDoodadPresentJackOBlaster, "Jack gift", ePresent_JackOBlaster},
    {eDoodadPresentUFO, "U.F.O. gift", ePresent_UFO},
    {eDoodadPresentWhirlwind, "Whirlwind gift", ePresent_Whirlwind},
    {eDoodadPresentCoins, "Coin gift", ePresent_Coins},
    {eDoodadPresentSparks, "Spark gift", ePresent_Sparks},
    {eDoodadPresentCookies, "Cookie gift", ePresent_Cookies},
    {eDoodadPresentSweater, "Sweater gift", ePresent_Sweater},
    {eDoodadPresent, "Empty gift"},
};

// The eNone is there to reach the fourth field and must stay: EditorTaps checks the doodad before
// the tower, so any other value would place that doodad instead.
constexpr EditorTool kTowerTools[] = {
    {eTowerBlaster, "Blaster", eNone, TowerType::Blaster},
    {eTowerGlue, "Glue", eNone, TowerType::Glue},
    {eTowerBoomerang, "Boomerang", eNone, TowerType::Boomerang},
    {eTowerShuriken, "Star", eNone, TowerType::Shuriken},
    {eTowerFlashlight, "Flashlight", eNone, TowerType::Flashlight},
    {eTowerCrossbow, "Crossbow", eNone, TowerType::Crossbow},
    {eTowerPotOGold, "Pot 'O Gold", eNone, TowerType::PotOGold},
    {eTowerJackOBlaster, "Jack", eNone, TowerType::JackOBlaster},
    {eTowerPunchingGlove, "Glove", eNone, TowerType::PunchingGlove},
    {eTowerPiggyBank, "Piggy bank", eNone, TowerType::PiggyBank},
    {eTowerBattery, "Battery", eNone, TowerType::Battery},
    {eTowerUFO, "U.F.O.", eNone, TowerType::UFO},
    {eTowerSpider, "Spider", eNone, TowerType::Spider},
    {eTowerWhirlwind, "Whirlwind", eNone, TowerType::Whirlwind},
    {eTowerOil, "Oil", eNone, TowerType::Oil},
    {eTowerHeartBomb, "Heart bomb", eNone, TowerType::HeartBomb},
};

// The tables hold 17 + 15 + 16 = 48 tools, so eTowerHeartBomb must have the value 47. A mode added
// before it without an entry stops the build. Only the counts are compared, so listing each mode
// exactly once remains up to whoever edits the tables.
static_assert(std::size(kBoardTools) + std::size(kPresentTools) + std::size(kTowerTools) == ToInt(eTowerHeartBomb) + 1);

}  // namespace

std::span<const EditorTool> BoardTools() {
    return kBoardTools;
}

std::span<const EditorTool> PresentTools() {
    return kPresentTools;
}

std::span<const EditorTool> TowerTools() {
    return kTowerTools;
}

const EditorTool& ToolOf(EditorMode mode) {
    for (const auto page : {BoardTools(), PresentTools(), TowerTools()}) {
        // The list copies the spans and not the entries, so the returned reference points into a
        // constant table and outlives the call.
        if (const auto tool = std::ranges::find(page, mode, &EditorTool::mode); tool != page.end()) return *tool;
    }
    return kBoardTools[0];
}
