/*
 * Checks the binary and the text form of a level against one sample that is written out three
 * times by hand: as bytes in SampleFile, as tokens in SampleText and as a Zi2LevelDef in
 * SampleLevel. Readers must turn the first two into the third, and writers must do the reverse.
 * The refusal tests damage a single spot of the sample and compare the whole error message,
 * position included. A change to the sample therefore has to be made in all three places and in
 * the offsets of the tests.
 */
#include <gmock/gmock.h>

#include "core/levels/LevelFormats.h"
#include "support/Bytes.h"

namespace {

// The bit pattern of a float NaN, kept as an int so that it fits the same patch table as the
// ordinary numbers.
constexpr int kNotANumber = 0x7FC00000;

/// A 3 x 2 level that uses every kind of record. The comments give the offsets that the tests patch.
std::string SampleFile(int version) {
    Bytes file;
    // Five numbers take 20 bytes and the 100 wave types 400. With the 15 tower flags and the
    // number after them that makes 439, where the health multiplier starts.
    file.Ints({version, 2, 3, 450, 12}).Ints({4}).Ints({0}, 98).Ints({77});
    file.Hex("01").Hex("00", 5).Hex("01").Hex("00", 7).Hex("01");  // piggy bank, oil, punching glove
    file.Ints({-2}).Hex("0000C03F").Ints({3, 2, 5, 4});            // health at 439, sizes from 443
    // A plain tile takes 14 bytes: obstacle kind, rotation, a flag for a spawn spot, tower kind
    // and a flag for a hidden cube. Tiles follow each other row by row, so (1, 0) comes second.
    file.Ints({26, 0}).Hex("00").Ints({15}).Hex("00");             // (0, 0) at 459
    file.Ints({3})
        .Hex(
            "00003642"
            "00")
        .Ints({15})
        .Hex("00");                                     // (1, 0) at 473, turned by 45.5
    file.Ints({26, 0}).Hex("00").Ints({15}).Hex("01");  // (2, 0) at 487
    // The first flag is set, so a spawn spot record with its own kind, position, health and 100
    // wave types stands between the flag and the tower. That makes this tile 430 bytes long.
    file.Ints({18, 0}).Hex("01").Ints({18, 0, 1, 800}).Ints({1}, 100).Ints({15}).Hex("00");  // (0, 1) at 501
    file.Ints({26, 0}).Hex("00").Ints({16}).Hex("00");                                       // (1, 1) at 931
    file.Ints({26, 0}).Hex("00").Ints({15}).Hex("00");
    file.Ints({0, 1, 5000, 1});             // the door at 959, the number of roads at 971
    file.Ints({0, 0, 3, 4, 1, 3, 0, 4});    // a road at 975
    file.Ints({2, 1}).Hex("01").Ints({1});  // the jar at 1007, the number of phases at 1016
    // The grids of a phase have 81 cells whatever the map's size, and they run column by column,
    // unlike the map's tiles. The second cell is therefore (0, 1), and the tenth is (1, 0).
    file.Hex("0100").Hex("01", 79);         // (0, 1) is hidden
    file.Ints({26}, 9)
        .Ints({19, 300})
        .Hex(
            "0000B442"
            "01")
        .Ints({2}, 100)
        .Ints({26}, 71);                // a door at (1, 0)
    file.Ints({15, 7}).Ints({15}, 79);  // a crossbow at (0, 1)
    file.Ints({4, 1, 7, 3, 2});         // the queues at 2158: a goal that unlocks the shuriken
    file.Ints({1, 0, 5, 2, 4, 0}).Ints({6, 0, 1, 0, 0}).Hex("0000F441");  // criteria at 2178 and 2202
    // The other three of the four goal queues are empty.
    file.Ints({0, 0, 0});
    // Each version only appends to the one before: two flags, then the twists, then the sparks. An
    // older file is simply a shorter one.
    if (version >= 2) file.Hex("0001");
    if (version >= 3) file.Ints({1, 8, 1}).Hex("0000003F");  // the twists at 2240
    if (version >= 4) file.Ints({60});
    return file.str();
}

std::string Times(int count, std::string_view tokens) {
    std::string text;
    for (; count > 0; --count) text += tokens;
    return text;
}

/// The same level as e-mail text, up to and including its goals.
std::string SampleTextBody(int version) {
    // The tokens follow the order of the binary file, with two differences: the rotation is a
    // whole number, 45 for 45.5, and a spawn spot's or door's wave types are preceded by their
    // count.
    return "***Roruze 2 Level Def***," + std::to_string(version) + ",2,3,450,12,4," + Times(98, "0,") + "77," +
           "True," + Times(5, "False,") + "True," + Times(7, "False,") + "True,-2,1.5,3,2,5,4," +
           "26,0,False,15,False,3,45,False,15,False,26,0,False,15,True," + "18,0,True,18,0,1,800,100," +
           Times(100, "1,") + "15,False,26,0,False,16,False,26,0,False,15,False," +
           "0,1,5000,1,0,0,3,4,1,3,0,4,2,1,True,1,True,False," + Times(79, "True,") + Times(9, "26,") +
           "19,300,90,True," + Times(100, "2,") + Times(71, "26,") + "15,7," + Times(79, "15,") +
           "4,1,7,3,2,1,0,5,2,4,0,6,0,1,0,0,30.5,0,0,0,";
}

std::string SampleText() {
    return SampleTextBody(3) + "False,True,1,8,1,0.5,60,***END OF LEVEL***";
}

Zi2LevelDef SampleLevel() {
    Zi2LevelDef def{.levelType = Zi2LevelType::eDoorbuster,
                    .tileset = Zi2Tileset::eWorld4,
                    .startingCoins = 450,
                    .numWaves = 12,
                    .rozedDiffStartLevel = -2,
                    .rozedHealthMult = 1.5f,
                    .mapViewWidth = 5,
                    .mapViewHeight = 4,
                    .doorY = 1,
                    .doorHP = 5000,
                    .numPathSegments = 1,
                    .openBedX = 2,
                    .openBedY = 1,
                    .openBedIsFlipped = true,
                    .m_disableCookieJar = true,
                    .startingSparks = 60};
    def.waveTypes.front() = WAVETYPE::WAVETYPE_BOSS;
    def.waveTypes.back() = static_cast<WAVETYPE>(77);
    for (TowerType kind : {TowerType::PiggyBank, TowerType::Oil, TowerType::PunchingGlove})
        def.enabledTowers.SetEnabled(kind, true);
    // Sizes the grids, so it has to come before the lines that index them.
    def.ResizeMap(3, 2);
    def.doodadArray(1, 0) = DoodadType::eL1;
    def.doodadRotationArray(1, 0) = 45.5f;
    def.hideGameTileCubeArray(2, 0) = true;
    def.doodadArray(0, 1) = DoodadType::eSpawnSpot_Door;
    def.spawnSpotArray(0, 1) = SpawnSpotDef{DoodadType::eSpawnSpot_Door, 0, 1, 800};
    def.spawnSpotArray(0, 1)->waveTypes.fill(WAVETYPE::WAVETYPE_FAST);
    def.preplacedTowerArray(1, 1) = TowerType::HeartBomb;
    // The road starts at (0, 0), and its first direction is eInvalid because no step leads to the
    // first tile. eRight then leads to (1, 0) and eUp to (1, 1).
    def.pathSegments[0] = {0, 0, 3, {Direction::eInvalid, Direction::eRight, Direction::eUp}, Direction::eLeft};

    LevelPhase& phase = def.levelPhases.emplace_back();
    phase.terrainCubes(0, 1) = false;
    phase.doodadsToAdd(1, 0) = DoodadInfo{DoodadType::eSpawnSpot_IndestructibleDoor, WaveList{}, 300, 90};
    phase.doodadsToAdd(1, 0)->m_waveTypes->fill(WAVETYPE::WAVETYPE_SLOW);
    phase.towersToAdd(0, 1) = TowerType::Crossbow;

    def.m_gameGoalQueues[0] = {{{GameGoalRewardType::unlockTower,
                                 3,
                                 {GameGoalCriteriaV2{}.InitCriteriaAsBuildTowers(TowerType::Flashlight, 2, 5),
                                  GameGoalCriteriaV2{}.InitCriteriaAsTimer(30.5f)}}}};
    def.m_twistList = {{TwistType::DamageMultiplierForTowerType, TowerType::Blaster, 0.5f}};
    return def;
}

std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    // Only the first match is replaced. If there is none, replace throws std::out_of_range, so a
    // pattern that no longer fits the sample fails the test instead of leaving the text unchanged.
    return text.replace(text.find(from), from.size(), to);
}

