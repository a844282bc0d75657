/*
 * Builds in code the small level and the stored progress that the trials play with. The level is a
 * value: its map is sized and its wave types are filled first, then the helpers lay a road,
 * towers, obstacles, a second phase and goals on it, on tiles chosen to suit each other. The
 * progress goes straight into the global store instead, so a running Trial has to provide that
 * store's game first.
 */
#include "fuzz/SampleLevel.h"

#include "core/balance/StaticDataManager.h"
#include "progress/PersistentDataManager.h"

namespace {

using Criterion = GameGoalCriteriaV2;

constexpr int kSize = 7;
constexpr int kRoadRow = 3;
constexpr int kDoorHP = 300;

void AddRoad(Zi2LevelDef& def) {
    def.doorY = kRoadRow;
    def.doorHP = kDoorHP;
    def.doodadArray(kSize - 1, kRoadRow) = DoodadType::eCookieJar;
    // Has to match the number of entries filled in below.
    def.numPathSegments = 1;
    def.pathSegments[0] = {
        1, kRoadRow, 2, {Direction::eInvalid, Direction::eRight}, Direction::eLeft, Direction::eRight};
}

void AddTowers(Zi2LevelDef& def) {
    int count = 0;
    for (TowerType kind : TowerFlags::kKinds) {
        def.enabledTowers.SetEnabled(kind, true);
        // Three towers share a column, in rows 2, 4 and 5, which leaves the road in row 3 free.
        // The fifth kind, with a count of 4, goes to column 1, row 4.
        def.preplacedTowerArray(count / 3, std::array{kRoadRow - 1, kRoadRow + 1, kRoadRow + 2}[count % 3]) = kind;
        ++count;
    }
    // The loop would reach this tile only with its seventeenth kind (16 / 3 = 5, 16 % 3 = 1), and
    // that tower would then be replaced here.
    def.preplacedTowerArray(5, kRoadRow + 1) = TowerType::HeartBomb;
}

void AddObstacles(Zi2LevelDef& def) {
    using enum DoodadType;
    int x = 0;
    for (DoodadType kind : {eS1, ePresent_Coins, ePresent_Sparks, ePresent_UFO, ePresent_Sweater, ePlate_S_Raised}) {
        // Fills columns 0 to 5 of the last row, which is below the rows that AddTowers uses.
        def.doodadArray(x++, kSize - 1) = kind;
    }
    def.doodadArray(0, 0) = eL1;
    def.doodadArray(2, 1) = eS2;
    def.doodadArray(3, 0) = eSpawnSpot_Door;
    // The door is entered twice, as an obstacle and as a spawn spot, and both entries must name
    // the same tile.
    def.spawnSpotArray(3, 0) = SpawnSpotDef{eSpawnSpot_Door, 3, 0, kDoorHP, def.waveTypes};
}

void AddPhase(Zi2LevelDef& def) {
    // These two hidden tiles are the ones that the second phase fills, with a door at 6, 0 and a
    // Blaster at 6, 6. Move them together.
    def.hideGameTileCubeArray(6, 0) = def.hideGameTileCubeArray(6, 6) = true;
    def.levelPhases.resize(2);
    LevelPhase& phase = def.levelPhases[1];
    // This is the tile on which AddObstacles set eS1, so the phase changes the ground under an
    // obstacle.
    phase.terrainCubes(0, kSize - 1) = false;
    phase.doodadsToAdd(6, 0) = DoodadInfo{DoodadType::eSpawnSpot_Door, def.waveTypes, kDoorHP};
    phase.towersToAdd(6, 6) = TowerType::Blaster;
}

void AddGoals(Zi2LevelDef& def) {
    using enum GameGoalRewardType;
    // Looks the queue up with at(), so a number beyond the last queue throws instead of writing
    // outside the array. Goals added to the same queue keep the order of the calls, as the two in
    // queue 2 do.
    const auto add = [&](int queue, GameGoalRewardType reward, int value, std::vector<Criterion> criteria) {
        def.m_gameGoalQueues.at(queue).push_back({{reward, value, std::move(criteria)}});
    };
    add(0, WinPlusStar, 0, {Criterion{}.InitCriteriaAsSurviveWave(3), Criterion{}.InitCriteriaAsKeepCookies(1)});
    add(1, star, 0,
        {Criterion{}.InitCriteriaAsDestroyDoodads(DoodadType::eNone, 5), Criterion{}.InitCriteriaAsTimer(60)});
    add(2, gold, 50, {Criterion{}.InitCriteriaAsUpgradeTowers(TowerType::Blaster, 1)});
    add(2, star, 0, {Criterion{}.InitCriteriaAsDontDestroyDoodad(DoodadType::eL1)});
    add(3, phaseChange, 0, {Criterion{}.InitCriteriaAsTimer(5)});
}

}  // namespace

Zi2LevelDef SampleLevel() {
    Zi2LevelDef def;
    def.levelID = kSampleLevelId;
    def.levelType = Zi2LevelType::eEndless;
    // Must come before the helpers, which write to tiles by their coordinates.
    def.ResizeMap(kSize, kSize);
    def.mapViewWidth = def.mapViewHeight = kSize;
    def.startingCoins = 5000;
    def.startingSparks = 100;
    def.numWaves = 3;
    // Must be filled before AddObstacles and AddPhase, which copy it into their doors.
    def.waveTypes.fill(WAVETYPE::WAVETYPE_MIXED_SPEED);
    def.rozedDiffStartLevel = 3;
    def.rozedHealthMult = 1;
    def.m_twistList = {{TwistType::LimitTotalNumTowers, TowerType::None, 30},
                       {TwistType::LimitNumTowersOfType, TowerType::Glue, 3},
                       {TwistType::LimitUpgradeLevelForTowerType, TowerType::Glue, 2},
                       {TwistType::DamageMultiplierForTowerType, TowerType::Blaster, 2}};
    AddRoad(def);
    AddTowers(def);
    AddObstacles(def);
    AddPhase(def);
    AddGoals(def);
    return def;
}

void MakeSampleProgress() {
    auto& store = PersistentDataManager::instance();
    for (int position = 1; position <= kLevelsPerWorld; ++position) {
        store.UnlockLevelSlot(LevelSlot(kSampleWorld, position), false);
        // The stars go round from 1 to 4: position 1 gets 2, position 3 gets 4 and position 4 gets
        // 1.
        store.SetNumStarsEarned(LevelSlot(kSampleWorld, position), 1 + position % 4, false, true);
    }
    for (ChallengeProgress* challenge : {&store.gameProgress().starChallenge, &store.gameProgress().masteryChallenge}) {
        challenge->Run(kSampleWorld) = {true, kSampleWorld, 2, 5};
        challenge->SetHighScore(kSampleWorld, 12);
    }
    // Counts through the enumeration's values from 0, so it relies on their having no gaps.
    for (int currency = 0; currency < ToInt(CurrencyType::numCurrencyTypes); ++currency) {
        store.SetCurrencyOwned(CurrencyType{currency}, 2, false);
    }
    for (TowerType kind : StaticDataManager::kUpgradableTowers)
        store.SetTowerUpgradeLevel(kSampleWorld, kind, 7, false);
    for (PrestigePerkType perk : {PrestigePerkType::CoinBonus, PrestigePerkType::BonusWorldCurrency}) {
        store.SetPerkUpgradeLevel(kSampleWorld, perk, 3, false);
    }
}
