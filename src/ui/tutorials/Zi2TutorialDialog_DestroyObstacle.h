#pragma once

#include "core/sound/SoundClip.h"
#include "ui/tutorials/TutorialDemonstration.h"

namespace engine {
class Animator;
}

/// The hand marks a rock and a blaster turns to shoot it; the hand unmarks it and the blaster goes back to a rozed.
class Zi2TutorialDialog_DestroyObstacle final : public TutorialDemonstration {
public:
    /// A shot, and the two points between which it flies. All three have one parent.
    struct Laser {
        Handle<SceneObject> shot;
        Handle<SceneObject> posA;
        Handle<SceneObject> posB;
    };

    Handle<RectTransform> m_tutorialHandObstacleLocation;
    float m_tutorialHandMoveDuration = 2;  // seconds
    Handle<SceneObject> m_obstacleTargetedEffect;

    Handle<SceneObject> m_blasterPivot;
    float m_ghostTargetRotation = 50;  // degrees
    float m_rockTargetRotation = 130;
    Handle<Animator> m_blasterAnimator;
    SoundClip m_fireSound = nullptr;
    Handle<SceneObject> m_muzzleFlashAttachPoint;
    const Template* m_muzzleFlashPrefab = nullptr;  // optional
    const Template* m_impactPrefab = nullptr;

    Laser m_laserToRock;
    Laser m_laserToRozed;
    float m_laserToTargetDuration = 0.3f;  // seconds

private:
    void OnEnable() override;

    Task Demonstrate();
    Task TapRock(bool marks);
    Task Fire(Laser laser);
    /// From the rozed at 0 to the rock at 1.
    void Aim(float t) const;
};
