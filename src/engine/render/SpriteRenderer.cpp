/*
 * Submits one tinted quad, spanned by the object's transformed x and y axes, and nothing when the
 * colour is fully transparent.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/RenderQueue.h"

namespace engine {

void SpriteRenderer::Submit(RenderQueue& queue) {
    if (color.a <= 0) return;
    const Mat4 transform = queue.TransformOf(*this);
    Vec3 right = transform[0];
    Vec3 up = transform[1];
    if (billboard) {
        // The camera's rotation replaces the object's, except for the turn about z; the axis
        // lengths carry over the scale.
        const Quat facing = queue.view().rotation * AngleAxis(Degrees(std::atan2(right.y, right.x)), {0, 0, 1});
        right = facing * Vec3(glm::length(right), 0, 0);
        up = facing * Vec3(0, glm::length(up), 0);
    }
    const Vec3 centre = transform[3];
    queue.Blended(centre, sortingOrder)
        .AddQuad({.sprite = sprite}, QuadAround(centre, right * size.x / 2.f, up * size.y / 2.f), color);
}

}  // namespace engine
