#pragma once

#include <optional>
#include <string_view>

namespace platform {

/// True when a network interface other than loopback is up, or when the back end or the news server is on this machine.
bool InternetIsReachable();
/// Fixes the answer; empty asks the machine again.
void OverrideReachability(std::optional<bool> reachable);

/// Whether an address names this machine itself.
bool IsOnThisMachine(std::string_view url);

}  // namespace platform
