/*
 * Answers the aiming questions of towers and their shots: what is in reach, which target comes
 * first and which way to turn. For ranges, world vectors are turned into the board's frame and
 * lose their z, so height above the board does not count.
 */
#include "board/towers/Targeting.h"

#include "board/Board.h"
#include "board/doodads/Zi2Obstacle.h"
#include "board/roruze/Zi2Rozed.h"

namespace {

constexpr float kLargeTargetRadius = 0.25f;

Quat WorldToBoard() {
    // For a unit rotation the conjugate is the inverse.
    return glm::conjugate(Board::Instance().gameTilesGroup->Rotation());
}

}  // namespace

float TargetRadius(const SceneObject& target) {
    const auto* obstacle = target.Find<Zi2Obstacle>();
    return obstacle && obstacle->isLarge ? kLargeTargetRadius : kTargetRadius;
}

bool IsGone(const SceneObject* target) {
    return !target || !target->IsActiveInScene() || target->IsDoomed();
}

Vec2 OnBoard(Vec3 worldVector) {
    return Vec2{WorldToBoard() * worldVector};
}

bool IsInRange(Vec3 from, const SceneObject& target, float range) {
    // At range 1 a small target 1.1 away is in reach (0.975), and one 1.2 away is not (1.075).
    return glm::length(OnBoard(target.Position() - from)) - TargetRadius(target) <= range;
}

float DegreesBetween(Vec2 from, Vec2 to) {
    // The cross and dot products grow alike with length, so neither vector has to be normalised.
    return Degrees(std::atan2(from.x * to.y - from.y * to.x, glm::dot(from, to)));
}

float GetVectorFacingInDegrees(Vec3 direction) {
    const float degreesBetween = std::abs(DegreesBetween({1, 0}, Vec2{direction}));
    return direction.y > 0 ? degreesBetween : -degreesBetween;
}

SceneObject* MarkedTargetInRange(Vec3 from, float range) {
    SceneObject* marked = Board::Instance().currentDoodadTarget;
    // IsGone comes first because it also catches a null mark.
    return !IsGone(marked) && IsInRange(from, *marked, range) ? marked : nullptr;
}

Zi2Rozed* EarliestRozedInRange(Vec3 from, float range, bool ignoreIfSlowed) {
    const Quat toBoard = WorldToBoard();
    Zi2Rozed* earliest = nullptr;
    for (Zi2Rozed* rozed : Board::Instance().activeRoruze) {
        // The lowest ID wins, so a rozed that cannot beat the best so far skips the distance test.
        if (earliest && rozed->ID >= earliest->ID) continue;
        if (ignoreIfSlowed && rozed->slowAmount > 0) continue;
        const Vec2 offset{toBoard * (rozed->Object().Position() - from)};
        if (glm::length(offset) - kTargetRadius <= range) earliest = rozed;
    }
    return earliest;
}
