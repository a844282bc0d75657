#pragma once

// The moving scenery of the menus. It runs on the engine's time, whatever the game clock does.

#include "engine/Prelude.h"

/// Swings and swells a layer of clouds on a sine.
class CloudBackgroundMovement final : public Component {
public:
    Handle<SceneObject> m_cloudForeground;
    float m_oscillateOverTime = 2;  // seconds for a quarter of a swing
    Vec3 m_oscillateTranslate{0};   // either way from the origin
    Vec3 m_rotateEveryFrame{0};     // degrees
    Vec3 m_oscillateScale{1};       // either way from 1
    float m_90DegreeToRad = 1.5707964f;

private:
    void OnUpdate() override;
};

/// Turns steadily about its own vertical axis.
class SkyCamera final : public Component {
public:
    float rotSpeed = 0;  // degrees a second

private:
    void OnUpdate() override { Object().Rotate({0, rotSpeed * FrameTime(), 0}); }
};

/// Follows a part of another layer's sideways movement.
class ParallaxAnchor final : public Component {
public:
    Handle<SceneObject> topLayerObject;
    float scrollSpeedPercentage = 0;  // 1 keeps up with it

private:
    void OnStart() override;
    void OnUpdate() override;

    float topLayerObjectStartingX = 0;
    float startingX = 0;
};
