#include "engine/render/BlobShadow.h"

#include "engine/render/RenderQueue.h"

namespace engine {
namespace {

constexpr int kSortingOrder = -100;  // under every other blended thing
constexpr float kSoftReach = 1.4f;   // the soft disc's full radius over the radius where it is half as dark
constexpr float kBodyHeight = 0.7f;  // in radii: where the bulk that casts the shadow is taken to be
constexpr float kSlant = 0.4f;       // a true slant would part a flying thing from its shadow
constexpr float kFadeWithHeight = 1.5f;

}  // namespace

void BlobShadow::Submit(RenderQueue& queue) {
    const View& view = queue.view();
    const Lighting& lighting = view.LightingOf(Object().Layer());
    const Mat4 transform = queue.TransformOf(*this);
    const float size = radius * glm::length(Vec3(transform[0]));
    const Vec3 position = transform * Vec4(offset, 1);
    const auto alongGround = [&](Vec3 vector) { return vector - lighting.up * glm::dot(vector, lighting.up); };

    const float height = std::max(glm::dot(position, lighting.up), 0.f);
    const Vec3 centre = alongGround(position - lighting.towardsLight * (kSlant * (height + kBodyHeight * size))) +
                        lighting.up * view.shadowLift;
    const Vec3 right = Normalized(alongGround(view.Right())) * size * kSoftReach;
    const float alpha = view.shadowColor.a * strength / (1 + kFadeWithHeight * height);
    queue.Blended(centre, kSortingOrder)
        .AddQuad({.sprite = GetStockSprite(StockSprite::SoftDisc)},
                 QuadAround(centre, right, glm::cross(right, lighting.up)), view.shadowColor.WithAlpha(alpha));
}

}  // namespace engine
