#pragma once

// Small components that no scene of the game carries at present.

#include "engine/Prelude.h"

namespace engine {
class AudioSource;
class Camera;
}  // namespace engine

enum class CookiePowerType { SuperStun, LifeSap, Battery };

/// Goes away when the player has its price in cookies. It spends none, and no power runs.
class CookiePowerButton final : public Component {
public:
    void ActivatePower() const;

    int costInCookies = 0;
};

/// Pins its object to an edge of the view of an orthographic camera at the origin.
class MoveToScreenEdge final : public Component {
public:
    /// The first edge that is set counts, in the order right, left, top, bottom.
    void MoveIt() const;

    Handle<Camera> gameCamera;  // the scene's first, unless set
    bool leftEdge = false;
    bool rightEdge = false;
    bool topEdge = false;
    bool bottomEdge = false;

private:
    void OnStart() override;
    void OnUpdate() override { MoveIt(); }
};

/// Mutes a looping sound while effects are off or the game is paused.
class LoopingSoundMonitor final : public Component {
public:
    Handle<AudioSource> myAudioSource;

private:
    void OnCreate() override { OnUpdate(); }
    void OnUpdate() override;
};

/// A bar that only shows itself for a while.
class HealthBar final : public Component {
public:
    /// A door's stays up.
    void Show(bool isTheDoor);

    float secondsToStayVisible = 0;

private:
    void OnUpdate() override;

    float visibleSecondsLeft = 0;
};
