#pragma once

#include <string_view>

// The game's own files in the data folder.
inline constexpr std::string_view overallGameProgressFilename = "/roruze2_1001d.dat";
inline constexpr std::string_view towerUpgradesFilename = "/tu_1001.dat";
inline constexpr std::string_view currenciesFilename = "/curr_1001.dat";
inline constexpr std::string_view gipFileName = "/gip_1002.dat";
inline constexpr std::string_view kOlderGipFileName = "/gip_1001.dat";
inline constexpr std::string_view kBinaryGipFileName = "/gip_u.txt";
inline constexpr std::string_view soundSettingsFilename = "/sound_1001.dat";
inline constexpr std::string_view kExceptionLogFilename = "/exceptions.log";

/// Whether a name typed by the player may be used for a file of the data folder: it leads nowhere else, and it is
/// none of the game's own files or their variants.
bool IsUsableFileName(std::string_view name);
