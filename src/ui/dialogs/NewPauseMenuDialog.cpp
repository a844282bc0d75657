/*
 * Fills the pause menu each time it is enabled and forwards its buttons to the game. The level,
 * twists and challenge run are read afresh from the board and the store, so the menu needs no
 * updates while open, apart from the panel's position, which follows the screen. Giving up a
 * challenge goes through a confirmation whose answer arrives later, while saving and quitting acts
 * at once.
 */
#include "ui/dialogs/NewPauseMenuDialog.h"

#include "engine/widgets/RectTransform.h"
#include "level/Zi2GameManager.h"
#include "progress/PersistentDataManager.h"
#include "ui/dialogs/GenericConfirmationDialogManager.h"
#include "ui/dialogs/LevelTexts.h"
#include "ui/dialogs/TwistDisplay.h"

namespace {

constexpr Vec2 kLandscapePosition{0, 80};

}  // namespace

void NewPauseMenuDialog::RestartLevel() {
    Zi2GameManager::Instance().controls.RestartLevel();
}

void NewPauseMenuDialog::QuitGame() {
    Zi2GameManager::Instance().controls.QuitGame();
}

void NewPauseMenuDialog::GiveUpAndQuitChallengeMode() {
    GenericConfirmationDialogManager::ShowConfirmationDialog(
        "Give Up?", "Are you sure you want to give up and end your challenge?", ActuallyGiveUpAndQuitChallengeMode);
}

// Differs from the star challenge only in its wording; both answers end in the same callback,
// which closes whichever challenge is running.
void NewPauseMenuDialog::GiveUpAndQuitMasteryChallengeMode() {
    GenericConfirmationDialogManager::ShowConfirmationDialog(
        "Give Up?", "Are you sure you want to give up and end your mastery challenge?",
        ActuallyGiveUpAndQuitChallengeMode);
}

void NewPauseMenuDialog::SaveAndQuitChallengeMode() {
    // The tap is ignored while a phase change is in progress, and the player can tap again
    // afterwards.
    if (PersistentDataManager::instance().m_phaseChangeInProgress) return;
    Zi2GameManager::Instance().challenge.SaveAndQuitChallengeMode();
}

void NewPauseMenuDialog::OnEnable() {
    SetText(m_actualLevel, LevelLabel());
    if (Board::Instance().m_isMasteryModeLevel) SetText(m_towerUpgradeLevel, MasteryInstruction());
    ShowTwists();
    ShowRun();
    HandleOrientationChange();
}

// Called for either answer; a no leaves the challenge and the menu untouched.
void NewPauseMenuDialog::ActuallyGiveUpAndQuitChallengeMode(bool confirmed) {
    if (confirmed) Zi2GameManager::Instance().challenge.EndChallengeMode();
}

void NewPauseMenuDialog::ShowTwists() const {
    m_twistSubPanel->SetActive(LevelHasTwist());
    // The rows of the previous opening are removed first, or each pause would add the same twists
    // again.
    RemoveEvery<TwistDisplay>(*m_twistDisplayArea);
    for (const TwistInfo& info : Board::Instance().def->m_twistList) {
        if (info.m_twist == TwistType::None) continue;
        // A twist without a template gets no row, though the panel around it still shows.
        if (const Template* row = LoadTemplate(TwistDisplay::PrefabPath(info.m_twist))) {
            row->Instantiate(*m_twistDisplayArea).Get<TwistDisplay>().Show(info);
        }
    }
}

void NewPauseMenuDialog::ShowRun() const {
    const Board& board = Board::Instance();
    if (board.m_isChallengeModeLevel) {
        SetText(m_challengeModeLevelNumber, fmt::format("Challenge Level {}", RunProgress::OfStarChallenge().level));
    } else if (board.m_isMasteryChallengeModeLevel) {
        SetText(m_challengeModeLevelNumber, fmt::format("Level {}/20", RunProgress::OfMasteryChallenge().level));
    } else {
        // Outside a challenge both labels keep their text, as there is no run to count.
        return;
    }
    SetText(m_challengeModeTotalStars, TotalStarsText());
}

void NewPauseMenuDialog::HandleOrientationChange() {
    const platform::ScreenOrientation orientation = platform::CurrentOrientation();
    // Acts only on a change; an orientation that is neither portrait nor landscape is remembered
    // but moves nothing.
    if (std::exchange(m_lastScreenOrientation, orientation) == orientation) return;
    if (platform::IsPortrait(orientation)) m_woodBG->anchoredPosition = Vec2{0};
    if (platform::IsLandscape(orientation)) m_woodBG->anchoredPosition = kLandscapePosition;
}
