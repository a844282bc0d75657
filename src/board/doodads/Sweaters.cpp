/*
 * Two countdowns on Time2's clock: one drops a toast, the other places a pooled spark, and each
 * restarts from its full interval.
 */
#include "board/doodads/Sweaters.h"

#include "board/Board.h"
#include "board/effects/BoardEffects.h"
#include "board/pickups/Toast.h"
#include "core/services/Time2.h"
#include "engine/animation/Animator.h"

namespace {

constexpr float kRubSeconds = 3;  // before each spark

}  // namespace

void Zi2Sweater::OnUpdate() {
    // Set before the game-over check. With an interval of 5 seconds, it is true once less than 3
    // are left.
    Get<Animator>().SetBool("Rubbing", m_timeRemainingUntilSpawn < kRubSeconds);
    if (Board::Instance().gameOver) return;
    m_timeRemainingUntilSpawn -= Time2::deltaTime();
    if (m_timeRemainingUntilSpawn > 0) return;
    m_timeRemainingUntilSpawn = m_spawnInterval;
    Toast::Drop(*m_sparkToastPrefab, Object().Parent()->Position());
}

void Sweater::OnUpdate() {
    secondsUntilNextRub -= Time2::deltaTime();
    if (secondsUntilNextRub > 0) return;
    secondsUntilNextRub = secondsBetweenRubs;
    PlacePooledEffect(*Board::Instance().assets.sparkPrefab, Object().Position());
}