// Gives an empty string when the input is accepted. Only FormatError is caught, so an exception of
// another type still fails the test.
std::string ErrorOf(Zi2LevelDef (*read)(std::string_view), std::string_view input) {
    try {
        read(input);
        return "";
    } catch (const FormatError& error) {
        return error.what();
    }
}

TEST(LevelFile, ReadsEveryVersion) {
    Zi2LevelDef expected = SampleLevel();
    // A version above 4 is read like version 4.
    EXPECT_TRUE(ReadLevelFile(SampleFile(9)) == expected);
    EXPECT_TRUE(ReadLevelFile(SampleFile(4)) == expected);
    // Each step down loses one more section, and the fields of the lost ones must have their
    // defaults. The resets add up from here on.
    expected.startingSparks = 0;
    EXPECT_TRUE(ReadLevelFile(SampleFile(3)) == expected);
    expected.m_twistList.clear();
    EXPECT_TRUE(ReadLevelFile(SampleFile(2)) == expected);
    expected.m_disableCookieJar = false;
    EXPECT_TRUE(ReadLevelFile(SampleFile(1)) == expected);
}

TEST(LevelFile, WritesVersion4) {
    Zi2LevelDef def = SampleLevel();
    // Health, rotation and wave types left behind on an obstacle of kind eNone are not written, so
    // the file is the same as for an empty cell.
    def.levelPhases[0].doodadsToAdd(5, 5) = DoodadInfo{DoodadType::eNone, WaveList{}, 12, 34};
    EXPECT_EQ(WriteLevelFile(def), SampleFile(4));
}

