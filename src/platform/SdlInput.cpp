/*
 * Translates SDL's input into screen pixels counted from the bottom left and passes it to the
 * input feed. Handle takes one event at a time, while ReadDevices polls modifiers, controller and
 * accelerometer and brings SDL's text input into line with the feed. The window is only referred
 * to, so it must outlive every call.
 */
#include "platform/SdlInput.h"

#include <algorithm>
#include <array>
#include <limits>

#include "platform/Controller.h"
#include "platform/Screen.h"

namespace platform {
namespace {

constexpr Uint32 kOptionalSubsystems = SDL_INIT_JOYSTICK | SDL_INIT_SENSOR;

constexpr std::array<std::pair<SDL_Keycode, Key>, 16> kKeys{{
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_TAB, Key::Tab},
    {SDLK_a, Key::A},
    {SDLK_c, Key::C},
    {SDLK_v, Key::V},
    {SDLK_x, Key::X},
}};

Modifiers ModifiersOf(int held) {
    return {.leftShift = (held & KMOD_LSHIFT) != 0,
            .rightShift = (held & KMOD_RSHIFT) != 0,
            .control = (held & KMOD_CTRL) != 0};
}

// Keys outside the table are dropped here; typed characters arrive separately as SDL_TEXTINPUT. A
// key held down sends SDL_KEYDOWN repeatedly, and each one is posted.
void HandleKey(const SDL_Keysym& pressed) {
    for (const auto& [code, key] : kKeys) {
        if (code == pressed.sym) PostKey(key, ModifiersOf(pressed.mod));
    }
}

SDL_Sensor* OpenAccelerometer() {
    for (int index = 0; index < SDL_NumSensors(); ++index) {
        if (SDL_SensorGetDeviceType(index) == SDL_SENSOR_ACCEL) return SDL_SensorOpen(index);
    }
    return nullptr;
}

/// From the device's own axes to those of the screen as it is held.
glm::vec3 TurnToScreen(glm::vec3 reading, SDL_DisplayOrientation orientation) {
    // Only x and y change places. A reading of (0, -1, 0) becomes (1, 0, 0) in landscape and (-1,
    // 0, 0) in flipped landscape; portrait and an unknown orientation leave it alone.
    switch (orientation) {
        case SDL_ORIENTATION_LANDSCAPE: return {-reading.y, reading.x, reading.z};
        case SDL_ORIENTATION_LANDSCAPE_FLIPPED: return {reading.y, -reading.x, reading.z};
        case SDL_ORIENTATION_PORTRAIT_FLIPPED: return {-reading.x, -reading.y, reading.z};
        default: return reading;
    }
}

}  // namespace

SdlInput::SdlInput(SDL_Window& window) : m_window(window) {
    SDL_InitSubSystem(kOptionalSubsystems);  // the game plays without them
    m_accelerometer = OpenAccelerometer();
}

// Devices are closed while their subsystems still run.
SdlInput::~SdlInput() {
    if (m_controller) SDL_JoystickClose(m_controller);
    if (m_accelerometer) SDL_SensorClose(m_accelerometer);
    SDL_QuitSubSystem(kOptionalSubsystems);
}

void SdlInput::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION: PostMouse(PointerAction::Move, MousePosition(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            PostMouse(event.button.state == SDL_PRESSED ? PointerAction::Down : PointerAction::Up,
                      MousePosition(event.button.x, event.button.y));
            break;
        case SDL_MOUSEWHEEL: PostWheel({event.wheel.preciseX, event.wheel.preciseY}); break;
        case SDL_FINGERDOWN: HandleFinger(PointerAction::Down, event.tfinger); break;
        case SDL_FINGERMOTION: HandleFinger(PointerAction::Move, event.tfinger); break;
        case SDL_FINGERUP: HandleFinger(PointerAction::Up, event.tfinger); break;
        case SDL_KEYDOWN: HandleKey(event.key.keysym); break;
        case SDL_TEXTINPUT: PostText(event.text.text); break;
        // SDL also reports controllers that were there from the start as added, which is why the
        // constructor opens none.
        case SDL_JOYDEVICEADDED:
        case SDL_JOYDEVICEREMOVED: OpenFirstController(); break;
        default: break;
    }
}

