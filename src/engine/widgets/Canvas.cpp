/*
 * Keeps a list of the enabled canvases, works out where each one's widgets lie, and draws them.
 * OnEnable and OnDisable maintain the list, and Shown sorts a copy of it. Canvases in the world
 * are drawn through Submit, those on the screen through DrawOnScreen, and both end in Draw, which
 * walks the widgets from RootPlacement.
 */
#include "engine/widgets/Canvas.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/Shared.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderQueue.h"
#include "engine/widgets/CanvasScaler.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/RectTransform.h"
#include "platform/Screen.h"

namespace engine {

namespace {

// Holds plain pointers, so a canvas must take itself out in OnDisable.
struct ShownCanvases {
    std::vector<Canvas*> inOrderOfShowing;
};

}  // namespace

Placement Canvas::RootPlacement() const {
    Placement root;
    if (inWorldSpace) {
        if (const auto* rect = Find<RectTransform>()) {
            // The pivot lies at the origin: a size of 200 by 100 with pivot 0.5 spans -100 to 100
            // and -50 to 50.
            root.area = {-rect->pivot * rect->sizeDelta, (1.f - rect->pivot) * rect->sizeDelta};
        }
        root.matrix = Object().WorldMatrix();
        root.inWorldSpace = true;
        root.camera = camera;
    } else {
        const auto* scaler = Object().FindInParents<CanvasScaler>();
        const float scale = scaler ? scaler->PixelsPerUnit() : 1;
        const Vec2 middle = Vec2(platform::ScreenSize()) / 2.f;
        // The area is in units about the centre, and the matrix turns units into pixels. On 1600
        // by 900 at scale 2 it reaches (400, 225), which maps to (1600, 900).
        root.area = {-middle / scale, middle / scale};
        root.matrix = glm::scale(glm::translate(Mat4{1}, Vec3{middle, 0}), Vec3{scale, scale, 0});
    }
    root.Inherit(Object());
    return root;
}

std::vector<Canvas*> Canvas::Shown() {
    std::vector<Canvas*> canvases = Shared<ShownCanvases>().inOrderOfShowing;
    // World canvases come first, behind the screen's. The sort must be stable, as equals keep the
    // order in which they were shown.
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        return std::pair{!a->inWorldSpace, a->sortOrder} < std::pair{!b->inWorldSpace, b->sortOrder};
    });
    return canvases;
}

std::optional<int> Canvas::ScreenOrder() const {
    return inWorldSpace ? std::nullopt : std::optional{sortOrder};
}

void Canvas::Submit(RenderQueue& queue) {
    if (inWorldSpace) Draw(queue.Blended(Object().Position(), sortOrder));
}

void Canvas::OnEnable() {
    Drawable::OnEnable();
    Shared<ShownCanvases>().inOrderOfShowing.push_back(this);
}

void Canvas::OnDisable() {
    Drawable::OnDisable();
    std::erase(Shared<ShownCanvases>().inOrderOfShowing, this);
}

void Canvas::Draw(DrawList& list) const {
    WalkWidgets(Object(), RootPlacement(), [&](SceneObject& object, const Placement& placement) {
        if (placement.tint.a <= 0) return false;
        const auto* graphic = object.Find<Graphic>();
        if (!graphic || !graphic->IsEnabled() || placement.IsClippedAway()) return true;

        // The clip is pushed and popped round each single graphic, so none carries over to the
        // next widget.
        const bool clips = placement.clip && !inWorldSpace;
        if (clips) list.PushClip(*placement.clip);
        graphic->Draw(list, placement);
        if (clips) list.PopClip();
        return true;
    });
}

}  // namespace engine
