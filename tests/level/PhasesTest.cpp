#include <algorithm>

#include "LevelTesting.h"
#include "core/data/Worlds.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using enum TowerType;

bool Glows(int x, int y) {
    return IsShown(TestLevel::Tile(x, y).phaseWarningGlowSprite);
}

bool LooksCracked(int x, int y) {
    return IsShown(TestLevel::Tile(x, y).phaseFallWarningSprite);
}

/// A row's hints, tile by tile: `g` the glow of the next change, `c` cracks, `G` both, `.` neither.
std::string Hints(int y) {
    std::string hints;
    for (int x = 0; x < TestLevel::board().theMap.width(); ++x)
        hints += Glows(x, y) ? (LooksCracked(x, y) ? 'G' : 'g') : (LooksCracked(x, y) ? 'c' : '.');
    return hints;
}

/// Waits for a change of the board to begin.
void AwaitPhase(TestLevel& level, int phase) {
    ASSERT_TRUE(level->WaitUntil([&] { return level.game().phases.m_currentLevelPhase == phase; }, 5));
}

/// Three boards. The top row's tiles fall and stay away, fall and come back, rise and stay, rise and fall again;
/// stay while the last board puts a tower there; stay; and never come.
Zi2LevelDef ShiftingRow() {
    Zi2LevelDef def = SketchLevel({"..~~..~", "D=====J"});
    SketchPhase(def, {"~~....~", "D=====J"});
    SketchPhase(def, {"~..~c.~", "D=====J"});
    AddGoal(def, 0, Reward::phaseChange, {Build(Glue)});
    AddGoal(def, 0, Reward::phaseChange, {Build(Glue)});
    return def;
}

TEST(Phases, TilesDropOutAndInWithTheirContentsWhileTheGameIsHeld) {
    Zi2LevelDef def = SketchLevel({"..~~~", "D===J"});
    SketchPhase(def, {"~.1cS", "D===J"});
    AddGoal(def, 0, Reward::phaseChange, {Build(Glue)});
    TestLevel level{def};
    EXPECT_EQ(Hints(1), "G.ggg");

    level.Build(0, 1, Glue);
    const int coins = level.Coins() + level.Tile(0, 1).myTower->sellValue;
    level->Wait(0.85f);
    EXPECT_FALSE(level.Tile(0, 1).showMyTerrainCube);
    EXPECT_FALSE(level.Tile(2, 1).showMyTerrainCube) << "one after another";

    Settle(level);
    EXPECT_TRUE(level.board().activeRoruze.empty());
    EXPECT_EQ(level.Coins(), coins);
    EXPECT_EQ(TowerAt(0, 1), None);
    EXPECT_EQ(DoodadAt(2, 1), DoodadType::eS1);
    EXPECT_EQ(TowerAt(3, 1), Crossbow);
    EXPECT_EQ(level.Tile(4, 1).distFromDest, 1);
    EXPECT_EQ(level.board().spawnSpots.size(), 1U);
    EXPECT_FALSE(Glows(2, 1) || LooksCracked(0, 1));
}

// A tile glows where the next board puts a tower or an obstacle, or differs from the land as it stands: as the level
// is built, at each change before any tile has dropped, and for each tile again once it has dropped, so that land
// that is gone for good does not glow over the sky.
TEST(Phases, TheGlowLightsWhatTheNextBoardChangesAgainstTheLandAsItStands) {
    TestLevel level{ShiftingRow()};
    EXPECT_EQ(Hints(1), "GGgg...");

    level.Build(5, 1, Glue);
    AwaitPhase(level, 1);
    EXPECT_EQ(Hints(1), "Gcg.g..") << "at the change";
    Settle(level);
    EXPECT_EQ(Hints(1), ".g.Gg..") << "once the land has dropped";

    level.Build(2, 1, Glue);
    AwaitPhase(level, 2);
    EXPECT_EQ(Hints(1), "...c...") << "no glow before the last board";
    Settle(level);
    EXPECT_EQ(Hints(1), ".......");
}

TEST(Phases, WithoutTheHintSettingNothingGlowsOrCracks) {
    TestLevel level{ShiftingRow()};
    level.game().phases.enableShowPhaseHintGlow = false;
    level.Build(5, 1, Glue);
    AwaitPhase(level, 1);
    EXPECT_EQ(Hints(1), ".......");
    Settle(level);
    EXPECT_EQ(Hints(1), ".......");
}

TEST(Phases, LandKeepsItsCracksAndItsTowerUntilItDrops) {
    TestLevel level{ShiftingRow()};
    level.Build(0, 1, Glue);
    const Zi2GameTile& tile = level.Tile(0, 1);
    int framesShown = 0;
    ASSERT_TRUE(level->WaitUntil(
        [&] {
            if (!tile.showMyTerrainCube) return true;
            ++framesShown;
            EXPECT_TRUE(LooksCracked(0, 1) && tile.myTower) << "frame " << framesShown;
            return false;
        },
        5));
    EXPECT_GT(framesShown, 10);
    EXPECT_FALSE(LooksCracked(0, 1) || tile.myTower);
}

TEST(Phases, AGapThatLandWillFillIsDarkAndATapThereDoesNothing) {
    Zi2LevelDef def = SketchLevel({".1.", ".~.", "D=J"});
    SketchPhase(def, {".1.", "...", "D=J"});
    TestLevel level{def};
    EXPECT_TRUE(IsShown(level.Tile(1, 1).pitShade) && Glows(1, 1));
    EXPECT_FALSE(IsShown(level.Tile(0, 1).pitShade) || IsShown(level.Tile(1, 0).pitShade));
    EXPECT_EQ(level.TapTile(1, 1), Menu::None);
    EXPECT_FALSE(level.board().currentDoodadTarget);
    EXPECT_FALSE(level.Tile(1, 1).myNoSmokingSign);
}

