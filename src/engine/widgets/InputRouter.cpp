/*
 * Follows one pointer from press to release and decides whether it is a tap or a drag, and keeps
 * track of which control has the keyboard. Route() runs the steps in a fixed order on shared
 * state: Press() fills m_touched and m_pressed, Hold() may turn them into m_dragged, and Release()
 * clears all three. Focus() is the one place that changes m_focused and the platform's text input.
 */
#include "engine/widgets/InputRouter.h"

#include "engine/widgets/Canvas.h"
#include "engine/widgets/WidgetQueries.h"
#include "platform/Input.h"
#include "platform/Screen.h"

namespace engine {

namespace {

constexpr float kDragThreshold = 0.02f;  // of the screen's shorter side

// On a screen of 1080 by 1920 pixels the pointer has to move more than 21.6 pixels.
bool IsDrag(Vec2 from, Vec2 to) {
    const glm::ivec2 screen = platform::ScreenSize();
    return glm::distance(from, to) > kDragThreshold * static_cast<float>(std::min(screen.x, screen.y));
}

Control* UsableControl(const SceneObject* object) {
    Control* control = object ? object->Find<Control>() : nullptr;
    return control && control->IsRunning() && control->interactable && PlacementOf(*object).interactable ? control
                                                                                                         : nullptr;
}

/// Offers something to the controls from `object` up to its canvas, and returns the one that takes it.
template <class Offer>
Control* OfferUpwards(const SceneObject* object, Offer offer) {
    // The canvas object itself still gets the offer; the climb ends after it.
    for (; object; object = object->Find<Canvas>() ? nullptr : object->Parent()) {
        Control* control = UsableControl(object);
        if (control && offer(*control)) return control;
    }
    return nullptr;
}

}  // namespace

void InputRouter::Route() {
    const platform::Pointer& pointer = platform::CurrentPointer();
    // Typing comes first, so this frame's keys reach the control that had focus before the pointer
    // moves it.
    if (m_holdsKeyboard) Type();
    if (pointer.wentDown) {
        // A press and a release within one frame both run, as the release is tested separately.
        Press(pointer.position);
    } else if (pointer.isDown || pointer.wentUp) {
        Hold(pointer.position);
    }
    if (pointer.wentUp) Release(pointer.position);
    if (const Vec2 notches = platform::WheelDelta(); notches != Vec2{0}) Wheel(pointer.position, notches);
}

void InputRouter::Press(Vec2 pixel) {
    m_pressedAt = pixel;
    m_touched = WidgetAt(pixel);
    m_pressed = UsableControl(m_touched);
    // A press anywhere but on the focused control takes the keyboard from it, before the new
    // control hears of the press.
    if (m_pressed.Get() != m_focused.Get()) Focus(nullptr);

    // Declining for each control keeps the offer climbing, so all usable ones on the way are told.
    OfferUpwards(m_touched, [](Control& control) {
        control.OnPressWithin();
        return false;
    });
    if (m_pressed) m_pressed->SetPressed(true);
    if (m_pressed) m_pressed->OnPress(pixel);
    if (!m_touched) pressedPastTheWidgets.Raise(pixel);
}

void InputRouter::Hold(Vec2 pixel) {
    if (m_touched && IsDrag(m_pressedAt, pixel)) {
        // Emptying m_touched makes this a single offer for each press. If no control takes it,
        // m_pressed stays and can still become a tap.
        m_dragged = OfferUpwards(std::exchange(m_touched, nullptr),
                                 [&](Control& control) { return control.OnBeginDrag(m_pressedAt, pixel); });
        // A control that loses the press to a drag gets no tap on release.
        if (m_dragged && m_pressed) std::exchange(m_pressed, nullptr)->SetPressed(false);
    }
    if (m_dragged && m_dragged->IsRunning()) m_dragged->OnDrag(pixel);
    if (m_pressed) m_pressed->SetPressed(m_pressed->IsRunning() && PlacementOf(m_pressed->Object()).Covers(pixel));
}

void InputRouter::Release(Vec2 pixel) {
    m_touched = nullptr;
    if (Control* dragged = std::exchange(m_dragged, nullptr)) dragged->OnEndDrag();

    const Handle<Control> pressed = std::exchange(m_pressed, nullptr);
    if (!pressed) return;
    // A tap needs the pointer to end on the same control, and that control to be usable still.
    const bool isTap = UsableControl(WidgetAt(pixel)) == pressed.Get();
    pressed->SetPressed(false);
    if (!isTap) return;
    if (pressed->WantsKeyboard()) Focus(pressed);
    pressed->OnTap();
}

void InputRouter::Wheel(Vec2 pixel, Vec2 notches) {
    OfferUpwards(WidgetAt(pixel), [&](Control& control) { return control.OnWheel(notches); });
}

void InputRouter::Type() {
    for (const platform::KeyStroke& stroke : platform::KeyStrokes()) {
        // Once a stroke is declined m_focused is empty, so the remaining strokes are dropped.
        if (m_focused && m_focused->IsRunning() && !m_focused->OnKey(stroke)) Focus(nullptr);
    }
    if (!m_focused || !m_focused->IsRunning()) Focus(nullptr);
}

void InputRouter::Focus(Control* control) {
    // Goes by m_holdsKeyboard rather than m_focused, so that text input is switched off even when
    // the handle has already become empty.
    if (m_holdsKeyboard != (control != nullptr)) {
        m_holdsKeyboard = control != nullptr;
        platform::SetTextInputActive(m_holdsKeyboard);
    }
    if (control == m_focused.Get()) return;
    // m_focused names the new control before the old one hears of its loss.
    if (Control* before = std::exchange(m_focused, control)) before->OnFocusChanged(false);
    if (m_focused) m_focused->OnFocusChanged(true);
}

}  // namespace engine
