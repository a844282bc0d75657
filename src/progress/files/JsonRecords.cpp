/*
 * Turns the upgrade, currency and game-in-progress records into compact JSON text and back. A
 * VisitFields overload for each kind of record pairs its keys with its members, and the templates
 * Write and Read both walk that list, calling themselves for nested lists and records. A key
 * therefore has one spelling for both directions, and a member that is not visited is neither
 * saved nor loaded. The public readers go through Parse, and those for upgrades and currencies
 * then adjust or check what came back. No state is kept between calls.
 */
#include "progress/files/JsonRecords.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <set>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "progress/files/JsonValues.h"

namespace {

using nlohmann::json;
using nlohmann::ordered_json;

// Holds for a type whose push_back takes a default element, as a vector's does. Write and Read use
// it to tell lists from records, which go through VisitFields instead.
template <class T>
concept List = requires(T list) {
    list.push_back({});
};

// Each record's keys, in the order in which they are written. The same list serves for reading.

void VisitFields(Is<TowerUpgradeDataEntry> auto& entry, auto field) {
    field("worldId", entry.worldId);
    field("towerType", entry.towerType);
    field("upgradeLevel", entry.upgradeLevel);
}

void VisitFields(Is<TowerUpgradeData> auto& upgrades, auto field) {
    field("m_upgradeDataEntries", upgrades.m_upgradeDataEntries);
}

void VisitFields(Is<CurrencyInfo> auto& balance, auto field) {
    field("currencyType", balance.currencyType);
    field("amount", balance.amount);
}

void VisitFields(Is<PerkUpgradeDataEntry> auto& entry, auto field) {
    field("worldId", entry.worldId);
    field("perkType", entry.perkType);
    field("upgradeLevel", entry.upgradeLevel);
}

void VisitFields(Is<CurrencyData> auto& currencies, auto field) {
    field("currencyInfos", currencies.currencyInfos);
    field("perkInfos", currencies.perkInfos);
}

void VisitFields(Is<Zi2ObstacleData> auto& obstacle, auto field) {
    field("tileX", obstacle.tileX);
    field("tileY", obstacle.tileY);
    field("doodadType", obstacle.doodadType);
    field("health", obstacle.health);
    field("maxHP", obstacle.maxHP);
    field("isDoodadTarget", obstacle.isDoodadTarget);
}

void VisitFields(Is<Zi2RozedData> auto& rozed, auto field) {
    field("rozedType", rozed.rozedType);
    field("x", rozed.x);
    field("y", rozed.y);
    field("z", rozed.z);
    field("xRot", rozed.xRot);
    field("yRot", rozed.yRot);
    field("zRot", rozed.zRot);
    field("parentTileX", rozed.parentTileX);
    field("parentTileY", rozed.parentTileY);
    field("rozedID", rozed.rozedID);
    field("rozedHP", rozed.rozedHP);
    field("secondsOld", rozed.secondsOld);
    field("slowAmount", rozed.slowAmount);
    field("stunTimeRemaining", rozed.stunTimeRemaining);
    field("stun2TimeRemaining", rozed.stun2TimeRemaining);
}

void VisitFields(Is<Zi2TowerData> auto& tower, auto field) {
    field("myTileX", tower.myTileX);
    field("myTileY", tower.myTileY);
    field("towerType", tower.towerType);
    field("towerLevel", tower.towerLevel);
    field("batteryPower", tower.batteryPower);
    field("currentCoins", tower.currentCoins);
    field("targetLockedOn", tower.targetLockedOn);
    field("currentBeamDamageAmount", tower.currentBeamDamageAmount);
    field("currentChargePercentage", tower.currentChargePercentage);
    field("activateIsReady", tower.activateIsReady);
    field("isActive", tower.isActive);
    field("xRot", tower.xRot);
    field("yRot", tower.yRot);
    field("zRot", tower.zRot);
    field("currentCooldownTimeInSeconds", tower.currentCooldownTimeInSeconds);
}

void VisitFields(Is<Zi2ProjectileData> auto& projectile, auto field) {
    field("towerType", projectile.towerType);
    field("towerLevel", projectile.towerLevel);
    field("x", projectile.x);
    field("y", projectile.y);
    field("z", projectile.z);
    field("rotx", projectile.rotx);
    field("roty", projectile.roty);
    field("rotz", projectile.rotz);
    field("damageMult", projectile.damageMult);
    field("acquireRange", projectile.acquireRange);
    field("roruzeAlreadyHit", projectile.roruzeAlreadyHit);
    field("doodadsAlreadyHit", projectile.doodadsAlreadyHit);
    field("targetRozedID", projectile.targetRozedID);
}

void VisitFields(Is<GameInProgressData> auto& game, auto field) {
    field("gameIsInProgress", game.gameIsInProgress);
    field("levelSlot", game.levelSlot);
    field("levelID", game.levelID);
    field("numCoins", game.numCoins);
    field("currentWave", game.currentWave);
    field("startGameTimer", game.startGameTimer);
    field("waveTimer", game.waveTimer);
    field("nextRozedTimer", game.nextRozedTimer);
    field("numRoruzeLeftToSpawnThisWave_Old", game.numRoruzeLeftToSpawnThisWave_Old);
    field("currentWaveDefID_Old", game.currentWaveDefID_Old);
    field("cookieJarHP", game.cookieJarHP);
    field("gameOver", game.gameOver);
    field("youWon", game.youWon);
    field("showGameOverDialogDelay", game.showGameOverDialogDelay);
    field("obstacleList", game.obstacleList);
    field("rozedList", game.rozedList);
    field("towerList", game.towerList);
    field("projectileList", game.projectileList);
    field("currentGameGoals", game.currentGameGoals);
    // Each goal queue has a key of its own, so queue 0 is stored under "gameGoalCriteriaValues0".
    // All the value keys come before the first remaining-time key, which is why there are two
    // loops rather than one.
    for (std::size_t queue = 0; queue < kNumGoalQueues; ++queue) {
        field(fmt::format("gameGoalCriteriaValues{}", queue), game.gameGoalCriteriaValues[queue]);
    }
    for (std::size_t queue = 0; queue < kNumGoalQueues; ++queue) {
        field(fmt::format("gameGoalCriteriaTimeRemaining{}", queue), game.gameGoalCriteriaTimeRemaining[queue]);
    }
    field("currentLevelPhase", game.currentLevelPhase);
    field("showTerrainCubes", game.showTerrainCubes);
    field("isMasteryMode", game.isMasteryMode);
    field("numSparks", game.numSparks);
}

// One overload serves both criteria types, since each keeps its numbers in `values`. T is deduced
// as const when writing, and Is allows for that.
template <class T>
requires Is<T, CriteriaValues> || Is<T, CriteriaRemainingTimeValues>
void VisitFields(T& criteria, auto field) {
    field("values", criteria.values);
}

/// The double that prints as briefly as the float does: 0.9, not 0.8999999761581421. JSON has no word for infinity.
double Printable(float value) {
    // NaN is caught here as well as infinity. The JSON library would write either as null, and
    // Read treats a null member as a missing one.
    if (!std::isfinite(value)) return 0;
    // fmt picks the fewest digits that identify the float, and reading them as a double gives the
    // double nearest to that short text. A direct conversion would carry the float's rounding
    // error into the output.
    const std::string text = fmt::to_string(value);
    double printable = 0;
    std::from_chars(text.data(), text.data() + text.size(), printable);
    return printable;
}

// Builds the JSON for a value by its type. Float has to be tested before the scalars, because it
// is one of them and would otherwise skip Printable. Enums also take the scalar branch and are
// written as their numbers.
template <class T>
ordered_json Write(const T& value) {
    if constexpr (std::is_same_v<T, float>) {
        return Printable(value);
    } else if constexpr (std::is_scalar_v<T>) {
        return value;
    } else if constexpr (List<T>) {
        // Starting from array() makes an empty list come out as [], where a default JSON value
        // would be null and Read would leave the member at its default.
        auto array = ordered_json::array();
        // Naming the element type matters for a list such as std::vector<bool>, whose iterator
        // yields a proxy: it becomes a plain bool here, so Write takes the scalar branch.
        for (const typename T::value_type& entry : value) array.push_back(Write(entry));
        return array;
    } else {
        auto object = ordered_json::object();
        // ordered_json keeps keys in the order of insertion, while plain json would sort them by
        // name.
        VisitFields(value, [&](const std::string& key, const auto& member) { object[key] = Write(member); });
        return object;
    }
}

// Converts a node to T or throws. `key` serves only for the message. Bool is tested before the
// integers because it is an integral type too, and here a 0 or 1 does not pass for false or true.
template <class T>
T Read(const json& node, std::string_view key) {
    if constexpr (std::is_same_v<T, bool>) {
        ExpectJson(node.is_boolean(), key, "true or false");
        return node.get<bool>();
    } else if constexpr (std::is_same_v<T, float>) {
        return ReadFloat(node, key);
    } else if constexpr (std::is_enum_v<T>) {
        // The number is not compared with the enum's defined values at this point. For a snapshot,
        // CheckBoardObjects does that later for the kinds of obstacles, rozeds, towers and
        // projectiles.
        return static_cast<T>(ReadInteger<int>(node, key));
    } else if constexpr (std::is_integral_v<T>) {
        return ReadInteger<T>(node, key);
    } else if constexpr (List<T>) {
        ExpectJson(node.is_array(), key, "a list");
        T list;
        // Entries are read under the list's own key, so an error names the list and not the
        // position. A null entry in a list of records is refused, unlike a null member of a
        // record.
        for (const json& entry : node) list.push_back(Read<typename T::value_type>(entry, key));
        return list;
    } else {
        ExpectJson(node.is_object(), key, "a record");
        T record;
        // VisitFields hands over each member by reference, and its deduced type selects the Read
        // that fills it. A member whose key is absent or null keeps the value that the
        // default-constructed record gave it.
        VisitFields(record, [&]<class Member>(const std::string& name, Member& member) {
            const auto found = node.find(name);
            if (found != node.end() && !found->is_null()) member = Read<Member>(*found, name);
        });
        return record;
    }
}

/// The text "null" gives an empty record.
template <class Record>
Record Parse(std::string_view text) {
    try {
        const json root = json::parse(text);
        // The root has no key, so "the file" stands in for one: the text [] fails with "the file
        // is not a record".
        return root.is_null() ? Record{} : Read<Record>(root, "the file");
    } catch (const json::exception& error) {
        // Callers need to catch only FormatError, as syntax errors from the JSON library are
        // turned into one here.
        throw FormatError(error.what());
    }
}

/// The cloud's copy cannot hold a level below 0, and one such entry is no reason to refuse all the others.
void RaiseNegativeLevels(auto& entries) {
    // A level of -3 becomes 0 and a level of 2 stays 2. Works for tower and perk entries alike, as
    // both have an upgradeLevel.
    for (auto& entry : entries) entry.upgradeLevel = std::max(entry.upgradeLevel, 0);
}

}  // namespace

