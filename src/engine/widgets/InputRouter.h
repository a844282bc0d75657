#pragma once

#include "engine/widgets/Control.h"

namespace engine {

/// Hands the pointer, the wheel and the keyboard to the controls. Reach it through `Shared<InputRouter>()`.
class InputRouter {
public:
    /// Once a frame, before the updates.
    void Route();

    /// A press that no widget takes, in pixels, as it is routed: the world behind is still as it was drawn.
    Event<Vec2> pressedPastTheWidgets;

private:
    void Press(Vec2 pixel);
    void Hold(Vec2 pixel);
    void Release(Vec2 pixel);
    void Wheel(Vec2 pixel, Vec2 notches);
    void Type();
    void Focus(Control* control);

    Vec2 m_pressedAt{0};
    Handle<SceneObject> m_touched;  // what the pointer came down on, until that is known to be a drag
    Handle<Control> m_pressed;
    Handle<Control> m_dragged;
    Handle<Control> m_focused;
    bool m_holdsKeyboard = false;
};

}  // namespace engine
