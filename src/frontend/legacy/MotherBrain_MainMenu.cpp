/*
 * Hands the main menu's buttons on to the scene loader, world select, the online buttons and the
 * stored progress, which do the work.
 */
#include "frontend/legacy/MotherBrain_MainMenu.h"

#include "core/data/Worlds.h"
#include "frontend/worlds/OnlineButtons.h"
#include "frontend/worlds/WorldSelectManager.h"
#include "progress/PersistentDataManager.h"

void MotherBrain_MainMenu::GoToLevelSelect() {
    Scenes::Load(kWorldSelectSceneName);
}

void MotherBrain_MainMenu::OpenLevelEditor() {
    WorldSelectManager::OpenLevelEditor();
}

void MotherBrain_MainMenu::ResumeGIP() {
    PersistentDataManager::instance().LoadGameInProgress();
}

void MotherBrain_MainMenu::OnOpenSettingsDialog() {
    WorldSelectManager::OnOpenSettingsDialog();
}

void MotherBrain_MainMenu::OnShowGameCenter() {
    OnlineButtons::OnShowGameCenter();
}

void MotherBrain_MainMenu::OnUpdate() {
    // Asked again on every update, since the player may become signed in while the menu is open;
    // OnCreate has hidden the button until then.
    OnlineButtons::ShowLeaderboardButtonOnceSignedIn(*m_gameCenterButton);
}
