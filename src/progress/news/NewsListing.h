#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct NewsItem {
    int id = 0;
    std::string imageFileName;  // in the news folder
    std::string link;
};

/// The entries between semicolons and line feeds. Blank ones are dropped; the others are not trimmed.
std::vector<std::string> wwwStr2Array(std::string_view str);

/// A listing is the marker "12345", an id, an image and a link. Anything else means that there is no news.
std::optional<NewsItem> ReadNewsListing(std::string_view text);

std::string_view Trimmed(std::string_view text);
