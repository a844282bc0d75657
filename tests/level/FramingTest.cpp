#include "LevelTesting.h"
#include "board/doodads/SpawnSpot.h"
#include "content/art/worlds/Landforms.h"
#include "content/art/worlds/WorldArt.h"
#include "core/levels/LevelFormats.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/DialogLayer.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Placement.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/WidgetQueries.h"
#include "level/map/PhaseRecords.h"
#include "level/view/BoardFraming.h"
#include "levels/Compile.h"
#include "levels/Play.h"
#include "platform/Files.h"
#include "support/CountedBox.h"

namespace {

// 4:3, 16:9 and 20:9, each way round.
constexpr std::array<glm::ivec2, 6> kScreens{
    {{1024, 768}, {768, 1024}, {1280, 720}, {720, 1280}, {2400, 1080}, {1080, 2400}}};

// Of the room between the panels, the board leaves at most this share free, along one axis at least: the sky round it,
// and the band where notices show above it.
constexpr float kMostRoomLeftFree = 0.2f;

/// What must be seen of the board, in world space, each with what it is for the message.
struct Seen {
    Vec3 point;
    std::string what;
};

/// Leaves out the leaf of a door, which flies off into the sky as the door opens.
void AddMeshCorners(const SceneObject& object, const std::string& what, std::vector<Seen>& seen) {
    if (!object.IsActiveInScene()) return;
    if (const auto* door = object.FindInParents<Zi2Obstacle>(); door && door->m_doorGeo.Get() == &object) return;
    if (const auto* renderer = object.Find<MeshRenderer>(); renderer && renderer->mesh) {
        const Mesh::Bounds bounds = renderer->mesh->CalculateBounds();
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 local{corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                             corner & 4 ? bounds.max.z : bounds.min.z};
            seen.push_back({object.TransformPoint(local), what});
        }
    }
    for (const SceneObject& child : object.Children()) AddMeshCorners(child, what, seen);
}

/// Every shown tile's top with its turf and the rock under it, the hints of land to come, and the jar and the doors as
/// their models are.
std::vector<Seen> WhatMustBeSeen() {
    const Board& board = TestLevel::board();
    const bool standsInSea = ArtOf(board.def->tileset).cliff.standsInSea;
    const float reach = kGameTileWH * (0.5f + worldkit::kLipWidth + (standsInSea ? worldkit::kLagoonWidth : 0));
    const float depth = kGameTileWH * (standsInSea ? -worldkit::kSeaLevel : worldkit::kCliffDepth);
    std::vector<Seen> seen;
    for (const Zi2GameTile* tile : board.theMap) {
        const TileCoords at = tile->GetMyTileCoords();
        if (!tile->showMyTerrainCube && IsShown(tile->phaseWarningGlowSprite)) {
            for (const Vec2 corner : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{-1, 1}, Vec2{1, 1}}) {
                const Vec3 edge = tile->Object().Position() + Vec3{corner * kGameTileWH / 2.f, 0};
                seen.push_back({edge, fmt::format("the hint of land at {} {}", at.x, at.y)});
            }
        }
        if (!tile->showMyTerrainCube) continue;
        for (const Vec2 corner : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{-1, 1}, Vec2{1, 1}}) {
            const Vec3 edge = tile->Object().Position() + Vec3{corner * reach, 0};
            seen.push_back({edge, fmt::format("tile {} {}", at.x, at.y)});
            seen.push_back({edge + Vec3{0, 0, depth}, fmt::format("the rock under tile {} {}", at.x, at.y)});
        }
    }
    if (const Zi2GameTile* jar = board.theMap.GetGameTileNull(board.Dest_i, board.Dest_j); jar && jar->myObstacle)
        AddMeshCorners(*jar->myObstacle, "the jar", seen);
    if (board.myDoor) AddMeshCorners(*board.myDoor, "the door", seen);
    for (const Handle<SpawnSpot>& door : board.spawnSpots) {
        if (door) AddMeshCorners(door->Object(), "a door", seen);
    }
    return seen;
}