TEST(LevelFile, AMapEnlargedBeyondItsGridsGetsEmptyTiles) {
    Zi2LevelDef def = SampleLevel();
    // Only the width changes and the grids stay 3 wide, so the writer has to supply the two extra
    // columns itself.
    def.mapWidth = 5;
    Zi2LevelDef expected = SampleLevel();
    expected.ResizeMap(5, 2);
    EXPECT_TRUE(ReadLevelFile(WriteLevelFile(def)) == expected);
}

TEST(LevelFile, ACriterionKeepsOnlyWhatItsKindUses) {
    const auto criterionOfKind = [](int kind) {
        // The first patch changes the criterion's kind, and the second puts 999 into the number
        // after it.
        const std::string file = Patched(Patched(SampleFile(4), 2178, kind), 2182, 999);
        return ReadLevelFile(file).m_gameGoalQueues[0][0].m_goalDef.m_criteria[0];
    };
    // Kind 4 keeps the tower from the file and has a target of 1. The 999 and the sample's other
    // numbers must be gone, since the comparison covers the whole criterion.
    EXPECT_EQ(criterionOfKind(4), (GameGoalCriteriaV2{.m_criteriaType = GameGoalCriteriaTypeV2::dontBuildTower,
                                                      .m_towerType = TowerType::Flashlight,
                                                      .m_targetValue = 1}));
    // An unknown kind is not an error but gives an empty criterion.
    EXPECT_EQ(criterionOfKind(12), GameGoalCriteriaV2{});
}

