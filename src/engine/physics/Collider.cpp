/*
 * Holds a shape in its object's local space and works out its world volume at each call, so the
 * result follows the object. Enabling puts the collider on the shared `Physics` list of its layer,
 * and disabling takes it off through `Leave`. The setters return the collider itself, so calls can
 * be chained.
 */
#include "engine/physics/Collider.h"

#include "engine/Shared.h"
#include "engine/physics/Physics.h"

namespace engine {

Collider& Collider::AsSphere(float sphereRadius, Vec3 localCenter) {
    shape = Shape::Sphere;
    radius = sphereRadius;
    center = localCenter;
    return *this;
}

Collider& Collider::AsBox(Vec3 boxSize, Vec3 localCenter) {
    shape = Shape::Box;
    size = boxSize;
    center = localCenter;
    return *this;
}

Collider& Collider::TriggerOn(LayerMask layers) {
    m_triggerMask = layers;
    return *this;
}

Volume Collider::WorldVolume() const {
    const Mat4& world = Object().WorldMatrix();
    const glm::mat3 axes{world};
    Volume volume;
    volume.center = axes * center + Vec3{world[3]};
    if (shape == Shape::Sphere) {
        // The largest axis scale counts: a radius of 0.5 under scales 1, 2 and 1 becomes 1.
        const float scaleSquared =
            std::max({glm::dot(axes[0], axes[0]), glm::dot(axes[1], axes[1]), glm::dot(axes[2], axes[2])});
        volume.radius = radius * std::sqrt(scaleSquared);
        return volume;
    }
    volume.isBox = true;
    for (int axis = 0; axis < 3; ++axis) {
        const float scale = glm::length(axes[axis]);
        // An axis scaled to 0 keeps its unit default, as dividing by its length would give NaN.
        if (scale > 0) volume.axes[axis] = axes[axis] / scale;
        volume.halfSize[axis] = size[axis] * scale / 2;
    }
    volume.radius = glm::length(volume.halfSize);
    return volume;
}

void Collider::OnEnable() {
    // Kept so that `Leave` searches this same list even if the object changes layer while enabled.
    m_layer = Object().Layer();
    m_sweptFrame = kNever;  // the way from wherever it was before touches nothing
    std::vector<Collider*>& layer = Shared<Physics>().m_layers[m_layer];
    m_place = layer.size();
    layer.push_back(this);
}

void Collider::OnDisable() {
    m_touching.clear();
    Shared<Physics>().Leave(*this);
}

}  // namespace engine
