#pragma once

#include <optional>

namespace platform {

/// Returns the whole platform layer to how it is when the process starts, so that an app can run again.
void ResetRunState();

namespace detail {
void AtReset(void (*reset)());
}

/// The one T of this run of the app: made on first use, destroyed by ResetRunState.
template <class T>
T& RunState() {
    static std::optional<T> state;
    if (!state) {
        state.emplace();
        detail::AtReset([] { state.reset(); });
    }
    return *state;
}

}  // namespace platform
