#pragma once

// The cloud copy of a player's progress: one JSON document of three records. Field names are its keys.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/Worlds.h"

/// By world id - 1. A world that the record lacks has no levels.
using LevelsPerWorld = std::array<std::vector<int>, WorldCount::numWorlds>;

/// Its lists are by world id - 1.
struct GameProgressCloudData {
    /// How a last collected day of -1 is stored.
    static constexpr std::uint8_t kNeverCollected = 255;

    std::vector<std::uint64_t> encodedStarsPerWorld;  // see PackedStars
    std::vector<int> challengeModeHighScorePerWorld;
    std::vector<int> masteryChallengeModeHighScorePerWorld;
    std::uint8_t dailyRewardsLastDayCollected = kNeverCollected;
    std::int64_t dailyRewardsLastDateCollected = 0;
    std::vector<float> currentPiggyBankValues;
};

struct ShopAndUpgradesCloudData {
    LevelsPerWorld upgradeLevels;  // "UW1" to "UW8", each by TowerType
};

struct CurrenciesCloudData {
    std::vector<std::int64_t> currencyBalances;  // by CurrencyType
    LevelsPerWorld perkLevels;                   // "pw1" to "pw8", each by PrestigePerkType
};

struct CloudDocument {
    std::optional<GameProgressCloudData> progress;
    std::optional<ShopAndUpgradesCloudData> upgrades;
    std::optional<CurrenciesCloudData> currencies;
};

/// The stars of a world's levels: two bits for each, then one for each that was won in mastery. Positions count from 1.
struct PackedStars {
    std::uint64_t bits = 0;

    /// 0 to 3, or 4 for mastery.
    int Stars(int position) const;
    int StarsWithoutMastery(int position) const;
    void Add(int position, int stars);
};

/// A list may be short or missing. Throws FormatError for text that is no JSON object, a value of the wrong type or
/// out of range, and a list that is longer than this game's: nothing of such a document can be trusted.
CloudDocument ReadCloudDocument(std::string_view text);
/// The same records as older accounts hold them: JSON texts by name.
CloudDocument ReadCloudObjects(const std::map<std::string, std::string>& objects);

std::string ToJson(const GameProgressCloudData& record);
std::string ToJson(const ShopAndUpgradesCloudData& record);
std::string ToJson(const CurrenciesCloudData& record);
/// Each record goes in as a string that holds its JSON text.
std::string ToJson(const CloudDocument& document);
