/*
 * Steps through UTF-8 by telling continuation bytes, 10xxxxxx, from those that begin a character.
 * NextCharacter finds how far a sequence extends. ReadCharacter then holds that against the length
 * its lead byte announces.
 */
#include "engine/widgets/text/Utf8.h"

#include <bit>

namespace engine {

namespace {

constexpr char32_t kReplacement = 0xfffd;

bool IsContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xc0) == 0x80;
}

}  // namespace

char32_t ReadCharacter(std::string_view text, std::size_t& at) {
    const std::size_t start = at;
    at = NextCharacter(text, at);
    const auto lead = static_cast<unsigned char>(text[start]);
    if (lead < 0x80) {
        return lead;
    }
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length < 2 || length > 4 || length != at - start) {
        return kReplacement;
    }
    // Keeps the lead byte's payload bits: for 0xC3 0xA9 the mask 0x1F leaves 3, and the loop makes
    // 3 << 6 | 0x29 = 0xE9.
    char32_t character = lead & (0xffu >> (length + 1));
    for (std::size_t i = start + 1; i < at; ++i) {
        character = character << 6 | (static_cast<unsigned char>(text[i]) & 0x3f);
    }
    return character;
}

std::size_t PreviousCharacter(std::string_view text, std::size_t at) {
    while (at > 0) {
        if (!IsContinuation(text[--at])) {
            break;
        }
    }
    return at;
}

std::size_t NextCharacter(std::string_view text, std::size_t at) {
    while (at < text.size()) {
        if (++at == text.size() || !IsContinuation(text[at])) {
            break;
        }
    }
    return at;
}

}  // namespace engine
