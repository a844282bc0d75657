/*
 * Builds the link by escaping each part byte by byte, so that an & or = in the text can't be taken
 * for the link's own separators.
 */
#include "core/text/MailLink.h"

#include <fmt/format.h>

namespace {

/// The unreserved characters of RFC 3986.
constexpr std::string_view kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.~";

std::string Escape(std::string_view text) {
    std::string escaped;
    for (char c : text) {
        if (kUnreserved.find(c) != std::string_view::npos) {
            escaped += c;
        } else {
            // A space becomes %20, and a UTF-8 character of two bytes becomes two escapes.
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return escaped;
}

}  // namespace

std::string MailLink(std::string_view recipient, std::string_view subject, std::string_view body) {
    return fmt::format("mailto:{}?subject={}&body={}", Escape(recipient), Escape(subject), Escape(body));
}
