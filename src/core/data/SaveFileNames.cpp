/*
 * Vets a file name typed by the player: its length and characters are checked first, then it must
 * not begin like one of the game's own files.
 */
#include "core/data/SaveFileNames.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace {

constexpr std::size_t kMaxNameLength = 200;
constexpr std::string_view kPreferencesFilename = "/preferences.json";
constexpr std::array kOwnFiles{
    overallGameProgressFilename, towerUpgradesFilename, currenciesFilename,    gipFileName,         kOlderGipFileName,
    kBinaryGipFileName,          soundSettingsFilename, kExceptionLogFilename, kPreferencesFilename};

bool IsPlain(std::string_view name) {
    const auto isForbidden = [](unsigned char c) { return c == '/' || c == '\\' || std::iscntrl(c) != 0; };
    // The empty test comes first because front() on an empty view is undefined.
    return !name.empty() && name.size() <= kMaxNameLength && name.front() != '.' &&
           std::ranges::none_of(name, isForbidden);
}

/// Goes by the start of the name, since snapshots and files that were kept aside carry suffixes.
bool IsOwnFile(std::string_view name) {
    std::string path = "/";
    // Ignores case, as some file systems do: "GIP_1002.dat.bak" becomes "/gip_1002.dat.bak" and
    // matches gipFileName. The table must therefore stay lower case.
    for (unsigned char c : name) path += static_cast<char>(std::tolower(c));
    return std::ranges::any_of(kOwnFiles, [&](std::string_view own) { return path.starts_with(own); });
}

}  // namespace

bool IsUsableFileName(std::string_view name) {
    return IsPlain(name) && !IsOwnFile(name);
}
