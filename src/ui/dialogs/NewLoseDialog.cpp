/*
 * Reports how far a challenge run got and passes the buttons on to the game's controls or
 * challenge object. Quitting saves a running challenge, whereas EndChallengeMode finishes it.
 */
#include "ui/dialogs/NewLoseDialog.h"

#include "level/Zi2GameManager.h"
#include "ui/dialogs/LevelTexts.h"

void NewLoseDialog::RestartLevel() {
    Zi2GameManager::Instance().controls.RestartLevel();
}

void NewLoseDialog::EndChallengeMode() {
    Zi2GameManager::Instance().challenge.EndChallengeMode();
}

void NewLoseDialog::QuitGame() {
    const Zi2GameManager& game = Zi2GameManager::Instance();
    if (IsAnyChallenge()) {
        game.challenge.SaveAndQuitChallengeMode();
    } else {
        game.controls.QuitGame();
    }
}

void NewLoseDialog::OnEnable() {
    // Whatever is not a mastery challenge is read as a star challenge, whose count has no upper
    // limit to show.
    SetText(m_levelReached, Board::Instance().m_isMasteryChallengeModeLevel
                                ? fmt::format("Levels Played: {}/20", RunProgress::OfMasteryChallenge().level)
                                : fmt::format("Levels Played: {}", RunProgress::OfStarChallenge().level));
    SetText(m_starsEarned, TotalStarsText());
}
