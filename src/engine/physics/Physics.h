#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

struct RayHit {
    Collider* collider;
    float distance;
    Vec3 point;
};

/// Queries over the enabled colliders. Nothing is pushed or bounces: the game only asks what touches what.
class Physics {
public:
    /// The nearest collider along the ray.
    static std::optional<RayHit> Raycast(const Ray& ray, LayerMask layers);
    /// By layer, and within one in the order in which they were enabled. Handles, as hitting one may destroy another.
    static std::vector<Handle<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers);

    /// What loose things such as sparks fall along, in units per second squared.
    static Vec3 Gravity();
    static void SetGravity(Vec3 gravity);

    /// Sends kTriggerContact for all that each trigger touched on its way since the last frame, the earliest first.
    void ReportContacts();

private:
    friend class Collider;

    /// A collider and the way that it came this frame.
    struct Moving {
        Collider* collider;
        Volume volume;
        Vec3 step;
        Vec2 low;  // the bounds of the whole way across x and y, for turning most pairs away cheaply
        Vec2 high;
    };
    struct Touch {
        Collider* other;
        float when;
    };

    template <class Visitor>
    void ForEachIn(LayerMask layers, Visitor visit) const;
    static Moving Sweep(Collider& collider);
    void ReportContactsOf(const Moving& trigger);

    /// Takes it off its layer's list, leaving an empty place. The places are closed up once they are half of the list,
    /// so that neither costs more as there are more colliders, and the others keep their order.
    void Leave(Collider& collider);

    std::array<std::vector<Collider*>, 32> m_layers;
    std::array<std::size_t, 32> m_emptyPlaces{};
    Vec3 m_gravity{0, 0, 9.8f};

    // Kept between frames for their memory.
    std::vector<Moving> m_triggers;
    std::vector<Moving> m_targets;
    std::vector<Touch> m_touches;
};

}  // namespace engine
