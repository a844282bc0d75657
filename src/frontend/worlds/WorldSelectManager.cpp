/*
 * Turns taps on the hub into scene changes. Each handler that concerns a world or level first
 * leaves its choice in GlobalData or the player's store and then loads a scene or dialog, so the
 * choice is in place before the load. The handlers are static and keep nothing on the manager
 * itself. The instance part looks after the strip of islands: it fits the strip to the view each
 * frame and refreshes the islands when cloud data arrives.
 */
#include "frontend/worlds/WorldSelectManager.h"

#include "core/GlobalData.h"
#include "core/balance/StaticDataManager.h"
#include "engine/widgets/Widgets.h"
#include "frontend/settings/SettingsDialogManager.h"
#include "frontend/worlds/WorldIsland2.h"
#include "level/StartLevel.h"
#include "progress/PersistentDataManager.h"
#include "progress/dialogs/ShopErrorDialogManager.h"
#include "progress/economy/ConfirmPrestigeDialogManager.h"
#include "progress/economy/ShopDialogManager.h"
#include "progress/economy/UpgradeDialogManager.h"
#include "progress/legacy/DailyRewardDialogManager.h"
#include "progress/online/PlayFabRoruzeLogin.h"

namespace {

// With a unit of 400 this puts 120 canvas units between islands and 400 at the ends.
constexpr float kSpacing = 0.3f * WorldIsland2::kUnit;
constexpr float kEndPadding = WorldIsland2::kUnit;

/// A challenge started here leaves the mastery-mode flag of the last level as it was.
bool MasteryModeAsItStands() {
    // HandOverLevel overwrites the flag at each start, so its present value has to be read here
    // and passed back in to survive.
    return GlobalData::Instance()._isMasteryModeLevel;
}

}  // namespace

WorldSelectManager::WorldSelectManager() : IslandStripScreen(WorldIsland2::kUnit) {}

void WorldSelectManager::OnTapWorld(int worldId) {
    GlobalData& handOff = GlobalData::Instance();
    handOff._currentLevelSlot = PersistentDataManager::instance().GetLastUnlockedLevelSlotForWorld(worldId);
    handOff._currentLevelSelectWorldId = worldId;
    Scenes::Load(kLevelSelectSceneName);
}

void WorldSelectManager::OnOpenUpgradeDialog(int worldId) {
    GlobalData::Instance()._currentLevelSelectWorldId = worldId;
    Scenes::LoadOnTop(UpgradeDialogManager::kSceneName);
}

void WorldSelectManager::OnOpenShopDialog(int worldId) {
    // Without a connection the tap ends here, before the chosen world is changed.
    if (!ShopErrorDialogManager::RequireInternet()) return;
    GlobalData::Instance()._currentLevelSelectWorldId = worldId;
    Scenes::LoadOnTop(ShopDialogManager::kSceneName);
}

void WorldSelectManager::OnTapStartChallengeMode(int worldId) {
    auto& store = PersistentDataManager::instance();
    // This has to come before the new run is recorded below, or a run in progress would be started
    // over.
    if (store.ChallengeModeIsInProgress(worldId)) return store.LoadChallengeModeGameInProgress(worldId);
    store.SetChallengeModeInProgress(worldId, 0, 0);
    // Positions count from 1, so a level id of 4 in the table means position 5.
    const int firstPosition = StaticDataManager::GetChallengeModeLevelId(worldId, 0) + 1;
    StartLevel(LevelSlot(worldId, firstPosition),
               {.isChallengeModeLevel = true, .isMasteryModeLevel = MasteryModeAsItStands()});
}

void WorldSelectManager::OnTapStartMasteryChallengeMode(int worldId) {
    auto& store = PersistentDataManager::instance();
    if (store.MasteryChallengeModeIsInProgress(worldId)) return store.LoadMasteryChallengeModeGameInProgress(worldId);
    store.SetMasteryChallengeModeInProgress(worldId, 0, 0);
    // This challenge begins at the world's first position, with no table to consult.
    StartLevel(LevelSlot(worldId, 1),
               {.isMasteryChallengeModeLevel = true, .isMasteryModeLevel = MasteryModeAsItStands()});
}

void WorldSelectManager::OnTapPrestige(int worldId) {
    ConfirmPrestigeDialogManager::ShowConfirmPrestigeDialog(worldId);
}

void WorldSelectManager::OnOpenSettingsDialog() {
    Scenes::LoadOnTop(SettingsDialogManager::kSceneName);
}

void WorldSelectManager::OpenLevelEditor() {
    GlobalData& handOff = GlobalData::Instance();
    // The editor level is chosen by id and bypasses HandOverLevel, so challenge and resume flags
    // left from an earlier level are cleared here. Zi2GameManager::OnCreate sets its difficulty.
    handOff._isChallengeModeLevel = false;
    handOff._isMasteryChallengeModeLevel = false;
    handOff._resumeGIP = false;
    handOff._currentLevelID = kEditorLevelId;
    Scenes::Load(kGameSceneName);
}

void WorldSelectManager::OnBackTapped() {
    Scenes::Load(kWorldSelectSceneName);
}

void WorldSelectManager::OnCloudDataReceived() {
    DailyRewardDialogManager::CheckForDayPassed();
    for (WorldIsland2* island : m_scrollRect->Object().FindAllInChildren<WorldIsland2>(Search::All)) {
        // Going off and on runs WorldIsland2::OnEnable again. An island that the tutorial gate had
        // hidden is tested anew, and it may turn itself off again at once.
        island->Object().SetActive(false);
        island->Object().SetActive(true);
    }
}

void WorldSelectManager::OnStart() {
    PlayFabRoruzeLogin* login = PlayFabRoruzeLogin::instance();
    // Without a login object the islands still read their progress whenever they are enabled.
    if (login) Subscribe(login->CloudDataReceived, &WorldSelectManager::OnCloudDataReceived);
}

void WorldSelectManager::OnUpdate() {
    HandleOrientationChange(false);

    // A strip that fills the view at least has a new player's only island in the middle.
    const Vec2 view = m_scrollRect->Get<RectTransform>().Size();
    auto& strip = m_scrollRect->content->Get<LayoutElement>();
    strip.minWidth = view.x;
    strip.minHeight = view.y;
}

void WorldSelectManager::LayOut(LinearLayout& strip, bool portrait) {
    strip.spacing = kSpacing;
    strip.padding = portrait ? Padding::Sides(0, kEndPadding) : Padding::Sides(kEndPadding, 0);
}
