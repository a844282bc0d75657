#pragma once

#include "engine/Prelude.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

/// Shows how much of the running power period is left.
class SuperTowerTimer final : public Component {
public:
    Handle<Animator> animator;  // answers the flag "PowerTowerActivated"
    Handle<Image> progressBarImage;

private:
    void OnUpdate() override;
};

/// Slides the timer down into view for the length of a power period.
class Zi2SuperTowerTimerBar final : public Component {
public:
    Handle<SceneObject> movingAnchor;
    float shownHeight = 0;
    float hiddenHeight = 0;
    float speedPerSecond = 0;

private:
    void OnUpdate() override;
};
