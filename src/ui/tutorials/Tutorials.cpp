/*
 * Compares the running level's ID with fixed lists and shows the dialogs and hints that go with
 * it. World 1 and world 7 are handled apart, each doing nothing once that world's prestige count
 * is above zero.
 */
#include "ui/tutorials/Tutorials.h"

#include "level/Zi2GameManager.h"
#include "progress/PersistentDataManager.h"

namespace {

constexpr int kFirstLevelId = Tutorials::kLevelIds[0];
constexpr int kMazeLevelId = Tutorials::kLevelIds[1];
constexpr int kUpgradeLevelId = Tutorials::kLevelIds[2];
constexpr int kTargetLevelId = Tutorials::kLevelIds[3];

constexpr int kHeartBombWorld = 7;
constexpr std::array kHeartBombLevelIds{121, 122};

}  // namespace

void Tutorials::ShowTutorialStuff() const {
    ShowWorld1Tutorials();
    ShowWorld7Tutorials();
}

void Tutorials::ShowWorld1Tutorials() const {
    const Zi2GameManager& game = Zi2GameManager::Instance();
    if (game.board.Mode().IsAnyMastery() || PersistentDataManager::instance().GetPrestigeCount(1) > 0) return;

    const int id = game.def().levelID;
    if (id == kFirstLevelId || id == kMazeLevelId) SetShown(game.gcm.m_tutorial_howToBuild, true);
    if (id == kUpgradeLevelId) SetShown(game.gcm.m_tutorial_howToUpgrade, true);
    if (id == kTargetLevelId) SetShown(game.gcm.m_tutorial_howToTarget, true);
    // Each hint pairs with the ID at its own index, so level 23 shows m_hints[2] and hides the
    // others. The dialogs above are only ever switched on here.
    for (size_t i = 0; i < m_hints.size(); ++i) {
        SetShown(m_hints[i].worldstuff, id == kLevelIds[i]);
        m_hints[i].overlayStuff.SetShown(id == kLevelIds[i]);
    }
    if (id == kFirstLevelId) {
        // With the time controls hidden the player has no play button to press, so the level is
        // set going here.
        game.controls.UnpauseGame();
        m_timeControls.SetShown(false);
    }
}

void Tutorials::ShowWorld7Tutorials() {
    if (PersistentDataManager::instance().GetPrestigeCount(kHeartBombWorld) > 0) return;
    const Zi2GameManager& game = Zi2GameManager::Instance();
    // Shown on levels 121 and 122, hidden on any other.
    SetShown(game.gcm.m_tutorial_heartBomb,
             std::count(kHeartBombLevelIds.begin(), kHeartBombLevelIds.end(), game.def().levelID) > 0);
}
