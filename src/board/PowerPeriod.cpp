/*
 * Runs the countdown of a power tower's effect and clears up after it. Start sets the type and the
 * time, Update ends the period when the time is used up, and Abandon ends it without the giant's
 * farewell or the broadcast to the tiles. Both ways out go through SetPowerTowerIsActive, which
 * keeps the whirlwind's sound in step.
 */
#include "board/PowerPeriod.h"

#include "board/Board.h"
#include "board/BoardMessages.h"
#include "board/effects/BoardEffects.h"
#include "core/services/Time2.h"
#include "core/sound/SoundManager.h"

namespace {

constexpr float kPoofScale = 1.5f;
constexpr float kPoofHeight = 0.65f;

}  // namespace

void PowerPeriod::Start(TowerType type, float seconds) {
    maxActiveTime = seconds;
    activeTimeRemaining = seconds;
    activePowerTowerType = type;
    SetPowerTowerIsActive(true);
}

void PowerPeriod::Update() {
    if (!_powerTowerIsActive) return;
    activeTimeRemaining -= Time2::deltaTime();
    if (activeTimeRemaining > 0) return;

    // The flag is cleared before the broadcast, so tiles that answer it find the period over.
    OnDeactivatePowerTower();
    SetPowerTowerIsActive(false);
    m_board.gameTilesGroup->Broadcast(kDeactivateAllPowerTowers);
}

void PowerPeriod::Abandon() {
    if (_powerTowerIsActive) SetPowerTowerIsActive(false);
}

SceneObject& PowerPeriod::ShowGiantPoof(Vec3 groundPosition, Vec3 scale) const {
    return PlacePoof(*m_board.assets.poofWhitePrefab, groundPosition, scale * kPoofScale, kPoofHeight);
}

void PowerPeriod::SetPowerTowerIsActive(bool isActive) {
    _powerTowerIsActive = isActive;
    // Runs tests the flag just set as well as the type, so Start must store the type first.
    if (Runs(TowerType::Whirlwind)) {
        SoundManager::instance().WhirlwindOn();
    } else {
        SoundManager::instance().WhirlwindOff();
    }
}

void PowerPeriod::OnDeactivatePowerTower() {
    if (mySpider) {
        // The passengers are told and the position is read while the giant still exists.
        mySpider->Broadcast(kOnDropPassengers);
        ShowGiantPoof(mySpider->Position());
        SoundManager::PlayWorldSound(m_board.assets.m_ufoPoofOutSound);
        mySpider->Destroy();
        mySpider = nullptr;
    }
    if (activePowerTowerType == TowerType::Oil) m_board.gameTilesGroup->Broadcast(kHideOilSprite);
}
