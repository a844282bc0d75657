#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

/// Reads the character at byte `at` and moves `at` past it. A broken sequence reads as U+FFFD.
char32_t ReadCharacter(std::string_view text, std::size_t& at);

/// Where the character before or after byte `at` begins, kept within the text.
std::size_t PreviousCharacter(std::string_view text, std::size_t at);
std::size_t NextCharacter(std::string_view text, std::size_t at);

}  // namespace engine
