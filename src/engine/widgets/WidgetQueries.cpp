/*
 * Answers questions about the screen by walking the shown canvases with the placement of each
 * object. Nothing is kept between calls, so an answer holds only until the interface changes.
 * TapPointOf tests its spots with WidgetAt, so the two agree on what covers what.
 */
#include "engine/widgets/WidgetQueries.h"

#include "engine/widgets/Canvas.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/Graphic.h"

namespace engine {

namespace {

/// Where to try a rectangle whose middle is covered, as fractions of it.
constexpr float kTapSpots[] = {0.5f, 0.25f, 0.75f, 0.03f, 0.97f};

bool TakesTaps(const SceneObject& object) {
    // An object whose control is disabled can still take taps through its graphic.
    if (const auto* control = object.Find<Control>(); control && control->IsEnabled()) return true;
    const auto* graphic = object.Find<Graphic>();
    return graphic && graphic->IsEnabled() && graphic->takesTaps;
}

/// A rectangle without a size counts where it stands, since its text does not need one.
bool IsInView(const Placement& placement) {
    const Vec2 size = placement.VisibleRect().Size();
    return placement.tint.a > 0 && size.x >= 0 && size.y >= 0;
}

}  // namespace

SceneObject* WidgetAt(Vec2 pixel) {
    const std::vector<Canvas*> canvases = Canvas::Shown();
    SceneObject* topmost = nullptr;
    // Canvases are listed from back to front, so the search starts at the last and ends with the
    // first canvas that has a hit.
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend() && !topmost; ++canvas) {
        WalkWidgets((*canvas)->Object(), (*canvas)->RootPlacement(), [&](SceneObject& object, const Placement& at) {
            if (!at.takesTaps || (at.clip && !at.clip->Contains(pixel))) return false;
            // The walk goes from back to front too, so a later hit replaces an earlier one and the
            // search cannot stop at the first.
            if (TakesTaps(object) && at.Covers(pixel)) topmost = &object;
            return true;
        });
    }
    return topmost;
}

std::optional<Rect> VisibleRectOf(const SceneObject& object) {
    const auto* canvas = object.FindInParents<Canvas>();
    if (!object.IsActiveInScene() || !canvas || !canvas->IsRunning()) return std::nullopt;
    const Placement placement = PlacementOf(object);
    return IsInView(placement) ? std::optional{placement.VisibleRect()} : std::nullopt;
}

std::optional<Vec2> TapPointOf(const SceneObject& object) {
    const Control* control = object.Find<Control>();
    if (!control) control = object.FindInChildren<Control>();
    // Chosen before the parents are tried. For a label inside a button, the point has to lie on
    // the label while the widget hit has to be the button.
    const SceneObject& target = control ? control->Object() : object;
    if (!control) control = object.FindInParents<Control>();
    const std::optional<Rect> visible = VisibleRectOf(target);
    if (!control || !visible) return std::nullopt;

    // Up to 25 spots, row by row from the middle. A visible part from 100 to 300 is tried at x =
    // 200, 150, 250, 106 and 294, the outer ones just inside its edges.
    for (const float y : kTapSpots) {
        for (const float x : kTapSpots) {
            const Vec2 pixel = visible->min + visible->Size() * Vec2{x, y};
            // Only the control's own object counts: a child that takes taps itself covers it as
            // much as a stranger would.
            if (WidgetAt(pixel) == &control->Object()) return pixel;
        }
    }
    return std::nullopt;
}

std::vector<VisibleText> VisibleTexts() {
    std::vector<VisibleText> texts;
    for (const Canvas* canvas : Canvas::Shown()) {
        WalkWidgets(canvas->Object(), canvas->RootPlacement(), [&](SceneObject& object, const Placement& placement) {
            const auto* graphic = object.Find<Graphic>();
            if (graphic && graphic->IsEnabled() && graphic->alpha() > 0 && !graphic->Wording().empty() &&
                IsInView(placement)) {
                // The wording is a view, for Text one into its own string, so it is copied to
                // outlast a change of the text.
                texts.push_back({&object, std::string{graphic->Wording()}});
            }
            return true;
        });
    }
    return texts;
}

}  // namespace engine
