#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/Prelude.h"
#include "engine/render/Mesh.h"

namespace engine {
class Camera;
class MeshRenderer;
}  // namespace engine

/// Lets a large obstacle fade while it stands between the camera and a rozed, so that no rozed is ever hidden behind
/// it. While none walks behind it, it stays solid, even where it covers a road.
class SeeThrough final : public Component {
public:
    Handle<MeshRenderer> m_model;
    float m_alphaOverRozed = 0.3f;
    float m_fadeSpeed = 3;       // alpha per second
    float m_rozedMiddle = 0.1f;  // board units above the ground

    /// Whether the model covers that point as the camera sees it, and stands nearer than it.
    bool Hides(Vec3 world) const;
    /// 1 while it hides nothing.
    float Alpha() const;

private:
    /// The part of the screen that the model covers in this frame, and how far from the camera it stands.
    struct Cover {
        const Camera* camera = nullptr;
        const SeeThrough* owner = nullptr;
        float depth = 0;
        Vec2 low{std::numeric_limits<float>::max()};
        Vec2 high{std::numeric_limits<float>::lowest()};
        /// The model's convex outline on the screen, anticlockwise; found only once a point falls in the rectangle,
        /// since a rounded crown leaves the rectangle's corners bare.
        mutable std::vector<Vec2> outline{};

        bool Hides(Vec3 world) const;
    };

    void OnUpdate() override;
    float WantedAlpha();
    Cover SeenCover() const;
    std::vector<Vec2> SeenOutline(const Camera& camera) const;

    mutable std::optional<Mesh::Bounds> m_bounds;  // of the shared mesh, which never changes
};
