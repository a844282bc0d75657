/*
 * Runs a chain of panels in which each step hides its panel, shows the next, and may act on a
 * fixed tile or let the game run for a set time. A tap handler ends an untimed panel and, where
 * time is to pass, calls PlayFor; OnUpdate then counts down and pauses again at the next panel.
 * Each handler assumes that its own panel is the one shown.
 */
#include "ui/legacy/NewbieTutorial.h"

#include "board/tiles/Zi2GameTile.h"
#include "core/services/ActionManager.h"
#include "core/services/Time2.h"
#include "level/Zi2GameManager.h"
#include "ui/legacy/BuildMenu.h"

namespace {

constexpr std::array<std::size_t, 4> kTimedPanels{3, 5, 7, 10};
constexpr float kStartDelay = 0.5f;  // seconds

Zi2GameTile& TowerTile() {
    return Board::Instance().theMap.GetGameTile(3, 3);
}

Zi2GameTile& TargetTile() {
    return Board::Instance().theMap.GetGameTile(4, 4);
}

}  // namespace

void NewbieTutorial::OnTap_Newbie1() {
    LeavePanel(1);
    TowerTile().OnRelease();
}

void NewbieTutorial::OnTap_Newbie2() {
    LeavePanel(2);
    TowerTile().BuildTowerNormally(TowerType::Blaster);
    CloseMenus();
    PlayFor(4);
    gameManager->waves.startGameTimer = kStartDelay;
}

void NewbieTutorial::OnTap_Newbie4() {
    LeavePanel(4);
    TargetTile().OnRelease();
    PlayFor(4);
    gameManager->waves.startGameTimer = kStartDelay;
    gameManager->waves.waveTimer = 0;
}

void NewbieTutorial::OnTap_Newbie6() {
    LeavePanel(6);
    TargetTile().OnRelease();
    PlayFor(5);
}

void NewbieTutorial::OnTap_Newbie8() {
    LeavePanel(8);
    TowerTile().OnRelease();
}

void NewbieTutorial::OnTap_Newbie9() {
    LeavePanel(9);
    TowerTile().UpgradeTower(false);
    CloseMenus();
    PlayFor(6);
    gameManager->waves.startGameTimer = kStartDelay;
    gameManager->waves.waveTimer = 0.01f;
}

void NewbieTutorial::OnStart() {
    if (!gameManager) gameManager = Zi2GameManager::Instance();
    gameManager->controls.PauseGame();
}

void NewbieTutorial::OnUpdate() {
    for (const std::size_t number : kTimedPanels) {
        if (!panels[number - 1]->IsActive()) continue;
        timer1 -= Time2::deltaTime();
        if (timer1 >= 0) continue;
        LeavePanel(number);
        // Panel 10 has no successor, so the game runs on after it.
        if (number < panels.size()) gameManager->controls.PauseGame();
    }
}

void NewbieTutorial::LeavePanel(std::size_t number) const {
    panels[number - 1]->SetActive(false);
    if (number < panels.size()) panels[number]->SetActive(true);
}

void NewbieTutorial::PlayFor(float seconds) {
    // One timer serves all the timed panels. No two of them are neighbours, so a tap handler sets
    // it anew before each.
    timer1 = seconds;
    gameManager->controls.UnpauseGame();
}

void NewbieTutorial::CloseMenus() const {
    // The older menu hangs under the tile and may be absent, while the newer ones are reached
    // through events.
    if (auto* olderMenu = TowerTile().Object().FindInChildren<BuildMenu>()) olderMenu->Hide();
    ActionManager::TriggerHideBuildMenu();
    ActionManager::TriggerHideSellUpgradeMenu();
    ActionManager::TriggerHideMenuDismissButton();
}