TEST(LevelFile, SaysWhereAndWhyItIsRefused) {
    // Each case overwrites one 4-byte field of a fresh sample, and the message must name that
    // field's offset. For example, the tile at 501 has 9 bytes before its spawn spot, whose row
    // comes after two more numbers: 501 + 9 + 8 = 518.
    const struct {
        std::size_t offset;
        int value;
        const char* message;
    } cases[] = {
        {8, 8, "byte 8: unknown tileset 8"},
        {439, kNotANumber, "byte 439: the health multiplier is not a finite number"},
        {443, 0, "byte 443: 0 columns, at least 1"},
        {447, 2'000'000'000, "byte 447: 2000000000 rows, at most 64"},
        {459, 30, "byte 459: unknown obstacle kind 30"},
        {468, -1, "byte 468: unknown tower kind -1"},
        {487, 4, "byte 487: a large obstacle at (2, 0) is off the 3 x 2 board"},
        {518, 2, "byte 518: a spawn spot at (0, 2) is off the 3 x 2 board"},
        {959, 3, "byte 959: the door at (3, 1) is off the 3 x 2 board"},
        {971, 14, "byte 971: 14 road segments, at most 10"},
        {983, -1, "byte 983: -1 road tiles, at least 0"},
        {995, 2, "byte 995: a road tile at (1, -1) is off the 3 x 2 board"},
        {1016, 1'000'000, "byte 1016: 1000000 phases, at most 256"},
        {2170, 18, "byte 2170: unknown tower kind 18"},
        {2174, 5, "byte 2174: 5 criteria, at most 4"},
        {2194, 40, "byte 2194: unknown tower kind 40"},
        {2222, kNotANumber, "byte 2222: the duration is not a finite number"},
        {2244, 9, "byte 2244: unknown twist 9"},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(ErrorOf(ReadLevelFile, Patched(SampleFile(4), test.offset, test.value)), test.message);
    }
}

TEST(LevelFile, OnlyAJarThatIsInUseMustBeOnTheBoard) {
    // Version 2 of the sample switches the jar off, so its column may be 7. Version 1 has no such
    // flag, the jar is in use, and the same patch is refused.
    EXPECT_EQ(ErrorOf(ReadLevelFile, Patched(SampleFile(2), 1007, 7)), "");
    EXPECT_EQ(ErrorOf(ReadLevelFile, Patched(SampleFile(1), 1007, 7)),
              "byte 1007: the cookie jar at (7, 1) is off the 3 x 2 board");
}

TEST(LevelFile, IsRefusedWhereverItIsCutOff) {
    const std::string file = SampleFile(4);
    for (std::size_t size = 0; size < file.size(); ++size) {
        // No shorter piece may pass as a level or fail for another reason. ASSERT stops at the
        // first bad size, since the following ones would mostly repeat it.
        ASSERT_THAT(ErrorOf(ReadLevelFile, file.substr(0, size)), testing::EndsWith("the file ends early")) << size;
    }
}

TEST(LevelText, IsWrittenAndReadTokenForToken) {
    Zi2LevelDef def = SampleLevel();
    EXPECT_EQ(WriteLevelText(def), SampleText());
    // The text has dropped the half degree, so the level that comes back has 45.
    def.doodadRotationArray(1, 0) = 45;
    EXPECT_TRUE(ReadLevelText(SampleText()) == def);
}

TEST(LevelText, LaterSectionsDependOnTheVersion) {
    // Version 1 has no flags after its goals, so the two extra tokens are ignored.
    EXPECT_FALSE(ReadLevelText(SampleTextBody(1) + "True,True").m_disableCookieJar);

    // Version 2 takes the two flags and leaves the twist and the sparks unread, though their
    // tokens are there.
    const Zi2LevelDef version2 = ReadLevelText(SampleTextBody(2) + "False,True,1,8,1,0.5,60");
    EXPECT_TRUE(version2.m_disableCookieJar);
    EXPECT_TRUE(version2.m_twistList.empty());
    EXPECT_EQ(version2.startingSparks, 0);

    // The sparks have no version of their own in the text: a version 3 text may end without them
    // and then has 0.
    EXPECT_EQ(ReadLevelText(SampleTextBody(3) + "False,True,1,8,1,0.5").startingSparks, 0);
}

TEST(LevelText, ToleratesWhatAMailProgramOrAHandDoesToIt) {
    // The header may be any text. Of the numbers, 12abc counts as 0, while the line break, the
    // spaces and the plus sign around 15 do no harm.
    std::string text = Replaced(SampleText(), "***Roruze 2 Level Def***", "Here is my level");
    text = Replaced(text, ",450,12,", ",12abc,\r\n +15 ,");
    // The replacement ends in a comma, which leaves an empty third token, so the later flags keep
    // their places. Both "yes" and the empty token count as false.
    text = Replaced(text, "77,True,False,False", "77,yes, TRUE,");
    // The count of 2 makes the list end early, and the remaining wave types keep their default.
    text = Replaced(text, "800,100," + Times(100, "1,"), "800,2,1,1,");
    const Zi2LevelDef def = ReadLevelText(text);
    EXPECT_EQ(def.startingCoins, 0);
    EXPECT_EQ(def.numWaves, 15);
    EXPECT_FALSE(def.enabledTowers.IsEnabled(TowerType::PiggyBank));
    EXPECT_TRUE(def.enabledTowers.IsEnabled(TowerType::Blaster));
    EXPECT_EQ(def.spawnSpotArray(0, 1)->waveTypes, (WaveList{WAVETYPE::WAVETYPE_FAST, WAVETYPE::WAVETYPE_FAST}));
    // The sparks are the last value, so a correct 60 shows that the reader stayed in step through
    // all the changes.
    EXPECT_EQ(def.startingSparks, 60);
}

TEST(LevelText, SaysWhereAndWhyItIsRefused) {
    // Tokens are counted from 0, and the empty text still yields one empty token as its header, so
    // token 1 is the first to be absent.
    EXPECT_EQ(ErrorOf(ReadLevelText, ""), "token 1: the text ends early");
    EXPECT_EQ(ErrorOf(ReadLevelText, Replaced(SampleText(), "1.5", "NaN")),
              "token 122: the health multiplier is not a finite number");
    // The count is taken from the text, so a huge one has to end when the tokens run out.
    EXPECT_THAT(ErrorOf(ReadLevelText, Replaced(SampleText(), "800,100,", "800,2000000000,")),
                testing::EndsWith("the text ends early"));
}

}  // namespace
