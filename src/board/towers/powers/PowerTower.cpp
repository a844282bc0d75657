/*
 * Answers kOnActivate for power towers: OnCreate listens, and the handler plays the sound before
 * it calls the subclass's OnActivate, so a subclass supplies only its own effects.
 */
#include "board/towers/powers/PowerTower.h"

#include "board/Board.h"
#include "board/BoardMessages.h"
#include "board/effects/BoardEffects.h"
#include "board/towers/TowerBrain.h"
#include "core/sound/SoundManager.h"

namespace {
constexpr float kSpiderDropHeight = 0.1f;
}  // namespace

void PowerTower::OnCreate() {
    Listen(kOnActivate, [this] {
        SoundManager::PlayWorldSound(activationSound);
        OnActivate();
    });
}

void PowerTower::Poof() const {
    Board::Instance().power.ShowGiantPoof(Object().Position(), Object().LocalScale()).SetParent(Object(), true);
}

void PowerTower::Summon(const Template& giantPrefab, float height) const {
    // The UFO is kept in mySpider too. The sky is towards -z, so height is subtracted.
    Board::Instance().power.mySpider = PlaceEffect(giantPrefab, Object().Position() - Vec3{0, 0, height});
}

void SpiderTower::OnActivate() {
    Poof();
    Summon(*SpiderPrefab, kSpiderDropHeight);
}

void OilTower::OnActivate() {
    Board::Instance().gameTilesGroup->Broadcast(kShowOilSprite);
}
