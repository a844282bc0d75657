/*
 * Turns the scene's contents into the queues and lists that are drawn. The camera's scene and its
 * backdrop share Gather, which divides the registered drawables by their backdrop flag and layer;
 * a stage walks its own object tree instead. A view is filled in before its queue is made, because
 * drawables may read it while they submit. The interface skips queues and draws into a single
 * list, sorted by screen order.
 */
#include "engine/render/Views.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/Shared.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/ModelStage.h"
#include "engine/render/RenderScene.h"
#include "platform/Screen.h"

namespace engine {
namespace {

constexpr float kBackdropDepth = 10;
constexpr float kStageDepth = 10;  // in heights of the stage, each way from its centre

// Tests one bit: mask 5 holds layers 0 and 2, but not 1.
bool Holds(std::uint32_t mask, int layer) {
    return (mask >> layer & 1) != 0;
}

Lighting LightingOfLayer(int layer, const Environment& environment) {
    Lighting lighting{.up = environment.up,
                      .skyAmbient = environment.ambientLight,
                      .groundAmbient = environment.ambientLight * environment.groundBounce,
                      .towardsLight = environment.up,
                      .light = kBlack,
                      .rim = environment.rim};
    // A later light overwrites an earlier one, so the last whose mask holds the layer wins.
    // Without a match the light stays black.
    for (const Light* light : Shared<RenderScene>().lights) {
        if (!Holds(light->cullingMask, layer)) continue;
        lighting.towardsLight = -light->Object().Forward();
        lighting.light = light->Radiance();
    }
    return lighting;
}

void LightView(View& view, const Environment& environment) {
    view.shadowColor = environment.shadowColor;
    view.shadowLift = environment.shadowLift;
    view.lightings.clear();
    for (int layer = 0; layer < kLayerCount; ++layer) {
        const Lighting lighting = LightingOfLayer(layer, environment);
        // Layers that are lit alike share an entry. When none matches, the iterator is the end,
        // whose index is the one that push_back then fills; it must be worked out first, as
        // push_back may invalidate the iterator. If the first and third of three layers are alike,
        // their indices are 0, 1, 0.
        const auto same = std::find(view.lightings.begin(), view.lightings.end(), lighting);
        view.lightingOfLayer[layer] = same - view.lightings.begin();
        if (same == view.lightings.end()) view.lightings.push_back(lighting);
    }
}

RenderQueue Gather(View view, std::uint32_t cullingMask, bool backdrop) {
    RenderQueue queue(std::move(view));
    // This walks the scene's own vector, so Submit must not add or remove drawables.
    for (Drawable* drawable : Shared<RenderScene>().Drawables()) {
        if (drawable->backdrop == backdrop && Holds(cullingMask, drawable->Object().Layer())) drawable->Submit(queue);
    }
    return queue;
}

void GatherBelow(const SceneObject& object, RenderQueue& queue) {
    for (Drawable* drawable : object.FindAll<Drawable>()) {
        if (drawable->IsRunning()) drawable->Submit(queue);
    }
    for (const SceneObject& child : object.Children()) {
        // An inactive child hides its whole subtree. Layers and the backdrop flag play no part
        // here.
        if (child.IsActive()) GatherBelow(child, queue);
    }
}

}  // namespace

const Environment* CurrentEnvironment() {
    const auto& environments = Shared<RenderScene>().environments;
    return environments.empty() ? nullptr : environments.back();
}

RenderQueue QueueScene(const Camera& camera) {
    View view{.viewProjection = camera.ProjectionMatrix() * camera.ViewMatrix(),
              .rotation = camera.Object().Rotation()};
    // An orthographic camera has no single eye point, so the view keeps its default.
    if (!camera.orthographic) view.eye = camera.Object().Position();
    const Environment plain;
    const Environment* environment = CurrentEnvironment();
    LightView(view, environment ? *environment : plain);
    return Gather(std::move(view), camera.cullingMask, false);
}

RenderQueue QueueBackdrop(const Camera& camera) {
    const Vec2 size = platform::ScreenSize();
    // The longer side spans -1 to 1: a screen of 1600 by 900 gives (1, 0.5625). The camera's
    // matrices are left out, so the backdrop stays put when it moves.
    const Vec2 half = size / std::max(size.x, size.y);
    return Gather(
        {.viewProjection = glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, -kBackdropDepth, kBackdropDepth)},
        camera.cullingMask, true);
}

RenderQueue QueueStage(const ModelStage& stage, const Rect& pixels) {
    // Read the matrices from right to left: move the stage's centre to the origin, rotate, scale
    // to pixels, move to the rectangle's centre, project. A stage 2 high in 300 pixels scales by
    // 150, and depths of -20 to 20 become -1 to 1.
    const float scale = pixels.Size().y / stage.height;
    const Mat4 toPixels = glm::scale(glm::translate(Mat4(1), Vec3(pixels.Center(), 0)),
                                     Vec3(scale, scale, 1 / (kStageDepth * stage.height)));
    RenderQueue queue({.viewProjection = glm::translate(ScreenProjection() * toPixels * glm::mat4_cast(stage.rotation),
                                                        -stage.centre),
                       .rotation = glm::conjugate(stage.rotation),
                       .space = &stage.Object(),
                       .lightings = {stage.lighting}});
    GatherBelow(stage.Object(), queue);
    return queue;
}

DrawList ListInterface() {
    std::vector<std::pair<int, Drawable*>> layers;
    for (Drawable* drawable : Shared<RenderScene>().Drawables()) {
        if (const std::optional<int> order = drawable->ScreenOrder()) layers.emplace_back(*order, drawable);
    }
    // Stable, and comparing the order alone, so that equal orders keep the scene's sequence
    // instead of falling back on addresses.
    std::stable_sort(layers.begin(), layers.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    DrawList list;
    for (const auto& layer : layers) layer.second->DrawOnScreen(list);
    return list;
}

Mat4 ScreenProjection() {
    const Vec2 size = platform::ScreenSize();
    // Pixel (0, 0) is the bottom left, and z from -1 to 1 passes through unchanged.
    return glm::orthoLH_NO(0.f, size.x, 0.f, size.y, -1.f, 1.f);
}

}  // namespace engine