TowerUpgradeData ReadTowerUpgrades(std::string_view text) {
    auto upgrades = Parse<TowerUpgradeData>(text);
    RaiseNegativeLevels(upgrades.m_upgradeDataEntries);
    return upgrades;
}

CurrencyData ReadCurrencies(std::string_view text) {
    auto currencies = Parse<CurrencyData>(text);
    RaiseNegativeLevels(currencies.perkInfos);
    std::set<CurrencyType> seen;
    for (const CurrencyInfo& balance : currencies.currencyInfos) {
        // insert reports false for a currency that is already in the set. The whole text is then
        // refused, since nothing in it tells which of the two balances counts.
        if (!seen.insert(balance.currencyType).second) {
            throw FormatError(fmt::format("{} is listed twice", NameOf(balance.currencyType)));
        }
    }
    return currencies;
}

GameInProgressData ReadGameInProgress(std::string_view text) {
    return Parse<GameInProgressData>(text);
}

std::string ToJson(const TowerUpgradeData& upgrades) {
    // dump without an indent writes everything on one line with no spaces.
    return Write(upgrades).dump();
}

std::string ToJson(const CurrencyData& currencies) {
    return Write(currencies).dump();
}

std::string ToJson(const GameInProgressData& snapshot) {
    return Write(snapshot).dump();
}
