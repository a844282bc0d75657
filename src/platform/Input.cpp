/*
 * Turns posted input into one steady state per frame. Pointer events wait in a queue, from which
 * BeginInputFrame applies those up to and including the first press or release; the rest stay for
 * later frames. Key strokes and wheel turns are gathered apart and handed over whole, so they can
 * show before pointer events posted earlier. Modifiers, acceleration and the text input flag skip
 * both and show at once.
 */
#include "platform/Input.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include "platform/InputFeed.h"
#include "platform/RunState.h"

namespace platform {
namespace {

// Shares its range with the fingers, so no finger may be posted as -1.
constexpr int kMouse = -1;  // in place of a finger's number

struct PointerEvent {
    PointerAction action;
    int source;
    glm::vec2 position;
};

struct FrameInput {
    std::vector<KeyStroke> keyStrokes;
    glm::vec2 wheel{0};
};

struct InputState {
    std::deque<PointerEvent> postedEvents;
    FrameInput posted;

    FrameInput current;
    Pointer pointer;
    // Who holds the pointer: set by the press and cleared by the release, together with
    // Pointer::isDown.
    std::optional<int> pointerSource;
    std::vector<Touch> touches;
    Modifiers modifiers;
    glm::vec3 acceleration{0};
    bool textInputActive = false;
};

InputState& State() {
    return RunState<InputState>();
}

void ApplyToTouches(const PointerEvent& event, std::vector<Touch>& touches) {
    if (event.action == PointerAction::Down) {
        touches.push_back({event.source, event.position, TouchPhase::Began});
        return;
    }
    for (Touch& touch : touches) {
        if (touch.finger != event.source || touch.phase == TouchPhase::Ended) continue;
        touch.position = event.position;
        touch.phase = event.action == PointerAction::Up ? TouchPhase::Ended : TouchPhase::Moved;
    }
}

// One source holds the pointer from its press to its release, and other sources are ignored
// meanwhile. A finger already down when the holder lifts does not inherit it; that takes a new
// press. The mouse also moves the pointer while nobody holds it.
void ApplyToPointer(const PointerEvent& event, InputState& state) {
    const bool takesPointer = !state.pointerSource && event.action == PointerAction::Down;
    const bool hovers = !state.pointerSource && event.source == kMouse;
    if (!takesPointer && !hovers && state.pointerSource != event.source) return;

    Pointer& pointer = state.pointer;
    // Moves within a frame add up: x going from 10 to 12 and then 15 gives 2 + 3 = 5. A press
    // starts at zero, since the last position may be another finger's.
    pointer.delta = takesPointer ? glm::vec2(0) : pointer.delta + event.position - pointer.position;
    pointer.position = event.position;
    if (takesPointer) {
        state.pointerSource = event.source;
        pointer.wentDown = pointer.isDown = true;
    } else if (pointer.isDown && event.action == PointerAction::Up) {
        state.pointerSource.reset();
        pointer.wentUp = true;
        pointer.isDown = false;
    }
}

}  // namespace

void BeginInputFrame() {
    InputState& state = State();
    state.current = std::exchange(state.posted, {});
    state.pointer = {.position = state.pointer.position, .isDown = state.pointer.isDown};
    std::erase_if(state.touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : state.touches) touch.phase = TouchPhase::Stationary;

    // What follows a press or a release waits for the next frame, so that each is seen, and seen where it happened.
    while (!state.postedEvents.empty()) {
        const PointerEvent event = state.postedEvents.front();
        state.postedEvents.pop_front();
        if (event.source != kMouse) ApplyToTouches(event, state.touches);
        ApplyToPointer(event, state);
        // Down, Move and Up posted together take two frames: the first stops after Down, the
        // second applies Move and Up. This also keeps Began from turning into Moved within its
        // frame.
        if (event.action != PointerAction::Move) break;
    }
}

const Pointer& CurrentPointer() {
    return State().pointer;
}

// The span holds until the next BeginInputFrame, which changes the vector.
std::span<const Touch> Touches() {
    return State().touches;
}

glm::vec2 WheelDelta() {
    return State().current.wheel;
}

std::span<const KeyStroke> KeyStrokes() {
    return State().current.keyStrokes;
}

Modifiers HeldModifiers() {
    return State().modifiers;
}

void SetTextInputActive(bool active) {
    State().textInputActive = active;
}

bool IsTextInputActive() {
    return State().textInputActive;
}

glm::vec3 Acceleration() {
    return State().acceleration;
}

void PostMouse(PointerAction action, glm::vec2 position) {
    State().postedEvents.push_back({action, kMouse, position});
}

void PostTouch(PointerAction action, int finger, glm::vec2 position) {
    State().postedEvents.push_back({action, finger, position});
}

void PostWheel(glm::vec2 notches) {
    State().posted.wheel += notches;
}

void PostKey(Key key, Modifiers modifiers) {
    State().posted.keyStrokes.push_back({.key = key, .modifiers = modifiers});
}

void PostText(std::string text) {
    State().posted.keyStrokes.push_back({.text = std::move(text)});
}

void SetHeldModifiers(Modifiers modifiers) {
    State().modifiers = modifiers;
}

void SetAcceleration(glm::vec3 acceleration) {
    State().acceleration = acceleration;
}

}  // namespace platform
