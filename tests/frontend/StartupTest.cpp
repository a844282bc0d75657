/*
 * Starts the app with different contents in its data folder and checks which scene comes up and
 * what progress survives. The folder outlives a restart, so a test plays, quits, changes the files
 * and starts again. Spoil does the harm to one file, and DamagedSave applies each kind of harm to
 * each of five save files.
 */
#include <gmock/gmock.h>

#include "board/Board.h"
#include "core/GlobalData.h"
#include "core/data/SaveFileNames.h"
#include "core/sound/SoundManager.h"
#include "frontend/startup/zi2LoadingScreen.h"
#include "platform/Files.h"
#include "progress/PersistentDataManager.h"
#include "support/Menus.h"

namespace {

namespace fs = std::filesystem;

TEST(Startup, GoesToTheFirstLevelThenToWorldSelectAndPrefersASavedGame) {
    TestApp app{{.prepare = UseQuickLevels}};
    EXPECT_THAT(LoadedSceneNames(), testing::ElementsAre(kGameSceneName));
    // A slot is the world times 100 plus the level, so 101 is the first level of world 1.
    EXPECT_EQ(GlobalData::Instance()._currentLevelSlot, 101);
    EXPECT_EQ(GlobalData::Instance()._currentGameDifficulty, Difficulty::hard);
    EXPECT_EQ(platform::TargetFrameRate(), 30);
    EXPECT_TRUE(platform::KeepsDisplayAwake());

    WinLevels(1, 2);
    app->StartLevel(103);
    app.Restart();
    EXPECT_EQ(TopScene(), kGameSceneName);
    EXPECT_TRUE(GlobalData::Instance()._resumeGIP);
    EXPECT_EQ(GlobalData::Instance()._currentLevelSlot, 103);

    app.Quit();
    // With the saved game gone, the two won levels alone decide, and they lead to world select.
    // The first character of the name is dropped because a path starting with a slash would
    // replace the data folder when joined to it.
    fs::remove(app.dataFolder() / gipFileName.substr(1));
    app.Restart();
    EXPECT_EQ(TopScene(), kWorldSelectSceneName);
}

TEST(Startup, TheLoadingScreenLeavesNothingOverTheLevel) {
    TestApp app{{.prepare = UseQuickLevels}};
    app->LoadScene(zi2LoadingScreen::kSceneName);
    app->Step(3);
    // The loading scene stays loaded beneath the level, so its being gone from view is checked by
    // its text and not by the list of scenes.
    EXPECT_THAT(LoadedSceneNames(), testing::ElementsAre(zi2LoadingScreen::kSceneName, kGameSceneName));
    EXPECT_NE(Board::Find(), nullptr);
    EXPECT_FALSE(ShowsText("Loading"));
}

enum class Damage { Missing, Empty, CutShort, Noise };

void Spoil(const fs::path& file, Damage damage) {
    // Read even when the file is only to be removed, so a save that the app never wrote fails here
    // instead of passing as damaged.
    std::string bytes = platform::ReadFile(file).value();
    if (damage == Damage::Missing) return static_cast<void>(fs::remove(file));
    if (damage == Damage::Noise) {
        // The noise is the same on each run and keeps the file's length. Byte 0 is 131, and byte 1
        // is 328, which the cast wraps to 72.
        for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 197 + 131);
    } else {
        bytes.resize(damage == Damage::Empty ? 0 : bytes.size() / 2);
    }
    ASSERT_TRUE(platform::SaveFile(file, bytes));
}

class DamagedSave : public testing::TestWithParam<std::tuple<std::string_view, Damage>> {};

TEST_P(DamagedSave, IsKeptAsideAndTheOtherFilesStillShow) {
    const auto [name, damage] = GetParam();
    TestApp app{{.prepare = UseQuickLevels}};
    // From here on each file gets a value that differs from a new player's, so the loss of one
    // shows by itself. Eight levels at three stars give the 24 of 60 read below.
    WinLevels(1, 8);
    // Stored levels count from zero: 4 shows as "Level 5", and a lost file shows as "Level 1".
    PersistentDataManager::instance().SetTowerUpgradeLevel(1, TowerType::Blaster, 4, true);
    PersistentDataManager::instance().SetCurrencyOwned(CurrencyType::Jade, 1234, true);
    SoundManager::ToggleEnableSFX();
    app->StartLevel(109);
    app.Quit();

    const fs::path file = app.dataFolder() / name.substr(1);
    // A saved game takes precedence at startup and would open the level, so it stays only when it
    // is the file being spoiled.
    if (name != gipFileName) fs::remove(app.dataFolder() / gipFileName.substr(1));
    Spoil(file, damage);
    app.Restart();

    // Only a missing progress file counts as a new player and leads to the first level. A damaged
    // one still leads to world select, though its stars are lost.
    const bool looksLikeANewPlayer = name == overallGameProgressFilename && damage == Damage::Missing;
    ASSERT_EQ(TopScene(), looksLikeANewPlayer ? kGameSceneName : kWorldSelectSceneName);
    app->LoadScene(kWorldSelectSceneName);
    EXPECT_EQ(fs::exists(file.string() + ".damaged"), damage != Damage::Missing);
    EXPECT_EQ(TextOf("World1/Stars"), name == overallGameProgressFilename ? "0/60" : "24/60");
    // The sound was switched off above, so the icon is missing only when the sound settings were
    // lost and the sound is on again.
    EXPECT_EQ(FindShown("SoundOff") == nullptr, name == soundSettingsFilename);
    app->Tap("World1/Upgrades");
    EXPECT_EQ(TextOf("Blaster/Level"), name == towerUpgradesFilename ? "Level\n1" : "Level\n5");
    EXPECT_EQ(TextOf("Balance"), name == currenciesFilename ? "0" : "1,234");
}

INSTANTIATE_TEST_SUITE_P(Startup, DamagedSave,
                         testing::Combine(testing::Values(overallGameProgressFilename, towerUpgradesFilename,
                                                          currenciesFilename, gipFileName, soundSettingsFilename),
                                          testing::Values(Damage::Missing, Damage::Empty, Damage::CutShort,
                                                          Damage::Noise)));

}  // namespace
