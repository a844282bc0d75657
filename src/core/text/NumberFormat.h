#pragma once

#include <cstdint>
#include <string>

/// An amount as the player sees it, with group separators: "12,500".
std::string FormatN0(std::int64_t amount);
