/*
 * Plays a round in which the hand opens a tile's menu, presses its button and one tower gives way
 * to another. Demonstrate repeats the round without end, with Reset putting the scene back and
 * pausing the game before each one.
 */
#include "ui/tutorials/Zi2TutorialDialog_BuildTower.h"

#include "core/sound/SoundManager.h"
#include "engine/widgets/RectTransform.h"
#include "level/Zi2GameManager.h"

namespace {

// Seconds.
constexpr float kBeat = 0.2f;
constexpr float kRestBetweenRounds = 2;

}  // namespace

void Zi2TutorialDialog_BuildTower::Reset() const {
    Zi2GameManager::Instance().controls.PauseGame();
    RestHand();
    ShowMenu(false);
    ShowNewTower(false);
}

void Zi2TutorialDialog_BuildTower::OnEnable() {
    // Hidden here and not in Reset, so that once the first round has brought the button it stays
    // through the later ones.
    m_okButton->SetActive(false);
    StartTask(Demonstrate());
}

Task Zi2TutorialDialog_BuildTower::Demonstrate() {
    while (true) {
        Reset();
        co_await MoveHand(m_tutorialHandAwayLocation, m_tutorialHandCubeLocation, m_tutorialHandMoveDurationA);
        SetHandPressed(true);
        co_await Seconds(kBeat);

        ShowMenu(true);
        SetHandPressed(false);
        co_await Seconds(kBeat);

        co_await MoveHand(m_tutorialHandCubeLocation, m_tutorialHandBuildButtonLocation, m_tutorialHandMoveDurationB);
        SetHandPressed(true);
        co_await Seconds(kBeat);

        // Menu, towers, puff and sound change together with no wait between them, so the puff goes
        // off just as the towers are swapped.
        ShowMenu(false);
        ShowNewTower(true);
        m_whitePoofPrefab->Instantiate(*m_poofAttachPoint);
        SoundManager::PlayWorldSound(Board::Instance().assets.whitePoofSound);
        SetHandPressed(false);
        co_await Seconds(kBeat);

        co_await MoveHand(m_tutorialHandBuildButtonLocation, m_tutorialHandAwayLocation, m_tutorialHandMoveDurationC);
        m_okButton->SetActive(true);
        co_await Seconds(kRestBetweenRounds);
    }
}

void Zi2TutorialDialog_BuildTower::ShowMenu(bool shown) const {
    m_buildMenu->SetActive(shown);
    m_tileSelectedEffect->SetActive(shown);
}

// The two are opposites: Reset brings back the old tower, and the press on the button puts the new
// one in its place.
void Zi2TutorialDialog_BuildTower::ShowNewTower(bool shown) const {
    SetShown(m_oldTower, !shown);
    SetShown(m_newTower, shown);
}
