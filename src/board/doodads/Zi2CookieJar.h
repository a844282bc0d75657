#pragma once

#include <vector>

#include "engine/Prelude.h"
#include "engine/animation/Curve.h"

namespace engine {
class Text;
}

/// Shows the jar's hit points as cookies, and bursts and bounces when one is stolen.
class Zi2CookieJar final : public Component {
public:
    void SetHP(int newHP, bool isFromResume);
    bool isBouncing() const { return m_bounce.IsRunning(); }

    Handle<Text> m_healthDisplay;  // may be empty
    std::vector<Handle<SceneObject>> m_cookies;
    const Template* m_cookieExplosionPrefab = nullptr;
    Handle<SceneObject> m_bounceRoot;
    float bounceAmplitude = 0.18f;
    float bounceDuration = 1;  // seconds
    Curve bounceCurve;

private:
    void OnCreate() override;

    void HandleCookieJarHealthChanged(int newHP) { SetHP(newHP, false); }
    Task Bounce();

    RunningTask m_bounce;
};