/// The rectangles of whatever the shown interface root draws. A notice that only gives way to a dialog counts too.
std::vector<Rect> PanelsOver(const SceneObject& root) {
    std::vector<Rect> panels;
    for (const Image* image : root.FindAllInChildren<Image>()) {
        const SceneObject& object = image->Object();
        if (const std::optional<Rect> rect = VisibleRectOf(object)) {
            panels.push_back(*rect);
        } else if (object.IsActiveInScene() && object.FindInParents<HiddenUnderDialogs>()) {
            panels.push_back(PlacementOf(object).ScreenRect());
        }
    }
    return panels;
}

/// Fails with the first few points that leave the safe area, fall outside the camera's depth or lie under a panel.
void ExpectBoardInView(std::string_view where) {
    const Zi2GameManager& game = TestLevel::game();
    const Camera& camera = *TestLevel::board().view.m_gameCamera;
    const Rect safe = game.layout.m_safeZoneRT->ScreenRect();
    const bool isPortrait = platform::ScreenWidth() < platform::ScreenHeight();
    std::vector<Rect> panels = PanelsOver(isPortrait ? *game.layout.m_gameUiPortrait : *game.layout.m_gameUiLandscape);
    ASSERT_FALSE(panels.empty());
    if (const SceneObject* editor = FindObject("EditorCanvas"))
        std::ranges::copy(PanelsOver(*editor), back_inserter(panels));

    int faults = 0;
    for (const Seen& seen : WhatMustBeSeen()) {
        const Vec3 screen = camera.WorldToScreenPoint(seen.point);
        const Vec2 pixel{screen};
        std::string fault;
        if (!safe.Contains(pixel)) fault = "outside the safe area";
        if (screen.z < camera.nearClipPlane || screen.z > camera.farClipPlane) fault = "clipped";
        for (const Rect& panel : panels) {
            if (panel.Contains(pixel)) fault = "under a panel";
        }
        if (fault.empty()) continue;
        ADD_FAILURE() << where << ": " << seen.what << " is " << fault << " at " << pixel.x << ", " << pixel.y;
        if (++faults == 3) return;
    }
}

/// How much of the room between the panels (and the safe area's edges) the board leaves free across and up, as shares
/// of that room. A panel beside the board bounds it across, and one above or below it bounds it up.
Vec2 RoomLeftFree() {
    const Zi2GameManager& game = TestLevel::game();
    const Camera& camera = *TestLevel::board().view.m_gameCamera;
    Rect board{Vec2{std::numeric_limits<float>::max()}, Vec2{std::numeric_limits<float>::lowest()}};
    for (const Seen& seen : WhatMustBeSeen()) {
        const Vec2 pixel{camera.WorldToScreenPoint(seen.point)};
        board = {glm::min(board.min, pixel), glm::max(board.max, pixel)};
    }
    Rect room = game.layout.m_safeZoneRT->ScreenRect();
    const bool isPortrait = platform::ScreenWidth() < platform::ScreenHeight();
    for (const Rect& panel : PanelsOver(isPortrait ? *game.layout.m_gameUiPortrait : *game.layout.m_gameUiLandscape)) {
        if (panel.max.x <= board.min.x) room.min.x = std::max(room.min.x, panel.max.x);
        if (panel.min.x >= board.max.x) room.max.x = std::min(room.max.x, panel.min.x);
        if (panel.min.x >= board.max.x || panel.max.x <= board.min.x) continue;
        if (panel.min.y >= board.max.y) room.max.y = std::min(room.max.y, panel.min.y);
        if (panel.max.y <= board.min.y) room.min.y = std::max(room.min.y, panel.max.y);
    }
    return 1.f - board.Size() / room.Size();
}

void ExpectBoardInViewOnEveryScreen(TestLevel& level, std::string_view where) {
    for (const glm::ivec2 size : kScreens) {
        level->Resize(size);
        level->Wait(1.5f);
        ExpectBoardInView(fmt::format("{} at {} x {}", where, size.x, size.y));
    }
}

bool BoardIsInPhase(int phase) {
    const Board& board = TestLevel::board();
    return std::ranges::all_of(board.theMap, [&](const Zi2GameTile* tile) {
        return tile->showMyTerrainCube == IsShownInPhase(*board.def, phase, tile->GetMyTileCoords());
    });
}

Zi2LevelDef ShippedLevel(int slot) {
    return ReadLevelFile(platform::ReadFile(platform::ShippedFolder() / "levels" / LevelFileOfSlot(slot)).value());
}

