/*
 * Adds an attack animation and effects at both ends of its life to the hunting giant, and destroys
 * it once the game is over.
 */
#include "board/giants/Zi2GiantUFO.h"

#include "board/Board.h"
#include "board/effects/BoardEffects.h"
#include "engine/animation/Animator.h"

void Zi2GiantUFO::OnStart() {
    HuntingGiant::OnStart();
    if (myUFOAnimatorController) myUFOAnimatorController->SetBool("isOnTheAttack", true);
    m_poofInPrefab->Instantiate(Object());
}

void Zi2GiantUFO::OnUpdate() {
    if (Board::Instance().gameOver) return Object().Destroy();
    HuntingGiant::OnUpdate();
}

void Zi2GiantUFO::OnDestroy() {
    // Without a living parent the surroundings are going too, so no new effect is placed there.
    const bool isLevelEnding = !Object().Parent() || Object().Parent()->IsDoomed();
    if (!isLevelEnding) PlaceEffect(*m_poofOutPrefab, Object().Position());
}