void SdlInput::ReadDevices() {
    SetHeldModifiers(ModifiersOf(SDL_GetModState()));
    ReadController();
    ReadAccelerometer();
    // SDL is told only when its state differs from the feed's, so text input is not started or
    // stopped anew each frame.
    if (IsTextInputActive() != (SDL_IsTextInputActive() == SDL_TRUE)) {
        (IsTextInputActive() ? SDL_StartTextInput : SDL_StopTextInput)();
    }
}

void SdlInput::HandleFinger(PointerAction action, const SDL_TouchFingerEvent& finger) {
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // a touchpad moves the mouse
    // Keeps the low 31 bits of SDL's 64-bit id, so the number fits an int and is not negative.
    const auto number = static_cast<int>(finger.fingerId & std::numeric_limits<int>::max());
    // SDL gives fingers as shares of the window from the top left: (0.25, 0.25) on a 1280 x 720
    // screen is posted as (320, 540).
    PostTouch(action, number, glm::vec2(finger.x, 1 - finger.y) * glm::vec2(ScreenSize()));
}

glm::vec2 SdlInput::MousePosition(int x, int y) const {
    glm::ivec2 points{1, 1};
    SDL_GetWindowSize(&m_window, &points.x, &points.y);
    // The window's size in points may differ from the screen's in pixels. The half aims at the
    // middle of a point: in a 640 x 360 window for a 1280 x 720 screen, (0, 0) turns into (0.5,
    // 359.5) and then (1, 719).
    return (glm::vec2(x, points.y - 1 - y) + 0.5f) * glm::vec2(ScreenSize()) / glm::vec2(points);
}

// Indices can shift when a device comes or goes, so the old handle is dropped and index 0 opened
// afresh.
void SdlInput::OpenFirstController() {
    if (m_controller) SDL_JoystickClose(m_controller);
    m_controller = SDL_NumJoysticks() > 0 ? SDL_JoystickOpen(0) : nullptr;
}

// Lists the names of all controllers, but axes and buttons come from the open one alone. Without
// it they keep the defaults of a new ControllerState.
void SdlInput::ReadController() const {
    ControllerState state;
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        const char* name = SDL_JoystickNameForIndex(index);
        state.names.emplace_back(name ? name : "Controller");
    }
    if (m_controller) {
        int index = 0;
        for (float& axis : state.axes) {
            // SDL's axes run from -32768 to 32767, so the lowest value would come out just under
            // -1.
            axis =
                std::max(-1.0f, static_cast<float>(SDL_JoystickGetAxis(m_controller, index++)) / SDL_JOYSTICK_AXIS_MAX);
        }
        index = 0;
        for (bool& button : state.buttons) button = SDL_JoystickGetButton(m_controller, index++) != 0;
    }
    SetControllerState(std::move(state));
}

void SdlInput::ReadAccelerometer() const {
    glm::vec3 force{0};  // what holds the device up, so the opposite of gravity
    // SDL writes three floats from x onwards, filling y and z too. After a failed read the last
    // acceleration stays in force.
    if (!m_accelerometer || SDL_SensorGetData(m_accelerometer, &force.x, 3) != 0) return;
    const SDL_DisplayOrientation orientation = SDL_GetDisplayOrientation(SDL_GetWindowDisplayIndex(&m_window));
    // Flips the force into gravity's direction and counts in g: in portrait, (0, 9.80665, 0)
    // becomes (0, -1, 0).
    SetAcceleration(TurnToScreen(-force / SDL_STANDARD_GRAVITY, orientation));
}

}  // namespace platform
