/*
 * Follows levels between the disk, the text form and GlobalData's table, and checks that a failure
 * at any step leaves the earlier state alone. Saving and loading return an optional error text, so
 * EXPECT_FALSE on such a call means that it succeeded. The level table tests mark their levels by
 * the number of starting coins, which then tells which level a slot or a file holds. The last test
 * covers the remote flags, which GlobalData also keeps.
 */
#include <set>

#include "core/GlobalData.h"
#include "core/balance/StaticDataManager.h"
#include "core/levels/LevelCatalogue.h"
#include "core/levels/LevelFormats.h"
#include "platform/Device.h"
#include "platform/Settings.h"
#include "support/CoreTest.h"

namespace {

using LevelTable = CoreTest;

Zi2LevelDef LevelWithCoins(int coins) {
    Zi2LevelDef def = DefaultEditorLevel();
    def.startingCoins = coins;
    return def;
}

TEST(LevelCatalogue, EverySlotHasAShippedLevelOfItsOwn) {
    std::set<int> unplayed;
    for (const ShippedLevel& level : ShippedLevels()) unplayed.insert(level.levelId);
    for (int world = 1; world <= WorldCount::numWorlds; ++world) {
        for (int position = 1; position <= kLevelsPerWorld; ++position) {
            const int levelId = StaticDataManager::GetLevelIdForSlot(LevelSlot(world, position));
            // erase returns 0 for an id that is not shipped and also for one that an earlier slot
            // has used up, so this finds both gaps and duplicates.
            EXPECT_EQ(unplayed.erase(levelId), 1U) << levelId;
            EXPECT_EQ(StaticDataManager::GetWorldId(levelId), world);
        }
    }
    EXPECT_EQ(StaticDataManager::GetWorldId(kEditorLevelId), 0);
}

TEST_F(LevelTable, StartUpGoesOnPastMissingAndDamagedLevels) {
    const auto folder = platform::ShippedFolder() / "levels/World1";
    std::filesystem::create_directories(folder);
    // Both files have to be in place before the first LevelDef call below, which sees the loaded
    // table.
    platform::SaveFile(folder / "tutorial1.lev", "oops");
    platform::SaveFile(folder / "tutorial2.lev", WriteLevelFile(LevelWithCoins(123)));

    // A level that could not be read is a null pointer, so callers must check before they use one.
    EXPECT_EQ(GlobalData::LevelDef(0), nullptr);
    EXPECT_EQ(GlobalData::LevelDef(22)->startingCoins, 123);
    EXPECT_EQ(GlobalData::LevelDef(22)->levelID, 22);
    // The editor's level needs no file and starts from the default definition.
    EXPECT_EQ(GlobalData::LevelDef(kEditorLevelId)->startingCoins, 50000);
    // The four bytes of "oops" pass as the version number, so the reader fails at the next field,
    // at byte 4.
    EXPECT_TRUE(WasLogged("World1/tutorial1.lev: byte 4: the file ends early"));
    EXPECT_TRUE(WasLogged("Missing level files: 158"));
}

TEST_F(LevelTable, AFailedLoadLeavesTheEditorLevelAsItWas) {
    EXPECT_FALSE(GlobalData::Zi2SaveLevelFile("mine.lev", LevelWithCoins(7)));
    EXPECT_FALSE(GlobalData::Zi2LoadLevelFile("mine.lev", kEditorLevelId));

    // The coins stand near the start of the file, so the reader has met the 8 before it fails. It
    // would show in the slot if levels were read straight into the table. The same goes for the 9
    // in the text below.
    WriteData("cut.lev", WriteLevelFile(LevelWithCoins(8)).substr(0, 1000));
    EXPECT_TRUE(GlobalData::Zi2LoadLevelFile("cut.lev", kEditorLevelId));
    EXPECT_TRUE(GlobalData::Zi2LoadLevelFile("absent.lev", kEditorLevelId));
    EXPECT_TRUE(GlobalData::Zi2LoadLevelFileFromString("x,3,0,0,9", kEditorLevelId));
    EXPECT_EQ(GlobalData::LevelDef(kEditorLevelId)->startingCoins, 7);
}

TEST_F(LevelTable, AFailedSaveLeavesTheOldFile) {
    GlobalData::Zi2SaveLevelFile("mine.lev", LevelWithCoins(7));
    Zi2LevelDef jarOffTheBoard = LevelWithCoins(8);
    // The narrower map leaves the default cookie jar outside, so the level is refused before it
    // can replace the file.
    jarOffTheBoard.mapWidth = 5;
    EXPECT_THAT(GlobalData::Zi2SaveLevelFile("mine.lev", jarOffTheBoard),
                testing::Optional(testing::HasSubstr("cookie jar")));
    platform::FailFileOperations(2);
    EXPECT_TRUE(GlobalData::Zi2SaveLevelFile("mine.lev", LevelWithCoins(9)));
    // Neither the refused level with 8 coins nor the failed write with 9 has touched the file.
    EXPECT_EQ(ReadData("mine.lev"), WriteLevelFile(LevelWithCoins(7)));
}

TEST_F(LevelTable, TheEditorCannotReachOtherFoldersOrTheGamesOwnFiles) {
    for (const std::string& name : std::vector<std::string>{"",
                                                            "..",
                                                            "../out.lev",
                                                            "/abs.lev",
                                                            "a\\b.lev",
                                                            {"nul\0.lev", 8},
                                                            "roruze2_1001d.dat",
                                                            "CURR_1001.DAT",
                                                            "gip_1002.dat_m_w3",
                                                            "tu_1001.dat.damaged",
                                                            "preferences.json"}) {
        EXPECT_THAT(GlobalData::Zi2SaveLevelFile(name, DefaultEditorLevel()),
                    testing::Optional(testing::EndsWith("can have")))
            << name;
        EXPECT_THAT(GlobalData::Zi2LoadLevelFile(name, kEditorLevelId),
                    testing::Optional(testing::EndsWith("can have")))
            << name;
    }
    // No refused name may leave a file behind, not even a temporary one.
    EXPECT_THAT(platform::ListFiles(platform::DataFolder()), testing::IsEmpty());
}

TEST_F(LevelTable, ALevelIsMailedAsAnEscapedLink) {
    platform::SetSettings({.levelSubmissionAddress = "levels@example.org"});
    GlobalData::Zi2EmailLevelFile("é&a_1.lev", DefaultEditorLevel());
    // Escaping works on UTF-8 bytes, so é becomes two escapes. The & must be escaped, or it would
    // start a new field of the link and cut the subject short.
    EXPECT_THAT(platform::RecordedUrls(),
                testing::ElementsAre(
                    testing::StartsWith("mailto:levels%40example.org?subject=Zi2Level%20%C3%A9%26a_1.lev"
                                        "&body=%2A%2A%2ARoruze%202%20Level%20Def%2A%2A%2A%2C3%2C1%2C0%2C50000%2C")));
}

TEST_F(LevelTable, OnlyTheServersAnswerChangesTheRemoteFlags) {
    // A reference, so the checks below see each later change.
    const auto& flags = GlobalData::Instance()._remoteSettings;
    GlobalData::ApplyRemoteSettings({RemoteConfig::Origin::Remote, {{"sale_all_curr_pack2", true}, {"unknown", true}}});
    // An empty cached answer changes nothing, but an empty one from the server sets the flag back
    // to false and keeps its key.
    GlobalData::ApplyRemoteSettings({RemoteConfig::Origin::Cached, {}});
    EXPECT_TRUE(flags.at("sale_all_curr_pack2"));
    EXPECT_FALSE(flags.contains("unknown"));
    GlobalData::ApplyRemoteSettings({RemoteConfig::Origin::Remote, {}});
    EXPECT_FALSE(flags.at("sale_all_curr_pack2"));
}

}  // namespace
