/*
 * Vets names by length, first character and alphabet, and refuses a bad one with a message that
 * starts with the caller's label.
 */
#include "backend/Refusal.h"

#include <algorithm>
#include <cctype>

namespace backend {
namespace {

constexpr std::size_t kLongestName = 64;

}  // namespace

const std::string& CheckedName(const std::string& name, const std::string& what) {
    const auto isAllowed = [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '-' || c == '_'; };
    if (name.empty() || name.size() > kLongestName || !std::isalnum(static_cast<unsigned char>(name.front())) ||
        !std::all_of(name.begin(), name.end(), isAllowed)) {
        throw Refusal(kInvalidRequest, what + " must be 1 to 64 letters, digits, dots, dashes or underscores.");
    }
    // This is the caller's own string, so the reference lives only as long as the argument.
    return name;
}

}  // namespace backend
