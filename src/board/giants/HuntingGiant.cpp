/*
 * Steers a giant frame by frame. OnUpdate first settles the target, then lets Chase or Circle
 * change direction and speed, and moves the object last with the values of that same frame.
 * Reaching a target locks the giant onto it, and the end of the lock sends it back to
 * GetBestTarget.
 */
#include "board/giants/HuntingGiant.h"

#include "board/Board.h"
#include "board/giants/RozedTargetComparers.h"
#include "board/roruze/Zi2Rozed.h"
#include "board/towers/Targeting.h"
#include "core/services/Time2.h"

namespace {
constexpr float kOnTarget = 0.01f;
constexpr float kCirclingTurnShare = 0.35f;
constexpr float kCirclingSpeedShare = 0.5f;
}  // namespace

void HuntingGiant::OnUpdate() {
    const float seconds = Time2::deltaTime();
    if (currentlyLockedOnTarget) currentTargetLockTime -= seconds;
    // If the same rozed wins again, the lock stays spent and the choice is repeated on the next
    // frame.
    if (!currentTarget || (currentlyLockedOnTarget && currentTargetLockTime <= 0)) GetBestTarget();

    if (currentTarget) {
        Chase(seconds);
    } else {
        Circle(seconds);
    }
    Vec3 position = Object().Position() + m_currentDirection * (currentSpeed * seconds);
    // Height returns to 0 apart from the steering: at a top speed of 2, a frame of 0.1 s takes z
    // from 0.5 to 0.3.
    position.z = MoveTowards({0, 0, position.z}, Vec3{0}, m_maxSpeed * seconds).z;
    Object().SetPosition(position);
}

void HuntingGiant::GetBestTarget() {
    // ChoosePrey dereferences the result of min_element, which is the end of an empty list.
    if (Board::Instance().activeRoruze.empty()) return;
    Zi2Rozed& best = ChoosePrey();
    if (&best == currentTarget) return;
    currentTarget = best;
    currentlyLockedOnTarget = false;
}

Zi2Rozed& HuntingGiant::ChoosePrey() {
    const auto& roruze = Board::Instance().activeRoruze;
    return **std::min_element(roruze.begin(), roruze.end(), [](const Zi2Rozed* a, const Zi2Rozed* b) {
        return UFORozedTargetComparer::Compare(*a, *b) < 0;
    });
}

void HuntingGiant::Chase(float seconds) {
    const Vec2 toTarget{currentTarget->Object().Position() - Object().Position()};
    if (glm::length(toTarget) > kOnTarget) {
        const float maxTurn = m_maxTurnRate * seconds;
        Turn(std::clamp(DegreesBetween(Vec2{m_currentDirection}, toTarget), -maxTurn, maxTurn));
    } else {
        currentlyLockedOnTarget = true;
        // Refilled on each frame spent this close, so the lock runs down once the giant is further
        // away.
        currentTargetLockTime = m_maxTargetLockTime;
    }
    currentSpeed = std::min(m_maxSpeed, currentSpeed + m_acceleration * seconds);
}

void HuntingGiant::Circle(float seconds) {
    Turn(m_maxTurnRate * kCirclingTurnShare * seconds);
    const float maxChange = m_acceleration * seconds;
    // Nears the circling speed from either side: with a top speed of 2 and a change of 0.1, 2
    // becomes 1.9.
    currentSpeed += std::clamp(m_maxSpeed * kCirclingSpeedShare - currentSpeed, -maxChange, maxChange);
}

void HuntingGiant::Turn(float degrees) {
    m_currentDirection = Normalized(AngleAxis(degrees, {0, 0, 1}) * m_currentDirection);
}
