#include <ranges>
#include <set>
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "board/doodads/SeeThrough.h"
#include "core/levels/LevelFormats.h"
#include "level/map/PhaseRecords.h"
#include "levels/Compile.h"
#include "levels/Margin.h"
#include "levels/Play.h"
#include "levels/Targets.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "support/TestLevel.h"

namespace {

Zi2LevelDef LevelOf(int slot) {
    return ReadLevelFile(platform::ReadFile(platform::ShippedFolder() / "levels" / LevelFileOfSlot(slot)).value());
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

INSTANTIATE_TEST_SUITE_P(, FallingLand, testing::ValuesIn(SlotsWhereLandFalls()), testing::PrintToStringParamName());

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

// Nothing walks behind a big model before the first wave, so every world's signature stands solid on its boards.
TEST(Campaign, NoLargeObstacleIsFadedBeforeTheFirstWave) {
    for (const glm::ivec2 screen : {glm::ivec2(1280, 720), glm::ivec2(540, 1200)}) {
        for (int slot : SlotsNamed({"all"})) {
            TestLevel level{LevelOf(slot), {.slot = slot, .stayAtIntro = true, .screenSize = screen}};
            level->Wait(1);
            for (const SeeThrough* fader : FindComponents<SeeThrough>()) {
                EXPECT_EQ(fader->Alpha(), 1) << slot << " at " << screen.x << "x" << screen.y;
            }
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
