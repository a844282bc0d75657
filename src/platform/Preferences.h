#pragma once

#include <string>
#include <string_view>

/// Small texts by key, kept in the data folder. Not for secrets.
namespace platform {

std::string GetPreference(std::string_view key, std::string_view whenAbsent = "");
/// Saves at once. False when the value could not be stored; it then lasts until the app ends.
bool SetPreference(std::string_view key, std::string_view value);

}  // namespace platform
