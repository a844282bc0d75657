#pragma once

#include "board/towers/powers/ChargeDial.h"
#include "board/towers/powers/PowerTower.h"

namespace engine {
class Animator;
}

/// Summons the giant UFO. Its own saucer is red while it charges, green when it is ready, and away while it is active.
class UFOTower final : public PowerTower {
public:
    const Template* UFOPrefab = nullptr;
    Handle<Animator> myUFOAnimatorController;
    ChargeDial dial;
    Handle<SceneObject> UFOMesh_Red;
    Handle<SceneObject> UFOMesh_Green;
    Handle<SceneObject> UFOBaseMesh_Red;
    Handle<SceneObject> UFOBaseMesh_Green;

private:
    void OnActivate() override;
    void OnUpdate() override;
};
