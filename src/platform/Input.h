#pragma once

#include <span>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

/// What the player is doing in this frame. Positions are pixels from the bottom left of the screen, y up.
namespace platform {

/// The first finger on the screen, or the mouse with its left button. It changes at most once a frame: a tap
/// quicker than a frame goes down in one frame and up in the next, so it is never lost.
struct Pointer {
    glm::vec2 position{0};
    glm::vec2 delta{0};  // since the last frame; zero in the frame in which it went down
    bool wentDown = false;
    bool isDown = false;  // also in the frame of wentDown, not in that of wentUp
    bool wentUp = false;
};

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int finger = 0;
    glm::vec2 position{0};
    TouchPhase phase = TouchPhase::Began;
};

enum class Key { None, Backspace, Delete, Left, Right, Up, Down, Home, End, Enter, Escape, Tab, A, C, V, X };

struct Modifiers {
    bool leftShift = false;
    bool rightShift = false;
    bool control = false;

    bool shift() const { return leftShift || rightShift; }
};

/// Typed text (UTF-8, with Key::None) or a key going down or repeating. The letter keys are for shortcuts: what
/// they type arrives as text of its own.
struct KeyStroke {
    Key key = Key::None;
    std::string text{};
    Modifiers modifiers{};
};

const Pointer& CurrentPointer();
/// The fingers on the screen, oldest first. The mouse is not among them.
std::span<const Touch> Touches();
/// Notches turned in this frame: y is positive away from the player, x to the right.
glm::vec2 WheelDelta();

/// In the order in which they happened.
std::span<const KeyStroke> KeyStrokes();
Modifiers HeldModifiers();
/// On while a field has the focus; this is what brings up an on-screen keyboard.
void SetTextInputActive(bool active);
bool IsTextInputActive();

/// In g, with x to the right of the screen and y up it: (0, 0, -1) lying flat. Exactly zero without a sensor.
glm::vec3 Acceleration();

}  // namespace platform
