#pragma once

#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"

namespace engine {

/// Each particle takes a value of its own between the two.
struct Spread {
    float min = 0;
    float max = min;
};

/// Lengths and directions are in the emitter's local space.
struct ParticleStyle {
    int count = 8;
    bool loops = false;  // a steady stream of `count` living particles, in place of one burst
    float delay = 0;     // seconds
    Spread lifetime{0.4f, 0.6f};

    SpritePtr sprite{};  // drawn facing the camera; a soft disc when there is neither this nor a mesh
    MeshPtr mesh{};      // drawn lit and opaque in place of a sprite, scaled by the size, tumbling
    int sortingOrder = 0;

    Vec3 direction{0, 0, -1};
    Spread angle{0, 180};  // degrees off `direction`: {0, 20} is a jet, {90} a ring
    Spread startRadius{0};
    Spread speed{0.3f, 0.6f};
    float drag = 0;  // a second; 5 all but stops a particle in half a second
    Vec3 gravity{0};
    Spread spin{0};  // degrees a second, either way

    Spread size{0.04f, 0.06f};
    float growTime = 0;  // the part of its life in which it swells from nothing
    float endScale = 1;
    std::vector<Color> colors{kWhite};  // each particle takes one
    float fadeTime = 0.4f;              // the last part of its life, in which a sprite fades and a mesh shrinks
};

/// Plays when it is enabled, on the engine's time. A particle's place is a formula of its age, so nothing is
/// simulated between drawn frames and the game's random source is left alone. Particles move with their emitter.
class ParticleEmitter final : public Drawable {
public:
    ParticleStyle style;

    /// Starts afresh.
    void Play();
    /// Seconds until the last particle of a burst has gone.
    float Duration() const { return style.delay + style.lifetime.max; }

    void Submit(RenderQueue& queue) override;

private:
    void OnEnable() override;

    double m_startTime = 0;
    int m_seed = 0;
};

}  // namespace engine
