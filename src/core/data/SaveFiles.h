#pragma once

#include <functional>
#include <string_view>

/// Hands the bytes of a file in the data folder to `read`, which throws FormatError for what it cannot use. A file
/// that cannot be read is logged and kept aside, so that no later save overwrites it. Returns whether `read` succeeded.
bool LoadSaveFile(std::string_view name, const std::function<void(std::string_view bytes)>& read);

/// A failure is logged and leaves the old file.
bool WriteSaveFile(std::string_view name, std::string_view bytes);
