#pragma once

#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/widgets/Placement.h"

namespace engine {

/// The root of a tree of widgets, which are drawn in the order of the tree. It fills the screen wherever it stands in
/// the scene, so a canvas below another is a layer of its own.
class Canvas final : public Drawable {
public:
    /// Higher is drawn later and tapped first. Of two equals, the one shown last is on top.
    int sortOrder = 0;

    /// Puts the canvas in the x-y plane of its object, as large as its RectTransform says. It is tapped through
    /// `camera`. Set this before it is first shown.
    bool inWorldSpace = false;
    Handle<Camera> camera;

    Placement RootPlacement() const;

    /// The shown canvases from the back to the front.
    static std::vector<Canvas*> Shown();

    void DrawOnScreen(DrawList& list) override { Draw(list); }
    std::optional<int> ScreenOrder() const override;
    void Submit(RenderQueue& queue) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Draw(DrawList& list) const;
};

}  // namespace engine
