/*
 * Checks how a game in progress is written, resumed, cleared and rejected. One sample game and its
 * exact JSON text serve as the reference in both directions, and changed copies of that text stand
 * for files that no longer fit their level. Loading passes the game to the game scene through
 * GlobalData, so the tests look at those fields and at whether the scene opens. Normal games, star
 * challenges and mastery runs use separate files, the last two with one per world.
 */
#include "core/GlobalData.h"
#include "core/levels/LevelCatalogue.h"
#include "progress/PersistentDataManager.h"
#include "progress/files/JsonRecords.h"
#include "support/CoreTest.h"

namespace {

constexpr int kLevelId = 46;  // the first of world 3
constexpr LevelMode kStarChallenge{.isChallengeModeLevel = true};

// Key names, their order and the number formatting are all part of the comparison, so a renamed or
// moved field breaks it. It describes the same game as SampleGame, and the two have to change
// together.
constexpr std::string_view kSnapshot =
    R"({"gameIsInProgress":true,"levelSlot":301,"levelID":46,"numCoins":120,"currentWave":8,"startGameTimer":-0.1,)"
    R"("waveTimer":2.5,"nextRozedTimer":0.9,"numRoruzeLeftToSpawnThisWave_Old":7,"currentWaveDefID_Old":21,)"
    R"("cookieJarHP":9,"gameOver":false,"youWon":false,"showGameOverDialogDelay":1.5,)"
    R"("obstacleList":[{"tileX":2,"tileY":3,"doodadType":3,"health":10.5,"maxHP":20.5,"isDoodadTarget":true}],)"
    R"("rozedList":[{"rozedType":2,"x":0.1,"y":0.2,"z":0.3,"xRot":1.5,"yRot":2.5,"zRot":3.5,"parentTileX":4,)"
    R"("parentTileY":5,"rozedID":6,"rozedHP":7.5,"secondsOld":8.5,"slowAmount":0.4,"stunTimeRemaining":0.6,)"
    R"("stun2TimeRemaining":0.7}],)"
    R"("towerList":[{"myTileX":5,"myTileY":2,"towerType":4,"towerLevel":3,"batteryPower":1.5,"currentCoins":6,)"
    R"("targetLockedOn":true,"currentBeamDamageAmount":2.5,"currentChargePercentage":0.5,"activateIsReady":false,)"
    R"("isActive":true,"xRot":3.5,"yRot":4.5,"zRot":5.5,"currentCooldownTimeInSeconds":0.25}],)"
    R"("projectileList":[{"towerType":2,"towerLevel":1,"x":0.1,"y":0.2,"z":0.3,"rotx":1.5,"roty":2.5,"rotz":3.5,)"
    R"("damageMult":4.5,"acquireRange":0.75,"roruzeAlreadyHit":[0,3],"doodadsAlreadyHit":[],"targetRozedID":-1}],)"
    R"("currentGameGoals":[0,1,0,0],"gameGoalCriteriaValues0":[],"gameGoalCriteriaValues1":[{"values":[1,0,-1,0]}],)"
    R"("gameGoalCriteriaValues2":[],"gameGoalCriteriaValues3":[],"gameGoalCriteriaTimeRemaining0":[],)"
    R"("gameGoalCriteriaTimeRemaining1":[{"values":[0.5,1.5,2.5,3.5]}],"gameGoalCriteriaTimeRemaining2":[],)"
    R"("gameGoalCriteriaTimeRemaining3":[],"currentLevelPhase":0,"showTerrainCubes":[true,false],)"
    R"("isMasteryMode":true,"numSparks":35})";

GameInProgressData SampleGame() {
    // Values are given by position, so their order must follow the struct's fields. The projectile
    // leaves out its target, which is stored as -1, and the criteria fill only queue 1, so the
    // other queues are written as empty lists.
    return {true,
            301,
            kLevelId,
            120,
            8,
            -0.1f,
            2.5f,
            0.9f,
            7,
            21,
            9,
            false,
            false,
            1.5f,
            {{2, 3, DoodadType::eL1, 10.5f, 20.5f, true}},
            {{RozedType::eFast, 0.1f, 0.2f, 0.3f, 1.5f, 2.5f, 3.5f, 4, 5, 6, 7.5f, 8.5f, 0.4f, 0.6f, 0.7f}},
            {{5, 2, TowerType::Flashlight, 3, 1.5f, 6, true, 2.5f, 0.5f, false, true, 3.5f, 4.5f, 5.5f, 0.25f}},
            {{TowerType::Boomerang, 1, 0.1f, 0.2f, 0.3f, 1.5f, 2.5f, 3.5f, 4.5f, 0.75f, {0, 3}}},
            {0, 1, 0, 0},
            {{{}, {CriteriaValues{{1, 0, -1, 0}}}}},
            {{{}, {CriteriaRemainingTimeValues{{0.5f, 1.5f, 2.5f, 3.5f}}}}},
            0,
            {true, false},
            true,
            35};
}

class Snapshots : public CoreTest {
protected:
    Snapshots() {
        // The sample is valid only against a matching level: one goal in queue 1, for which index
        // 1 means just past the last goal, and two phases. An empty scene stands in for the game,
        // so opening it needs no real level.
        Zi2LevelDef def = DefaultEditorLevel();
        def.m_gameGoalQueues[1].resize(1);
        def.levelPhases.resize(2);
        GlobalData::SetLevelDef(kLevelId, def);
        Scenes::Register(kGameSceneName, [](SceneObject&) {});
    }

