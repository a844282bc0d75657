#pragma once

#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/physics/Volume.h"
#include "engine/scene/Component.h"

namespace engine {

class Collider;

using LayerMask = uint32_t;
inline constexpr LayerMask kAllLayers = ~0u;
constexpr LayerMask MaskOf(int layer) {
    return 1u << layer;
}

struct Contact {
    Collider& other;
    bool entered;  // false while the two stay in touch
};

/// Sent to both objects, once a frame for as long as a trigger touches another collider.
inline constexpr Message<Contact> kTriggerContact{"TriggerContact"};

/// A sphere or a box on its object's layer, which is read when the collider is enabled.
class Collider final : public Component {
public:
    enum class Shape { Sphere, Box };

    Shape shape = Shape::Sphere;
    Vec3 center{0};
    float radius = 0.5f;
    Vec3 size{1};

    Collider& AsSphere(float sphereRadius, Vec3 localCenter = Vec3{0});
    Collider& AsBox(Vec3 boxSize, Vec3 localCenter = Vec3{0});
    /// Makes it a trigger, which reports its contacts with the colliders of these layers.
    Collider& TriggerOn(LayerMask layers);

    Volume WorldVolume() const;

private:
    friend class Physics;
    static constexpr int64_t kNever = -2;

    void OnEnable() override;
    void OnDisable() override;

    LayerMask m_triggerMask = 0;
    int m_layer = 0;
    std::size_t m_place = 0;  // in the list of its layer
    Vec3 m_sweptCenter{0};    // where the contact search of m_sweptFrame found it
    int64_t m_sweptFrame = kNever;
    std::vector<Handle<Collider>> m_touching;
};

}  // namespace engine
