/*
 * Gives hits their damage factor and their splat. The factor comes from the player's progress, the
 * level's definition and mode, and the kind of tower.
 */
#include "board/projectiles/Hit.h"

#include "board/Board.h"
#include "engine/render/Camera.h"
#include "progress/PersistentDataManager.h"

namespace {
constexpr float kSplatHeight = 0.15f;
constexpr float kSplatTowardsCamera = 0.25f;  // so that the target's own body does not hide it
}  // namespace

float DamageScalar(TowerType towerType) {
    const Board& board = Board::Instance();
    return PersistentDataManager::instance().GetDamageScalar(*board.def, board.Mode(), towerType);
}

void MakeSplat(const Template* splatPrefab, SceneObject& target, Vec3 origin, Quat rotation) {
    if (!splatPrefab) return;
    const Vec3 towardsCamera = Normalized(Board::Instance().view.ActiveCamera().Object().Position() - origin);
    splatPrefab->Instantiate(target, [&](SceneObject& splat) {
        // First z drops by 0.15, then the point moves 0.25 towards the camera; the direction is
        // normalised, so the camera's distance does not matter.
        splat.SetPosition(origin - Vec3{0, 0, kSplatHeight} + towardsCamera * kSplatTowardsCamera);
        splat.SetRotation(rotation);
    });
}