/// The board's shading and hints, top row first: `#` a dark gap, `g` the glow of land to come over a gap that is not
/// dark, `G` both, `.` neither.
std::vector<std::string> Gaps() {
    std::vector<std::string> rows;
    for (int y = TestLevel::board().theMap.height() - 1; y >= 0; --y) {
        std::string& row = rows.emplace_back();
        for (int x = 0; x < TestLevel::board().theMap.width(); ++x) {
            const bool dark = IsShown(TestLevel::Tile(x, y).pitShade);
            row += dark ? (Glows(x, y) ? 'G' : '#') : (Glows(x, y) ? 'g' : '.');
        }
    }
    return rows;
}

// Seen from below the board, a gap is a pit only where land is before it, beyond it and on its left and right; where
// the sky reaches it on one of those sides, at the board's edge or through other gaps, it is sky.
TEST(Phases, OnlyAGapThatLandClosesInOnEverySideIsDark) {
    struct Case {
        std::vector<std::string_view> board, nextBoard;
        std::vector<std::string> gaps;
    };
    const Case cases[] = {
        {{"...", "..~", "D.J"}, {}, {"...", "...", "..."}},                     // a notch at the board's edge
        {{"D..", "~~.", "..J"}, {}, {"...", "...", "..."}},                     // sky at the left through another gap
        {{"...", ".~.", ".~J"}, {}, {"...", "...", "..."}},                     // the sky before it
        {{"~..", ".~.", "D.J"}, {}, {"...", ".#.", "..."}},                     // land on every side, sky at a corner
        {{"....", ".~~.", "D..J"}, {}, {"....", ".##.", "...."}},               // two gaps that close each other in
        {{"...", ".~~", "D.J"}, {"...", "...", "..."}, {"...", ".gg", "..."}},  // land to come, beside the sky
        {{"...", ".~.", "D.J"}, {"...", "...", "..."}, {"...", ".G.", "..."}},  // land to come, closed in
    };
    for (const Case& c : cases) {
        Zi2LevelDef def = SketchLevel(c.board);
        if (!c.nextBoard.empty()) SketchPhase(def, c.nextBoard);
        TestLevel level{def};
        EXPECT_EQ(Gaps(), c.gaps) << c.board[0] << "/" << c.board[1] << "/" << c.board[2];
    }
}

// The floor of a pit hides what lies below it, so that it shows the same dark over every world's cliffs and sky. In
// the ocean a gap shows the water round the island.
TEST(Phases, ADarkGapLooksTheSameOnEveryWorld) {
    std::optional<std::tuple<std::string, Color, Vec2, Vec3>> firstLook;
    for (int world = 0; world < WorldCount::numWorlds; ++world) {
        Zi2LevelDef def = SketchLevel({"...", ".~.", "D.J"});
        def.tileset = static_cast<Zi2Tileset>(world);
        TestLevel level{def};
        const Handle<SceneObject>& pit = level.Tile(1, 1).pitShade;
        if (def.tileset == Zi2Tileset::eWorld4) {
            EXPECT_FALSE(pit);
            continue;
        }
        ASSERT_TRUE(pit && IsShown(pit)) << "world " << world + 1;
        const auto& floor = pit->Get<SpriteRenderer>();
        const auto& pixels = floor.sprite->texture().pixels;
        EXPECT_TRUE(std::ranges::all_of(pixels, [](Pixel pixel) { return pixel.a == 255; })) << "world " << world + 1;
        const auto look = std::tuple{floor.sprite->name(), floor.color, floor.size, pit->LocalPosition()};
        if (!firstLook) firstLook = look;
        EXPECT_EQ(look, *firstLook) << "world " << world + 1;
    }
}

TEST(Phases, AdvancesAtOnceRunInTurnAndOneTooManyDoesNothing) {
    Zi2LevelDef def = SketchLevel({".~~"});
    SketchPhase(def, {".1."});
    SketchPhase(def, {".1~"});
    for (int q = 0; q < 3; ++q) AddGoal(def, q, Reward::phaseChange, {Build(Glue)});
    TestLevel level{def};
    level.Build(0, 0, Glue);
    Settle(level);
    EXPECT_EQ(level.game().phases.m_currentLevelPhase, 2);
    EXPECT_EQ(DoodadAt(1, 0), DoodadType::eS1);
    EXPECT_FALSE(level.Tile(2, 0).showMyTerrainCube);
}

TEST(Phases, TilesBeyondThePhaseGridsStayAsTheyAre) {
    Zi2LevelDef def = SketchLevel({"~.........~"});
    SketchPhase(def, {"..........."});
    AddGoal(def, 0, Reward::phaseChange, {Build(Glue)});
    TestLevel level{def};
    level.Build(5, 0, Glue);
    Settle(level);
    ASSERT_TRUE(level.QuitAndResume());
    EXPECT_TRUE(level.Tile(0, 0).showMyTerrainCube && level.Tile(9, 0).showMyTerrainCube);
    EXPECT_FALSE(level.Tile(10, 0).showMyTerrainCube);
}

TEST(Phases, AChangeOutlastsTheBoardBeingHidden) {
    Zi2LevelDef def = SketchLevel({".~"});
    SketchPhase(def, {".1"});
    AddGoal(def, 0, Reward::phaseChange, {Build(Glue)});
    TestLevel level{def};
    level.Build(0, 0, Glue);
    level.game().ar.EnableAR(true);
    level->Step(3);
    level.game().ar.EnableAR(false);
    Settle(level);
    EXPECT_EQ(DoodadAt(1, 0), DoodadType::eS1);
}

}  // namespace
