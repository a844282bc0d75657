#include <functional>
#include <map>
#include <ranges>
#include <set>
#include <sstream>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "board/doodads/SeeThrough.h"
#include "board/doodads/Zi2Obstacle.h"
#include "core/balance/WaveDefs.h"
#include "core/levels/LevelFormats.h"
#include "core/services/ActionManager.h"
#include "engine/render/MeshRenderer.h"
#include "level/map/PhaseRecords.h"
#include "levels/Compile.h"
#include "levels/Margin.h"
#include "levels/Play.h"
#include "levels/Targets.h"
#include "levels/source/LevelSource.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "progress/PersistentDataManager.h"
#include "support/TestLevel.h"

namespace {

Zi2LevelDef LevelOf(int slot) {
    return ReadLevelFile(platform::ReadFile(platform::ShippedFolder() / "levels" / LevelFileOfSlot(slot)).value());
}

/// Calls `look` on the starting board and then after each change of the land, once it and the camera have settled.
void ThroughEveryPhase(TestLevel& level, const std::function<void(int phase)>& look) {
    constexpr float kSettling = 2;  // seconds, for the camera to frame the new land
    for (int phase = 0; phase < std::max<int>(1, std::ssize(level.board().def->levelPhases)); ++phase) {
        if (phase > 0) {
            ActionManager::TriggerRequestAdvancePhase();
            level->Step(1);
            for (int frame = 0; frame < 3000 && PersistentDataManager::instance().m_phaseChangeInProgress; ++frame)
                level->Step(1);
            EXPECT_EQ(level.game().phases.m_currentLevelPhase, phase);
        }
        level->Wait(kSettling);
        look(phase);
    }
}

class CampaignLevel : public testing::TestWithParam<int> {};

TEST_P(CampaignLevel, IsWonWithThreeStars) {
    const platform::LogHook hook(
        [](const platform::LogEntry& entry) { EXPECT_LT(entry.type, platform::LogType::Warning) << entry.message; });
    const PlayResult result = PlayLevelAfresh(GetParam(), {});
    EXPECT_EQ(result.stars, 3) << result.Line();
}

INSTANTIATE_TEST_SUITE_P(, CampaignLevel, testing::ValuesIn(SlotsNamed({"all"})), testing::PrintToStringParamName());

/// The levels that take land away at some change of the board.
std::vector<int> SlotsWhereLandFalls() {
    std::vector<int> slots;
    for (int slot : SlotsNamed({"all"})) {
        const Zi2LevelDef def = LevelOf(slot);
        const auto phases = std::views::iota(1, static_cast<int>(std::ssize(def.levelPhases)));
        if (std::ranges::any_of(phases, [&](int phase) { return ChangeOfLand(def, phase).falls; }))
            slots.push_back(slot);
    }
    return slots;
}

class FallingLand : public testing::TestWithParam<int> {};

// Whoever builds on the cracked land gets the coins back when it falls, and the time to build again with them.
TEST_P(FallingLand, LeavesADefenceBuiltOnItTimeToRiseAgain) {
    for (const std::uint64_t seed : {1, 2, 3}) {
        const PlayResult result = PlayLevelAfresh(GetParam(), {.player = PlayerKind::Reckless, .seed = seed});
        EXPECT_EQ(result.outcome, PlayResult::Outcome::Won) << "seed " << seed << ": " << result.Line();
    }
}

// A goal to destroy something keeps enough of it on land that stays, so that a star is never lost to a fall unseen.
TEST_P(FallingLand, LeavesEveryGoalEnoughToDestroy) {
    TestLevel level{LevelOf(GetParam()), {.slot = GetParam()}};
    level.HoldWaves();
    ThroughEveryPhase(level, [](int) {});
    std::map<DoodadType, int> standing;
    for (const Zi2Obstacle* doodad : FindComponents<Zi2Obstacle>()) {
        if (doodad->isDead) continue;
        ++standing[doodad->doodadType];
        if (doodad->doodadType != DoodadType::eCookieJar) ++standing[DoodadType::eNone];
    }
    for (const GameGoalQueue& queue : level.board().def->m_gameGoalQueues) {
        for (const RuntimeGameGoal& goal : queue) {
            for (const GameGoalCriteriaV2& criterion : goal.m_goalDef.m_criteria) {
                if (criterion.m_criteriaType != GameGoalCriteriaTypeV2::destroyDoodads) continue;
                EXPECT_GE(standing[criterion.m_doodadType], criterion.m_targetValue)
                    << "destroy " << criterion.m_targetValue << " " << NameOf(criterion.m_doodadType)
                    << " after the last change of the land";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, FallingLand, testing::ValuesIn(SlotsWhereLandFalls()), testing::PrintToStringParamName());

/// A door's wave list and the phases, from and to, in which it stands: from the board on which it stands or rises until
/// its land falls, which takes it away for good. A door that the player breaks is counted as standing, since which
/// doors to break, and when, is the player's choice: what is judged is what the level sends by itself.
struct StandingDoor {
    WaveList waves;
    int from;
    int to;
};

std::vector<StandingDoor> DoorsOf(const Zi2LevelDef& def) {
    const int lastPhase = std::max<int>(1, std::ssize(def.levelPhases)) - 1;
    const auto lastStanding = [&](int from, TileCoords at) {
        int to = from;
        while (to < lastPhase && IsShownInPhase(def, to + 1, at)) ++to;
        return to;
    };
    std::vector<StandingDoor> doors;
    if (!def.m_disableDefaultDoor && IsShownInPhase(def, 0, {def.doorX, def.doorY}))
        doors.push_back({def.waveTypes, 0, lastStanding(0, {def.doorX, def.doorY})});
    for (int id = 0; id < def.mapWidth * def.mapHeight; ++id) {
        const TileCoords at = TileCoords::FromId(id, def.mapWidth);
        for (int phase = 0; phase <= lastPhase; ++phase) {
            const bool arrives = phase == 0 ? IsShownInPhase(def, 0, at)
                                            : IsShownInPhase(def, phase, at) && !IsShownInPhase(def, phase - 1, at);
            if (!arrives) continue;
            if (const auto& doodad = DoodadInPhase(def, phase, at); doodad && doodad->m_waveTypes)
                doors.push_back({*doodad->m_waveTypes, phase, lastStanding(phase, at)});
        }
    }
    return doors;
}

/// The phases that the board can be in during each wave, from 1 to the last that the level can reach: a change of
/// the land paid for by surviving a wave comes before the next one, and one paid for by anything else at any wave
/// after the goals before it in its queue.
std::vector<std::pair<int, int>> PhasesByWave(const Zi2LevelDef& def) {
    const int lastPhase = std::max<int>(1, std::ssize(def.levelPhases)) - 1;
    std::vector<int> certainFrom, possibleFrom;
    int lastWave = def.levelType == Zi2LevelType::eNormal ? def.numWaves : 0;
    for (const GameGoalQueue& queue : def.m_gameGoalQueues) {
        int earliest = 1;  // the first wave that can begin after the goal before is met
        for (const RuntimeGameGoal& goal : queue) {
            const auto& criteria = goal.m_goalDef.m_criteria;
            const auto survived =
                std::ranges::find(criteria, GameGoalCriteriaTypeV2::surviveWave, &GameGoalCriteriaV2::m_criteriaType);
            const GameGoalRewardType reward = goal.m_goalDef.m_rewardType;
            if (reward <= GameGoalRewardType::WinPlusStarStarStar && survived != criteria.end() &&
                def.levelType != Zi2LevelType::eNormal)
                lastWave = std::max(lastWave, survived->m_targetValue);
            if (survived != criteria.end()) earliest = std::max(earliest, survived->m_targetValue + 1);
            if (reward != GameGoalRewardType::phaseChange) continue;
            (survived != criteria.end() && criteria.size() == 1 ? certainFrom : possibleFrom).push_back(earliest);
        }
    }
    if (lastWave == 0) lastWave = kWaveListLength;  // won otherwise: as far as the lists go, written ones repeated
    std::vector<std::pair<int, int>> phases;
    for (int wave = 1; wave <= lastWave; ++wave) {
        const auto begun = [&](const std::vector<int>& from) {
            return static_cast<int>(std::ranges::count_if(from, [&](int first) { return first <= wave; }));
        };
        const int least = std::min(begun(certainFrom), lastPhase);
        phases.emplace_back(least, std::min(least + begun(possibleFrom), lastPhase));
    }
    return phases;
}

/// "waves 5 to 7" for each run of two or more waves in which no door on the board sends a rozed, as far as the
/// board's changes allow one.
std::vector<std::string> RunsOfWavesOfNothing(const Zi2LevelDef& def) {
    const std::vector<StandingDoor> doors = DoorsOf(def);
    const auto sendsNothing = [&](int wave, int phase) {
        return std::ranges::none_of(doors, [&](const StandingDoor& door) {
            if (phase < door.from || phase > door.to) return false;
            const WaveDefInfo drawn = GetWaveDefInfo(door.waves, wave);
            const auto roruze = WaveDef(drawn.currentWaveDefID);
            return drawn.numRoruzeLeftToSpawnThisWave > 0 &&
                   std::ranges::any_of(roruze, [](RozedType type) { return type != RozedType::eNone; });
        });
    };
    const std::vector<std::pair<int, int>> phases = PhasesByWave(def);
    std::vector<bool> inRun(phases.size() + 1, false);  // by wave
    for (int wave = 1; wave < std::ssize(phases); ++wave) {
        const auto [least, most] = phases[wave - 1];
        const auto [nextLeast, nextMost] = phases[wave];
        for (int phase = least; phase <= most; ++phase) {
            for (int next = std::max(phase, nextLeast); next <= nextMost; ++next) {
                if (sendsNothing(wave, phase) && sendsNothing(wave + 1, next)) inRun[wave] = inRun[wave + 1] = true;
            }
        }
    }
    std::vector<std::string> runs;
    for (int wave = 1; wave < std::ssize(inRun); ++wave) {
        if (!inRun[wave] || inRun[wave - 1]) continue;
        int last = wave;
        while (last + 1 < std::ssize(inRun) && inRun[last + 1]) ++last;
        runs.push_back(fmt::format("waves {} to {}", wave, last));
    }
    return runs;
}

/// A level of nine by nine tiles whose default door sends `waves`, and whose top row has in its middle `gateBefore` on
/// the starting board and `gateAfter` on the next (1 a gate, ~ sky), which `changeGoal` brings.
Zi2LevelDef SketchOfWaves(std::string_view waves, std::string_view gateBefore, std::string_view gateAfter,
                          std::string_view changeGoal) {
    const auto boardOf = [](std::string_view gate) {
        std::string rows = fmt::format(". . . . {} . . . .\n", gate);
        for (int row = 1; row < 8; ++row) rows += row == 4 ? "D . . . . . . . J\n" : ". . . . . . . . .\n";
        return rows + ". . . . a . . . .\n";
    };
    const std::string source = fmt::format(R"(type = "endless"
coins = 400
towers = "Blaster"
waves = "{}"
board = """
{}"""
phases = ["""
{}"""]
goals = ["{} -> phase", "survive 6 -> win 3"]

[legend]
1 = "gate: normal*6"
)",
                                           waves, boardOf(gateBefore), boardOf(gateAfter), changeGoal);
    return ReadLevelSource(source, Zi2Tileset::eWorld1).def;
}

TEST(Campaign, WavesOfNothingAreCountedOverTheDoorsOnTheBoard) {
    struct Case {
        std::string_view what;
        std::string_view waves, gateBefore, gateAfter, changeGoal;
        std::vector<std::string> runs;
    };
    constexpr std::string_view kGap = "normal none*2 normal*3";
    for (const Case& c : {
             Case{"a gate that rises after the gap", kGap, "~", "1", "survive 3", {"waves 2 to 3"}},
             Case{"a gate that rises before it", kGap, "~", "1", "survive 1", {}},
             Case{"a gate on land that falls", kGap, "1", "~", "survive 1", {"waves 2 to 3"}},
             Case{"a gate standing throughout", kGap, "1", "1", "survive 1", {}},
             Case{"a gate that rises whenever a is broken", kGap, "~", "1", "destroy 1 a", {"waves 2 to 3"}},
             Case{"a list that goes round", "none normal none", ".", ".", "survive 1", {"waves 3 to 4"}},
         }) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(RunsOfWavesOfNothing(SketchOfWaves(c.waves, c.gateBefore, c.gateAfter, c.changeGoal)), c.runs);
    }
}

// A player reads the wave counter running on with nothing coming as a fault, and the level starts paused: a rest is a
// light wave, and never two waves in a row of nothing from any door on the board.
TEST(Campaign, NoTwoWavesInARowBringNothing) {
    for (int slot : SlotsNamed({"all"})) EXPECT_THAT(RunsOfWavesOfNothing(LevelOf(slot)), testing::IsEmpty()) << slot;
}

class Tutorial : public testing::TestWithParam<int> {};

// Someone who does only what the goals and the pointing hand ask wins, and so does one who only builds.
TEST_P(Tutorial, IsWonByFollowingTheGameAndByBuildingAlone) {
    const PlayResult newcomer = PlayLevelAfresh(GetParam(), {.player = PlayerKind::Newcomer});
    EXPECT_EQ(newcomer.outcome, PlayResult::Outcome::Won) << newcomer.Line();
    const PlayResult naive = PlayLevelAfresh(GetParam(), {.player = PlayerKind::Naive});
    EXPECT_GE(naive.stars, 2) << naive.Line();
}

INSTANTIATE_TEST_SUITE_P(, Tutorial, testing::Range(LevelSlot(1, 1), LevelSlot(1, 7)),
                         testing::PrintToStringParamName());

/// Which tiles are sky, road, taken or free, the same for a board and all its mirror images and turns.
std::string Likeness(const Zi2LevelDef& def) {
    Grid<char> tiles(def.mapWidth, def.mapHeight);
    for (int y = 0; y < def.mapHeight; ++y) {
        for (int x = 0; x < def.mapWidth; ++x) tiles(x, y) = def.hideGameTileCubeArray(x, y) ? '~' : '.';
    }
    for (const PathSegment& road : def.pathSegments) {
        TileCoords at{road.x, road.y};
        for (Direction step : road.roadDirections) {
            at = at.Step(step);
            tiles(at.x, at.y) = 'r';
        }
    }
    std::set<std::string> views;
    for (int view = 0; view < 8; ++view) {
        std::string text;
        for (int i = 0; i < kPhaseGridSize * kPhaseGridSize; ++i) {
            auto [x, y] = TileCoords::FromId(i, kPhaseGridSize);
            if (view & 1) std::swap(x, y);
            text += tiles.ValueOr(view & 2 ? def.mapWidth - 1 - x : x, view & 4 ? def.mapHeight - 1 - y : y, '~');
        }
        views.insert(text);
    }
    return *views.begin();
}

TEST(Campaign, NoTwoBoardsAreAlike) {
    std::map<std::string, int> slotsByLikeness;
    for (int slot : SlotsNamed({"all"})) {
        const auto [first, isNew] = slotsByLikeness.emplace(Likeness(LevelOf(slot)), slot);
        EXPECT_TRUE(isNew) << slot << " has the ground and the roads of " << first->second;
    }
}

TEST(Campaign, EveryWorldHasPhasesAndTheLaterOnesTwists) {
    for (int world = 1; world <= WorldCount::numWorlds; ++world) {
        int withPhases = 0;
        int withTwists = 0;
        for (int position = 1; position <= kLevelsPerWorld; ++position) {
            const Zi2LevelDef def = LevelOf(LevelSlot(world, position));
            withPhases += def.levelPhases.size() > 1;
            withTwists += def.m_twistList.front().m_twist != TwistType::None;
        }
        EXPECT_GE(withPhases, 3) << "world " << world;
        EXPECT_GE(withTwists, world >= 3 ? 3 : 0) << "world " << world;
    }
}

TEST(Campaign, EverythingThatALevelCanHoldIsUsedSomewhere) {
    std::set<std::string> unused;
    const auto expect = [&]<class Enum>(Enum, std::initializer_list<Enum> exceptions) {
        for (Enum member : AllOf<Enum>()) unused.insert(NameOf(member));
        for (Enum member : exceptions) unused.erase(NameOf(member));
    };
    expect(TowerType{}, {TowerType::None, TowerType::numTypes});
    expect(DoodadType{}, {DoodadType::eSmashedPiggyBank, DoodadType::eSpawnSpot_DefaultDoor, DoodadType::eNumTypes});
    expect(TwistType{}, {});
    expect(Zi2LevelType{}, {});
    expect(GameGoalCriteriaTypeV2{}, {GameGoalCriteriaTypeV2::numTypes});
    expect(GameGoalRewardType{}, {GameGoalRewardType::powerUp});

    const auto use = [&](auto member) { unused.erase(NameOf(member)); };
    for (int slot : SlotsNamed({"all"})) {
        const Zi2LevelDef def = LevelOf(slot);
        use(def.levelType);
        for (TowerType tower : TowerFlags::kKinds) use(def.enabledTowers.IsEnabled(tower) ? tower : TowerType::None);
        for (const TwistInfo& twist : def.m_twistList) use(twist.m_twist);
        for (int id = 0; id < def.mapWidth * def.mapHeight; ++id) {
            const TileCoords tile = TileCoords::FromId(id, def.mapWidth);
            use(def.doodadArray(tile.x, tile.y));
            use(def.preplacedTowerArray(tile.x, tile.y));
        }
        for (const GameGoalQueue& queue : def.m_gameGoalQueues) {
            for (const RuntimeGameGoal& goal : queue) {
                use(goal.m_goalDef.m_rewardType);
                for (const GameGoalCriteriaV2& criterion : goal.m_goalDef.m_criteria) use(criterion.m_criteriaType);
            }
        }
    }
    EXPECT_THAT(unused, testing::IsEmpty());
}

/// What a large obstacle hides of the roads behind it, as the game's camera sees them: for every road tile of which
/// it hides most, or most of a rozed walking there, a line that says how much.
std::vector<std::string> RoadsHiddenByLargeObstacles() {
    constexpr int kAcross = 6;                                // samples of a tile each way
    constexpr std::array kRozedHeights{0.02f, 0.08f, 0.15f};  // board units above the ground
    constexpr float kRozedHalfWidth = 0.06f;
    constexpr float kMost = 0.5f;
    std::vector<std::string> hidden;
    for (const Zi2GameTile* tile : Board::Instance().theMap) {
        if (!tile->myRoadTile || !tile->showMyTerrainCube) continue;
        const Vec3 middle = tile->Object().Position();
        for (const SeeThrough* obstacle : FindComponents<SeeThrough>()) {
            const auto share = [&](const std::vector<Vec3>& points) {
                const auto count = std::ranges::count_if(points, [&](Vec3 point) { return obstacle->Hides(point); });
                return static_cast<float>(count) / static_cast<float>(points.size());
            };
            std::vector<Vec3> ground, rozed;
            for (int i = 0; i < kAcross * kAcross; ++i) {
                const Vec2 at = (Vec2(i % kAcross, i / kAcross) + 0.5f) / float(kAcross) - 0.5f;
                ground.push_back(middle + Vec3(at * kGameTileWH, 0));
            }
            for (const float height : kRozedHeights) {
                for (int i = 0; i < 9; ++i) {
                    const Vec2 at = Vec2(i % 3 - 1, i / 3 - 1) * kRozedHalfWidth;
                    rozed.push_back(middle + Vec3(at, -height));
                }
            }
            const float ofTile = share(ground), ofRozed = share(rozed);
            if (ofTile <= kMost && ofRozed <= kMost) continue;
            const TileCoords road = tile->GetMyTileCoords();
            const TileCoords from = obstacle->Find<Zi2Obstacle>()->GetMyTileCoords();
            hidden.push_back(
                fmt::format("the obstacle at {},{} hides {:.0f} % of the road at {},{} and {:.0f} % of a rozed there",
                            from.x, from.y, 100 * ofTile, road.x, road.y, 100 * ofRozed));
        }
    }
    return hidden;
}

/// The same in every phase of the level, after the land has settled and the camera with it.
std::vector<std::string> RoadsHiddenInEveryPhase(TestLevel& level) {
    std::vector<std::string> hidden;
    ThroughEveryPhase(level, [&](int phase) {
        for (std::string& line : RoadsHiddenByLargeObstacles())
            hidden.push_back(fmt::format("phase {}: {}", phase, line));
    });
    return hidden;
}

// A big model in front of a road would hide the roruze on it from the camera; it may fade, but the road is kept
// clear by where the obstacles stand.
TEST(Campaign, NoLargeObstacleHidesARoadFromTheCamera) {
    struct Case {
        std::string_view what;
        std::vector<std::string_view> board;
        float tallness;
        bool hides;
    };
    for (const Case& c :
         {Case{"an oak in front of the road", {"D=======J", ".........", "....L....", "........."}, 1, false},
          Case{"a tree three times as tall", {"D=======J", ".........", "....L....", "........."}, 3, true},
          Case{"an oak over the road", {".........", "D=======J", "....L....", "........."}, 1, true}}) {
        SCOPED_TRACE(c.what);
        TestLevel level{SketchLevel(c.board)};
        level.HoldWaves();
        for (SeeThrough* obstacle : FindComponents<SeeThrough>())
            obstacle->m_model->Object().SetLocalScale({1, 1, c.tallness});
        EXPECT_EQ(RoadsHiddenInEveryPhase(level).empty(), !c.hides);
    }
    for (const glm::ivec2 screen : {glm::ivec2(1280, 720), glm::ivec2(540, 1200)}) {
        for (int slot : SlotsNamed({"all"})) {
            TestLevel level{LevelOf(slot), {.slot = slot, .screenSize = screen}};
            level.HoldWaves();
            EXPECT_THAT(RoadsHiddenInEveryPhase(level), testing::IsEmpty())
                << slot << " at " << screen.x << "x" << screen.y;
        }
    }
}

// Judged by the middle of three seeds, so that the levels are not tuned to the draws of one.
TEST(Campaign, CurveOfDifficultyMeetsItsTargets) {
    std::ostringstream margins;
    const auto measures = MeasureMargins(SlotsNamed({"all"}), {}, {1, 2, 3}, true, margins);
    ASSERT_TRUE(measures);
    EXPECT_THAT(MissedTargets(*measures), testing::IsEmpty()) << margins.str();
}

}  // namespace
