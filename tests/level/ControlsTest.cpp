/*
 * Works the pause, speed, restart and quit controls of a small sketched level and reads the
 * outcome from the time scale, the pause menu and the saved game.
 */
#include "LevelTesting.h"

namespace {

TEST(Controls, ASpeedChosenWhilePausedWaitsForThePlayButton) {
    TestLevel level{"D=J"};
    const PlayControls& controls = level.game().controls;
    controls.PauseGame();
    // The choice is only remembered here: the time scale stays 0 until the game is unpaused, and a
    // restart forgets it.
    controls.SetGameSpeed2x();
    EXPECT_EQ(Time2::timeScale(), 0);
    controls.UnpauseGame();
    EXPECT_EQ(Time2::timeScale(), 2);

    controls.RestartLevel();
    level->Step();
    level.Play();
    EXPECT_EQ(Time2::timeScale(), 1);
}

TEST(Controls, TheVeryFirstLevelCannotBePaused) {
    TestLevel level{SketchLevel({"D=J"}), {.slot = 101, .stayAtIntro = true}};
    EXPECT_FALSE(PlayControls::IsPaused());
}

TEST(Controls, ClosingThePauseMenuLeavesTheGameAsItFoundIt) {
    TestLevel level{"D=J"};
    const StandInDialogs dialogs{level.game().gcm.normal};
    PlayControls& controls = level.game().controls;
    // The second absence finds the menu already open and the game already paused, yet one close
    // must still set the game running.
    for (int absence = 0; absence < 2; ++absence) {
        level->Background();
        level->Foreground();
    }
    EXPECT_TRUE(IsShown(dialogs.pauseMenu) && PlayControls::IsPaused());
    EXPECT_TRUE(Store().IsGameInProgress());
    controls.ClosePauseMenu();
    EXPECT_FALSE(IsShown(dialogs.pauseMenu) || PlayControls::IsPaused());

    // Here the pause came before the menu, so closing the menu must keep it.
    controls.PauseGame();
    controls.OpenPauseMenu();
    controls.ClosePauseMenu();
    EXPECT_TRUE(PlayControls::IsPaused());
}

TEST(Controls, QuittingDropsTheSavedGame) {
    TestLevel level{"D=J"};
    level.game().snapshot.SaveGameInProgress();
    level.game().controls.QuitGame();
    EXPECT_FALSE(level.QuitAndResume());
}

}  // namespace
