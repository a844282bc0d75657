#pragma once

#include <functional>

#include "engine/Math.h"
#include "engine/scene/Component.h"

namespace platform {
struct KeyStroke;
}

namespace engine {

/// A widget that the player operates. Its whole rectangle takes taps, whatever is drawn in it.
/// An object has at most one.
class Control : public Component {
public:
    /// When false it still keeps taps from what lies behind it.
    bool interactable = true;

    bool greyWhenDisabled = true;
    Color pressedTint = kWhite;
    /// For its look: called when a finger comes down on it and when that ends.
    std::function<void(bool pressed)> onPressedChanged;
    /// For its sound: called when the player operates it, before its handler.
    std::function<void()> feedback;

    bool IsPressed() const { return m_pressed; }

protected:
    /// Calls a copy of the handler, which may therefore replace itself or destroy the control.
    template <class Handler, class... Args>
    static void Call(Handler handler, const Args&... args) {
        if (handler) handler(args...);
    }

    /// A screen pixel in the units of this object's rectangle.
    Vec2 LocalPoint(Vec2 pixel) const;

private:
    friend class InputRouter;

    // Positions are screen pixels. These two go to the topmost control under the pointer.
    virtual void OnPress(Vec2 /*pixel*/) {}
    virtual void OnTap() {}

    // These go to it and then to the controls above it; where they return a bool, until one answers true.
    virtual void OnPressWithin() {}
    virtual bool OnBeginDrag(Vec2 /*from*/, Vec2 /*to*/) { return false; }
    virtual bool OnWheel(Vec2 /*notches*/) { return false; }

    // These go to the control that took the drag.
    virtual void OnDrag(Vec2 /*pixel*/) {}
    virtual void OnEndDrag() {}

    // A control that wants the keyboard has it from a tap until a press elsewhere, or until OnKey answers false.
    virtual bool WantsKeyboard() const { return false; }
    virtual void OnFocusChanged(bool /*focused*/) {}
    virtual bool OnKey(const platform::KeyStroke& /*stroke*/) { return true; }

    void SetPressed(bool pressed);

    bool m_pressed = false;
};

}  // namespace engine
