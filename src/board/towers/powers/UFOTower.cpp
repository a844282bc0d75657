/*
 * Summons the giant at the tower's own height, and each frame sets the animator, the meshes and
 * the dial from the brain's flags.
 */
#include "board/towers/powers/UFOTower.h"

#include "board/towers/TowerBrain.h"
#include "engine/animation/Animator.h"

void UFOTower::OnActivate() {
    Poof();
    Summon(*UFOPrefab, 0);
}

void UFOTower::OnUpdate() {
    const auto& brain = Get<TowerBrain>();
    const bool isReady = brain.activateIsReady;
    myUFOAnimatorController->SetBool("isActive", brain.isActive);
    myUFOAnimatorController->SetBool("isFullyCharged", isReady);
    // Both saucers are hidden while active, but the base still shows one of its colours.
    UFOMesh_Red->SetActive(!isReady && !brain.isActive);
    UFOMesh_Green->SetActive(isReady && !brain.isActive);
    UFOBaseMesh_Red->SetActive(!isReady);
    UFOBaseMesh_Green->SetActive(isReady);
    dial.Show(brain);
}
