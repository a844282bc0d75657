#pragma once

#include <stdexcept>

namespace platform {

/// Why the app cannot start, as one line that a player can act on.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace platform
