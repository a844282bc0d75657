#pragma once

#include <optional>

namespace platform {

/// True when a network interface other than loopback is up, or when the back end is on this machine.
bool InternetIsReachable();
/// Fixes the answer; empty asks the machine again.
void OverrideReachability(std::optional<bool> reachable);

}  // namespace platform
