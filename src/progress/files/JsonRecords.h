#pragma once

// The saves that are stored as compact JSON. The readers ignore unknown keys, leave missing ones at their defaults,
// and throw FormatError for text that is no JSON or holds a value of the wrong type.

#include <string>
#include <string_view>

#include "core/data/GameInProgressData.h"
#include "core/data/ProgressRecords.h"

TowerUpgradeData ReadTowerUpgrades(std::string_view text);
/// Also refuses a currency that is listed twice.
CurrencyData ReadCurrencies(std::string_view text);
GameInProgressData ReadGameInProgress(std::string_view text);

std::string ToJson(const TowerUpgradeData& upgrades);
std::string ToJson(const CurrencyData& currencies);
std::string ToJson(const GameInProgressData& snapshot);
