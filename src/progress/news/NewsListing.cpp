/*
 * Takes apart the short text that names the current news item. ReadNewsListing splits it with
 * wwwStr2Array, checks the marker and reads the next three entries; further ones are ignored. The
 * id is trimmed here, but the image name and the link are not, so their users must trim them.
 */
#include "progress/news/NewsListing.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr std::string_view kMarker = "12345";
constexpr std::string_view kSeparators = ";\n";
constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";
constexpr std::size_t kEntriesOfAnItem = 4;

int IntegerOrZero(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    // A number too large for an int leaves value at 0, and "12a" stops before the end and gives 0
    // as well.
    return std::from_chars(text.data(), end, value).ptr == end ? value : 0;
}

}  // namespace

std::vector<std::string> wwwStr2Array(std::string_view str) {
    std::vector<std::string> entries;
    while (!str.empty()) {
        const std::string_view entry = str.substr(0, str.find_first_of(kSeparators));
        if (!Trimmed(entry).empty()) entries.emplace_back(entry);
        str.remove_prefix(std::min(entry.size() + 1, str.size()));
    }
    return entries;
}

std::optional<NewsItem> ReadNewsListing(std::string_view text) {
    const std::vector<std::string> wwwListing = wwwStr2Array(text);
    if (wwwListing.size() < kEntriesOfAnItem || wwwListing[0] != kMarker) return std::nullopt;
    return NewsItem{IntegerOrZero(Trimmed(wwwListing[1])), wwwListing[2], wwwListing[3]};
}

std::string_view Trimmed(std::string_view text) {
    // In blank text both searches give npos: the first is cut down to the size, the second plus 1
    // wraps to 0, and the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
    return text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
}