    static bool GameSceneOpens() {
        // A requested scene is loaded on the next frame, so checking without running one would
        // miss it.
        RunFrames(1);
        return Scenes::IsLoaded(kGameSceneName);
    }

    PersistentDataManager& m_store = PersistentDataManager::instance();
    GlobalData& m_handOff = GlobalData::Instance();
};

TEST_F(Snapshots, AreStoredKeyForKeyAndResumedUntilCleared) {
    m_store.SaveGameInProgress(SampleGame(), {});
    EXPECT_EQ(ReadData("gip_1002.dat"), kSnapshot);
    EXPECT_TRUE(m_store.IsGameInProgress());

    // A flag left from an earlier challenge must be reset when a normal game is resumed.
    m_handOff._isChallengeModeLevel = true;
    m_store.LoadGameInProgress();
    EXPECT_TRUE(GameSceneOpens());
    EXPECT_TRUE(m_handOff._resumeGIP);
    EXPECT_FALSE(m_handOff._isChallengeModeLevel);
    EXPECT_EQ(ToJson(m_handOff._gameInProgressData.value()), kSnapshot);

    m_store.ClearGameInProgress(kLevelId, {});
    EXPECT_FALSE(m_store.IsGameInProgress());
    // Clearing leaves a record that says no game is running, unlike the "XXX" returned when
    // nothing was ever stored.
    EXPECT_THAT(m_store.GetGameInProgressAsJson(), testing::StartsWith(R"({"gameIsInProgress":false,"levelSlot":0,)"));
}

TEST_F(Snapshots, AreNotWrittenForTheEditorOrDuringAPhaseChange) {
    m_store.SaveGameInProgress({.gameIsInProgress = true, .levelID = kEditorLevelId}, {});
    // Clearing for the editor must not write a record either; the "XXX" below covers all three
    // calls.
    m_store.ClearGameInProgress(kEditorLevelId, {});
    m_store.m_phaseChangeInProgress = true;
    m_store.SaveGameInProgress(SampleGame(), {});
    EXPECT_EQ(m_store.GetGameInProgressAsJson(), "XXX");
}

TEST_F(Snapshots, AChallengeResumesFromTheOlderFileAndGoesOnInTheNewOne) {
    WriteData("gip_1001.dat_w3", kSnapshot);
    // The file alone is not enough: the progress record must also say that the challenge is
    // running.
    EXPECT_FALSE(m_store.ChallengeModeIsInProgress(3));
    m_store.SetChallengeModeInProgress(3, 0, 0);
    EXPECT_TRUE(m_store.ChallengeModeIsInProgress(3));
    m_store.LoadChallengeModeGameInProgress(3);
    EXPECT_TRUE(GameSceneOpens());
    EXPECT_TRUE(m_handOff._isChallengeModeLevel);

    m_store.SaveGameInProgress(SampleGame(), kStarChallenge);
    // Saving moves on to the newer name, with the world suffix taken from the sample's level in
    // world 3.
    EXPECT_EQ(ReadData("gip_1002.dat_w3"), kSnapshot);

    WriteData("gip_1002.dat_w3", "{");
    EXPECT_FALSE(m_store.ChallengeModeIsInProgress(3));
    // The first query has set the damaged file aside, so the newer name no longer exists. Asking
    // again must not fall back to the older file, which would bring back a stale run.
    EXPECT_FALSE(m_store.ChallengeModeIsInProgress(3)) << "the older run has come back";
    EXPECT_EQ(ReadData("gip_1002.dat_w3.damaged"), "{");
    EXPECT_EQ(ReadData("gip_1001.dat_w3"), kSnapshot);
}

TEST_F(Snapshots, AMasteryRunWithoutItsFileIsGivenUp) {
    m_store.SaveGameInProgress(SampleGame(), {.isMasteryChallengeModeLevel = true});
    EXPECT_EQ(ReadData("gip_1002.dat_m_w3"), kSnapshot);
    // World 2 is marked as running, but only world 3 has a file. Loading must clear the mark
    // instead of opening a level with nothing to resume.
    m_store.SetMasteryChallengeModeInProgress(2, 4, 9);
    m_store.LoadMasteryChallengeModeGameInProgress(2);
    EXPECT_FALSE(GameSceneOpens());
    EXPECT_FALSE(m_store.gameProgress().masteryChallenge.Run(2).m_challengeModeIsInProgress);
}

TEST_F(Snapshots, OneThatDoesNotFitItsLevelCountsAsNone) {
    // Each pair breaks one rule: an index out of range, a position off the board, a list of the
    // wrong length, or JSON cut short. Only the first match is replaced, so "x" changes the entry
    // in rozedList and not the projectile. The text to find must occur in kSnapshot, or replace
    // throws.
    const std::pair<std::string_view, std::string_view> changes[] = {
        {R"("levelID":46)", R"("levelID":400)"},
        {R"("levelSlot":301)", R"("levelSlot":1301)"},
        {R"("currentWave":8)", R"("currentWave":0)"},
        {R"("currentWaveDefID_Old":21)", R"("currentWaveDefID_Old":74)"},
        {R"("tileX":2)", R"("tileX":8)"},  // half of a large obstacle is off the board
        {R"("rozedType":2)", R"("rozedType":12)"},
        {R"("parentTileY":5)", R"("parentTileY":-1)"},
        {R"("x":0.1)", R"("x":1e30)"},
        {R"("towerLevel":3)", R"("towerLevel":4)"},
        {R"("myTileX":5)", R"("myTileX":9)"},
        {"[0,1,0,0]", "[0,2,0,0]"},
        {"[1,0,-1,0]", "[1]"},
        {R"("currentLevelPhase":0)", R"("currentLevelPhase":1)"},  // too few terrain cubes
        {"35}", "35"},
    };
    for (const auto& [from, to] : changes) {
        WriteData("gip_1002.dat", std::string{kSnapshot}.replace(kSnapshot.find(from), from.size(), to));
        m_store.LoadGameInProgress();
        EXPECT_FALSE(m_store.IsGameInProgress()) << to;
    }
    // Checked once after the loop, since a scene requested by one of the loads would open on this
    // frame.
    EXPECT_FALSE(GameSceneOpens());
}

}  // namespace
