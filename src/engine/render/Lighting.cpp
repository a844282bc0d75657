/*
 * Lights one vertex on the processor: ambient and direct light scale its colour, rim and highlight
 * are added, and glow then blends back to the plain colour.
 */
#include "engine/render/Lighting.h"

namespace engine {
namespace {

constexpr float kHighlightTightness = 14;
constexpr float kHighlightStrength = 0.45f;

Vec3 Channels(Color color) {
    return {color.r, color.g, color.b};
}

}  // namespace

Color Lighting::Shade(const MeshVertex& vertex, Vec3 towardsEye) const {
    // Clamped at 0, so a surface turned away gets no light instead of negative light.
    const auto facing = [&](Vec3 direction) { return std::max(glm::dot(vertex.normal, direction), 0.f); };
    const Vec3 ambient =
        glm::mix(Channels(groundAmbient), Channels(skyAmbient), 0.5f + 0.5f * glm::dot(vertex.normal, up));
    const float highlight = std::pow(facing(Normalized(towardsLight + towardsEye)), kHighlightTightness);
    // Cubed below, which keeps the rim narrow: an edge of 0.5 leaves 0.125 of it.
    const float edge = 1 - facing(towardsEye);

    const Vec3 lit = Channels(vertex.color) * (ambient + Channels(light) * facing(towardsLight)) +
                     Channels(rim) * (edge * edge * edge) + kHighlightStrength * vertex.shine * highlight;
    const Vec3 shaded = glm::mix(lit, Channels(vertex.color), vertex.glow);
    return {shaded.x, shaded.y, shaded.z, vertex.color.a};
}

}  // namespace engine