class Framing : public testing::TestWithParam<int> {};

TEST_P(Framing, EveryShownTileTheJarAndTheDoorsAreInViewAndClearOfThePanels) {
    const int slot = GetParam();
    Zi2LevelDef def = ShippedLevel(slot);
    const int phases = std::max<int>(1, std::ssize(def.levelPhases));
    TestLevel level{std::move(def), {.slot = slot, .stayAtIntro = true}};
    for (int phase = 0; phase < phases; ++phase) {
        if (phase > 0) {
            level.game().phases.AdvanceToNextPhase();
            ASSERT_TRUE(level->WaitUntil([phase] { return BoardIsInPhase(phase); }, 120)) << "phase " << phase;
        }
        ExpectBoardInViewOnEveryScreen(level, fmt::format("level {} phase {}", slot, phase));
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, Framing, testing::ValuesIn(SlotsNamed({"all"})), testing::PrintToStringParamName());

TEST(FramingOfABoard, TheIslandIsAsLargeAsThePanelsAllow) {
    // A square board and a long low one, which the width of the room limits in landscape, with goals on both sides.
    const std::vector<std::vector<std::string_view>> boards{
        {"D........", ".........", ".........", ".........", ".........", ".........", ".........", ".........",
         "........J"},
        {"D........", ".........", "........J"}};
    for (const auto& rows : boards) {
        Zi2LevelDef def = SketchLevel(rows);
        for (const int queue : {0, 1}) AddGoal(def, queue, GameGoalRewardType::star, {Build(TowerType::Blaster)});
        TestLevel level{std::move(def), {.stayAtIntro = true}};
        for (const glm::ivec2 size : kScreens) {
            level->Resize(size);
            level->Wait(1.5f);
            const Vec2 free = RoomLeftFree();
            EXPECT_LT(std::min(free.x, free.y), kMostRoomLeftFree)
                << rows.size() << " rows at " << size.x << " x " << size.y << ": " << free.x << " across and " << free.y
                << " up";
        }
    }
}

TEST(FramingOfABoard, TheRoomBesideTheGoalsIsWorkedOutOnlyWhenTheyChange) {
    Zi2LevelDef def = SketchLevel({"D........", ".........", "........J"});
    for (const int queue : {0, 1}) AddGoal(def, queue, GameGoalRewardType::star, {Build(TowerType::Blaster)});
    TestLevel level{std::move(def), {.stayAtIntro = true, .screenSize = {1280, 720}}};
    const Zi2GameManager& game = TestLevel::game();
    SceneObject* goals = game.layout.m_gameUiLandscape->FindDescendant("Goals");
    ASSERT_TRUE(goals);
    goals->AddChild("Counted").Add<CountedBox>();
    level->Wait(1.5f);

    const int measures = CountedBox::measures;
    const Rect room = game.layout.BoardRoom();
    level->Wait(1);
    EXPECT_EQ(CountedBox::measures, measures);

    goals->FindInChildren<Text>()->SetText("A goal that takes far more words to say than any other");
    level->Step();
    EXPECT_LT(game.layout.BoardRoom().Size().x, room.Size().x);
}

/// A change of land that a test plays through: a level, and how its first change is brought about.
struct ChangeOfLand {
    std::string name;
    std::function<Zi2LevelDef()> level;
    int slot = TestLevelOptions{}.slot;
    bool isHinted = true;  // whether the hints of land to come show before it
    std::function<void(TestLevel&)> bringAbout = [](TestLevel& level) { level.game().phases.AdvanceToNextPhase(); };
};

/// Land on the west falls as narrower land rises on the east, with a door. A goal brings the change about.
ChangeOfLand WestFallsEastRises() {
    return {.name = "the west falls and the east rises",
            .level =
                [] {
                    Zi2LevelDef def = SketchLevel({"~~~~D~~~~", "....=~~~~", "....=~~~~", "....=~~~~", "~~~~J~~~~"});
                    SketchPhase(def, {"~~~~D~~~~", "~~~~=.S~~", "~~~~=..~~", "~~~~=..~~", "~~~~J.~~~"});
                    AddGoal(def, 0, Reward::phaseChange, {Build(TowerType::Glue)});
                    return def;
                },
            .bringAbout = [](TestLevel& level) { level.Build(0, 1, TowerType::Glue); }};
}

ChangeOfLand Shipped(int slot, std::string name, bool isHinted = true) {
    return {
        .name = std::move(name), .level = [slot] { return ShippedLevel(slot); }, .slot = slot, .isHinted = isHinted};
}

struct Lens {
    float fieldOfView;  // degrees
    Vec2 shift;
};

Lens LensNow() {
    const Camera& camera = *TestLevel::board().view.m_gameCamera;
    return {camera.fieldOfView, camera.lensShift};
}

/// Whether each of the values moves one way only from the first to the last, or stays.
bool MovesOneWay(const std::vector<float>& values, float tolerance) {
    const float way = values.back() < values.front() ? -1.f : 1.f;
    return std::ranges::adjacent_find(values, [&](float a, float b) { return (b - a) * way < -tolerance; }) ==
           values.end();
}

TEST(FramingOfABoard, ThroughAChangeOfLandTheLensMovesOneWayToTheSettledBoardKeepingTheLandThatStandsInView) {
    // The meadow whose toadstool brings a ring of land, and the hills whose west falls as their east rises, in the
    // sketch and as shipped, where the hints of land to come go out at the change; and without the hints, when the
    // lens cannot make room for the land to come beforehand.
    std::vector<std::pair<ChangeOfLand, glm::ivec2>> cases;
    for (const glm::ivec2 size : kScreens) cases.emplace_back(Shipped(106, "the meadow's ring rises"), size);
    for (const glm::ivec2 size : {glm::ivec2{540, 1200}, glm::ivec2{1280, 720}}) {
        cases.emplace_back(WestFallsEastRises(), size);
        cases.emplace_back(Shipped(812, "8-12's first jig"), size);
        cases.emplace_back(Shipped(106, "the meadow's ring rises without hints", false), size);
    }
    constexpr float kLensSettles = 1.5f;  // seconds
    for (const auto& [change, size] : cases) {
        const std::string where = fmt::format("{} at {} x {}", change.name, size.x, size.y);
        TestLevel level{change.level(), {.slot = change.slot, .screenSize = size}};
        TestLevel::HoldWaves();
        level.game().phases.enableShowPhaseHintGlow = change.isHinted;
        level.game().phases.ShowHints();
        level->Wait(kLensSettles);

        std::vector<Lens> lens{LensNow()};
        change.bringAbout(level);
        ASSERT_EQ(level.game().phases.m_currentLevelPhase, 1) << where;
        float waited = 0;
        for (float settled = 0; settled < kLensSettles; waited += Driver::kFrameTime) {
            level->Step();
            ExpectBoardInView(fmt::format("{}, {:.2f} s into the change", where, waited));
            lens.push_back(LensNow());
            if (BoardIsInPhase(1)) settled += Driver::kFrameTime;
            ASSERT_LT(waited, 30) << where;
        }

        const auto series = [&lens](auto part) {
            std::vector<float> values;
            for (const Lens& framing : lens) values.push_back(part(framing));
            return values;
        };
        EXPECT_TRUE(MovesOneWay(series([](const Lens& at) { return at.fieldOfView; }), 1e-4f))
            << where << ": the field of view turns back";
        EXPECT_TRUE(MovesOneWay(series([](const Lens& at) { return at.shift.x; }), 1e-5f))
            << where << ": the lens turns back across";
        EXPECT_TRUE(MovesOneWay(series([](const Lens& at) { return at.shift.y; }), 1e-5f))
            << where << ": the lens turns back up";
        const auto settled = FrameInRoom(*level.board().view.m_gameCamera, level.game().layout.BoardOutline(),
                                         level.game().layout.BoardRoom());
        EXPECT_NEAR(lens.back().fieldOfView, settled.fieldOfView, 0.01f) << where;
        EXPECT_NEAR(glm::distance(lens.back().shift, settled.lensShift), 0, 0.001f) << where;
    }
}

TEST(FramingInTheEditor, TheWholeMapIsInViewAndClearOfThePanels) {
    TestLevel level{SketchLevel(std::vector<std::string_view>(9, "D........")),
                    {.slot = TestLevelOptions::kEditorSlot, .stayAtIntro = true}};
    ExpectBoardInViewOnEveryScreen(level, "the editor");
}

}  // namespace
