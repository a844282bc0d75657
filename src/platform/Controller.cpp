/*
 * Answers lookups by name from one stored state, which SetControllerState replaces whole, so
 * names, axes and buttons change together.
 */
#include "platform/Controller.h"

#include <charconv>

#include "platform/RunState.h"

namespace platform {
namespace {

/// The element that a name such as "Fire3" stands for, counting from 1.
template <class T, std::size_t Count>
T Numbered(const std::array<T, Count>& values, std::string_view prefix, std::string_view name) {
    if (!name.starts_with(prefix)) return {};
    std::size_t number = 0;
    const char* end = name.data() + name.size();
    // The digits must reach the end of the name, so "Fire3x" is refused. A bare "Fire" or a number
    // too large to hold leaves 0, which the range check below refuses.
    const bool isNumber = std::from_chars(name.data() + prefix.size(), end, number).ptr == end;
    return isNumber && number >= 1 && number <= Count ? values[number - 1] : T{};
}

}  // namespace

std::vector<std::string> ControllerNames() {
    return RunState<ControllerState>().names;
}

float ControllerAxis(std::string_view name) {
    const auto& axes = RunState<ControllerState>().axes;
    if (name == "Horizontal") return axes[0];
    if (name == "Vertical") return -axes[1];  // sticks report down as positive
    // Trigger numbers cover the same array as the sticks: "Trigger2" is axes[1] with its sign
    // unchanged.
    return Numbered(axes, "Trigger", name);
}

bool ControllerButton(std::string_view name) {
    return Numbered(RunState<ControllerState>().buttons, "Fire", name);
}

void SetControllerState(ControllerState state) {
    RunState<ControllerState>() = std::move(state);
}

}  // namespace platform
