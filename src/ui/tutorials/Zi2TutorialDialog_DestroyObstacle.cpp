/*
 * Shows how marking a rock turns a blaster to it and unmarking turns the blaster back. Each round
 * is two taps with a shot after each, and TapRock and Fire share the one hand and the one blaster.
 * A round ends with the blaster at its starting angle, so the next begins without a jump.
 */
#include "ui/tutorials/Zi2TutorialDialog_DestroyObstacle.h"

#include "core/sound/SoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/widgets/RectTransform.h"
#include "level/Zi2GameManager.h"

namespace {

// Seconds.
constexpr float kBeat = 0.1f;
constexpr float kPauseBeforeShot = 0.3f;
constexpr float kPauseAfterShot = 0.2f;

}  // namespace

void Zi2TutorialDialog_DestroyObstacle::OnEnable() {
    Aim(0);
    // A run cut off midway may have left a shot or the mark showing, so all are hidden before a
    // new one starts.
    m_laserToRock.shot->SetActive(false);
    m_laserToRozed.shot->SetActive(false);
    m_obstacleTargetedEffect->SetActive(false);
    Zi2GameManager::Instance().controls.PauseGame();
    StartTask(Demonstrate());
}

Task Zi2TutorialDialog_DestroyObstacle::Demonstrate() {
    while (true) {
        co_await TapRock(true);
        co_await Fire(m_laserToRock);
        co_await TapRock(false);
        co_await Fire(m_laserToRozed);
    }
}

Task Zi2TutorialDialog_DestroyObstacle::TapRock(bool marks) {
    RestHand();
    co_await MoveHand(m_tutorialHandAwayLocation, m_tutorialHandObstacleLocation, m_tutorialHandMoveDuration);
    SetHandPressed(true);
    co_await Seconds(kBeat);

    m_obstacleTargetedEffect->SetActive(marks);
    SetHandPressed(false);
    co_await Seconds(kBeat);

    const std::function<void(float)> leaveAndTurn = [this, marks](float t) {
        PlaceHand(*m_tutorialHandObstacleLocation, *m_tutorialHandAwayLocation, t);
        // The turn runs backwards when unmarking. A quarter of the way through, marking gives
        // Aim(0.25) and unmarking Aim(0.75), which are 70 and 110 degrees with the default angles.
        Aim(marks ? t : 1 - t);
    };
    co_await Over(m_tutorialHandMoveDuration, leaveAndTurn);
    co_await Seconds(kPauseBeforeShot);
}

Task Zi2TutorialDialog_DestroyObstacle::Fire(Laser laser) {
    SoundManager::PlayWorldSound(m_fireSound);
    m_blasterAnimator->SetTrigger("Fire");
    if (m_muzzleFlashPrefab) m_muzzleFlashPrefab->Instantiate(*m_muzzleFlashAttachPoint);

    // The reference stays valid across the waits because laser is a by-value parameter, kept in
    // the coroutine's frame.
    const std::function<void(float)> fly = [&laser](float t) {
        laser.shot->SetLocalPosition(Lerp(laser.posA->LocalPosition(), laser.posB->LocalPosition(), t));
    };
    // Puts the shot at its start before it is shown; otherwise it would appear where its last
    // flight ended.
    fly(0);
    laser.shot->SetActive(true);
    co_await Over(m_laserToTargetDuration, fly);

    m_impactPrefab->Instantiate(*laser.posB);
    laser.shot->SetActive(false);
    co_await Seconds(kPauseAfterShot);
}

void Zi2TutorialDialog_DestroyObstacle::Aim(float t) const {
    m_blasterPivot->SetLocalEuler({0, Lerp(m_ghostTargetRotation, m_rockTargetRotation, t), 0});
}
