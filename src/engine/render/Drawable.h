#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace engine {

class DrawList;
class RenderQueue;

/// A component that can be seen. It is asked to draw only when a frame is drawn, so it costs nothing otherwise.
/// A subclass that overrides `OnEnable` or `OnDisable` must call this class's.
class Drawable : public Component {
public:
    /// Drawn with the sky, behind the scene and whatever the camera's pose: x and y from -1 to 1 span the screen's
    /// longer side, and z may run from -10 to 10.
    bool backdrop = false;

    /// Called for each camera that sees the object's layer, or by the `ModelStage` above it.
    virtual void Submit(RenderQueue& /*queue*/) {}

    /// With a value, `DrawOnScreen` is called after all cameras have drawn, lower values first.
    virtual std::optional<int> ScreenOrder() const { return std::nullopt; }
    /// In pixels from the bottom left.
    virtual void DrawOnScreen(DrawList& /*list*/) {}

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderScene;
    std::optional<std::size_t> m_slot;  // in the render scene's list
};

}  // namespace engine
