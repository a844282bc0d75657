/*
 * Builds everything that world select shows for one world: the main island with its restart door,
 * sign and buttons, and the side islands for the mastery and star challenges. AddWorldIsland
 * creates the WorldIsland2 component and stores the parts in its fields as the helpers make them.
 * It sets m_world first, because the helpers read the world's name, tileset and tap targets from
 * it. Taps go through For, which ties the world's number to a handler of WorldSelectManager.
 */
#include "content/frontend/WorldIslands.h"

#include "content/art/IslandArt.h"
#include "content/frontend/MenuKit.h"
#include "frontend/worlds/WorldIsland2.h"
#include "frontend/worlds/WorldSelectManager.h"

namespace {

constexpr float kUnit = WorldIsland2::kUnit;
constexpr float kLandscapeDrop = 56;  // clears the title
constexpr Vec2 kGround{0, 118};       // the middle of the main island's ground
constexpr Vec2 kSideIslandSize{230, 250};
constexpr Vec2 kMasteryIslandPlace{272, 146};
constexpr Vec2 kStarIslandOrigin{298, 20};  // the island sets its place from here
// In the model's units and before the stage's rotation, unlike the other places here, which are in
// canvas units.
constexpr Vec3 kRestartDoorPlace{0.4f, -0.2f, 0};

using Handler = void (*)(int worldId);

// The action holds copies of the number and the function pointer, so it stays valid after the
// builder has returned.
ButtonAction For(int worldId, Handler handler) {
    return [worldId, handler] { handler(worldId); };
}

/// A star or trophy and a count, small enough for two to share a plate.
Piece<Text> Tally(SceneObject& parent, std::string_view name, const IconRef& icon) {
    const auto tally = IconLabel(parent, icon, "", TextStyle::OutlinedCaption).Named(name);
    // The text's own object gets a name derived from the tally's, for example "StarsText" for
    // "Stars".
    tally->Object().SetName(fmt::format("{}Text", name));
    return tally;
}

Piece<LinearLayout> TallyPlate(SceneObject& parent) {
    const auto plate = Plate(parent);
    plate->padding = {14, 20, 5, 7};
    return plate;
}

WorldIsland2::Challenge AddChallengeIsland(SceneObject& parent, int worldId, IslandDoor kind, Vec2 place) {
    // Any kind other than MasteryChallenge is built as the star challenge, so callers should pass
    // only those two.
    const bool isMastery = kind == IslandDoor::MasteryChallenge;
    const auto island =
        Area(parent, isMastery ? "MasteryChallenge" : "StarChallenge", kSideIslandSize).At(Anchor::Center, place);
    MakeTappable(island, For(worldId, isMastery ? WorldSelectManager::OnTapStartMasteryChallengeMode
                                                : WorldSelectManager::OnTapStartChallengeMode));

    // Only the land and its door are inside the hovering layer. The tap area and the sign belong
    // to the island itself and stay still.
    SceneObject& stage = AddIslandStage(Hovering(island, 6), kUnit, {0, 22}, 0.4f);
    BuildChallengeIsland(stage, TilesetOfWorld(worldId));
    const IslandDoorParts door = BuildIslandDoor(stage.AddChild("Door"), kind);

    const auto sign = Column(island, -4).At(Anchor::Bottom);
    Label(sign, isMastery ? "Mastery" : "Challenge", TextStyle::OutlinedCaption);
    const auto highScore = Tally(TallyPlate(sign), isMastery ? "MasteryHighScore" : "HighScore", "trophy");
    return {island, highScore, door.leaf, door.portal};
}

/// The door is a picture of its own over the island, so that it can be tapped and hidden.
SceneObject& AddRestartDoor(SceneObject& hover, int worldId) {
    // Turns the door's place as the island's model is turned, drops the depth and scales the rest
    // to canvas units. The result is where the door meets the ground in the picture.
    const Vec2 foot = kGround + kUnit * Vec2(ModelStage{}.rotation * kRestartDoorPlace);
    const auto door = Area(hover, "TimeWarp", {150, 160}).At(Anchor::Center, foot + Vec2{0, 40});
    MakeTappable(door, For(worldId, WorldSelectManager::OnTapPrestige));
    // The tap area's middle is 40 above the foot, so the door is staged 40 below that middle and
    // stands on the foot again. Change the two offsets together.
    BuildIslandDoor(AddIslandStage(door, kUnit, {0, -40}, 0.35f), IslandDoor::WorldRestart);
    Label(door, "Time Warp", TextStyle::OutlinedCaption).At(Anchor::Bottom, {0, -8});
    return door;
}

void AddSign(WorldIsland2& island, SceneObject& main) {
    const int worldId = island.m_world;
    const auto name = Ribbon(main, WorldName(worldId)).At(Anchor::Center, {0, -112});
    // Keeps a long world name on one line.
    name->wrap = false;
    name->fontSize = 46;

    const auto tallies = TallyPlate(main).At(Anchor::Center, {0, -172});
    Label(tallies, fmt::format("World {}", worldId), TextStyle::OutlinedCaption)->color = kBrightGold;
    island.m_starsEarned = Tally(tallies, "Stars", "star");
    const auto mastered = Tally(tallies, "Mastered", "star_mastery");
    // One tally serves both fields: as the text for the count, and as the object to show or hide.
    island.m_masteryEarned = mastered;
    island.m_masteryDisplay = mastered;
}

void AddButtons(SceneObject& main, int worldId) {
    // The offsets step down from the middle of the main area: the name at -112, the tallies at
    // -172 and the buttons here. Half of 640 is 320, so the row's middle is 56 above the lower
    // edge.
    const auto buttons = Row(main, 10).At(Anchor::Center, {0, -264});
    IconButton(buttons, "Upgrades", "upgrade", Secondary, For(worldId, WorldSelectManager::OnOpenUpgradeDialog));
    TextButton(buttons, {"Play", Primary, For(worldId, WorldSelectManager::OnTapWorld), "play", "Open"});
    IconButton(buttons, "Shop", "shop", Secondary, For(worldId, WorldSelectManager::OnOpenShopDialog));
}

void AddMainIsland(WorldIsland2& island, SceneObject& parent) {
    const auto main = Area(parent, "Main", {520, 640});
    island.m_centerOffset = main;

    const auto land = Area(main, "Island", {520, 500}).At(Anchor::Top);
    MakeTappable(land, For(island.m_world, WorldSelectManager::OnTapWorld));
    // The negative inset lets the layer reach 140 below the 500 high land. It then covers the same
    // 640 as the main area, so kGround and the sign's offsets are measured from the same middle.
    SceneObject& hover = Hovering(land, 8).Fill({.bottom = -140});
    BuildWorldIsland(AddIslandStage(hover, kUnit, kGround, 0.8f), TilesetOfWorld(island.m_world));
    island.m_prestigeDoor = AddRestartDoor(hover, island.m_world);

    AddSign(island, main);
    AddButtons(main, island.m_world);
}

}  // namespace

void AddWorldIsland(SceneObject& strip, int worldId) {
    const auto island = AddPiece<WorldIsland2>(strip, fmt::format("World{}", worldId));
    island->m_world = worldId;
    island->m_layoutElement = island.element();

    // The body has no size and only serves as the origin for the three islands, so they move down
    // together in landscape and return to the middle in portrait.
    const auto body = Area(island, "Body", Vec2{0}).At(Anchor::Center, {0, -kLandscapeDrop}).InPortrait(Anchor::Center);
    AddMainIsland(*island, body);
    island->m_masteryChallenge = AddChallengeIsland(body, worldId, IslandDoor::MasteryChallenge, kMasteryIslandPlace);
    island->m_starChallenge = AddChallengeIsland(body, worldId, IslandDoor::StarChallenge, kStarIslandOrigin);
}
