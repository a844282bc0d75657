#pragma once

// Small decorations that run on the engine's time, so they keep moving while the game is paused.

#include <vector>

#include "engine/Prelude.h"

namespace engine {
class Image;
}

/// Turns about its own axes, in degrees a second.
class Spinner final : public Component {
public:
    float spinSpeedX = 0;
    float spinSpeedY = 0;
    float spinSpeedZ = 0;

private:
    void OnUpdate() override { Object().Rotate(Vec3{spinSpeedX, spinSpeedY, spinSpeedZ} * FrameTime()); }
};

/// Swings along its parent's y axis.
class Bobber final : public Component {
public:
    float bobSpeed = 0;  // radians a second
    float bobRange = 0;
    float bobCycleOffset = 0;  // radians

private:
    void OnStart() override;
    void OnUpdate() override;

    Vec3 initialPosition{0};
    float theta = 0;
};

/// Swings its scale around 1.
class Pulsate final : public Component {
public:
    float pulseSpeed = 0;  // radians a second
    float pulseRange = 0;

private:
    void OnUpdate() override;

    float currentTheta = 0;
};

class PulsateAlpha final : public Component {
public:
    Handle<Image> m_imageToPulsate;
    float m_pulseSpeed = 0;  // radians a second
    float m_minAlpha = 0;
    float m_maxAlpha = 1;

private:
    void OnUpdate() override;

    float currentTheta = 0;
};

/// Shows its frames in turn, beginning with the second.
class HackyFlipbboardAnimator final : public Component {
public:
    std::vector<Handle<SceneObject>> m_frames;
    float m_frameDelay = 0.1f;  // seconds

private:
    void OnStart() override { HideFrames(); }
    void OnUpdate() override;

    void HideFrames();

    std::size_t m_currentFrame = 0;
    float m_currentFrameTimer = 0;
};

/// Stays unturned whatever its parent does.
class RemoveWorldRotation final : public Component {
private:
    void OnCreate() override { Straighten(); }
    void OnUpdate() override { Straighten(); }
    void OnLateUpdate() override { Straighten(); }

    void Straighten() { Object().SetRotation(kNoRotation); }
};
