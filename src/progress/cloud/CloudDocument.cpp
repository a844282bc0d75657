/*
 * Turns the player's cloud records into JSON and back, and packs a world's stars into one integer.
 * Each record lists its keys once, in VisitFields, and both the writer and the reader walk that
 * list, so the two cannot drift apart. A document holds up to three records, and one that is
 * absent stays absent through a round trip.
 */
#include "progress/cloud/CloudDocument.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/data/Vocabulary.h"
#include "progress/GameProgress.h"
#include "progress/files/JsonValues.h"

namespace {

using nlohmann::json;
using nlohmann::ordered_json;

constexpr const char* kProgressKey = "ProgressData";
constexpr const char* kUpgradesKey = "ShopAndUpgradesData";
constexpr const char* kCurrenciesKey = "CurrencyData";

constexpr int kMostPlainStars = 3;
constexpr int kMasteryStars = 4;
constexpr int kBitsPerLevel = 2;
// The mastery bits, one per level, follow the two-bit star counts of all levels, so a world needs
// three bits per level within the 64.
constexpr int kFirstMasteryBit = kBitsPerLevel * kLevelsPerWorld;

// Each record's keys in the order in which they are written, with the greatest length of each list.

void VisitFields(Is<GameProgressCloudData> auto& record, auto field) {
    // The last argument limits the list's length when reading; the writer ignores it.
    field("encodedStarsPerWorld", record.encodedStarsPerWorld, WorldCount::numWorlds);
    field("challengeModeHighScorePerWorld", record.challengeModeHighScorePerWorld, WorldCount::numWorlds);
    field("masteryChallengeModeHighScorePerWorld", record.masteryChallengeModeHighScorePerWorld, WorldCount::numWorlds);
    field("dailyRewardsLastDayCollected", record.dailyRewardsLastDayCollected);
    field("dailyRewardsLastDateCollected", record.dailyRewardsLastDateCollected);
    field("currentPiggyBankValues", record.currentPiggyBankValues, kNumStoredWorlds);
}

void VisitFields(Is<ShopAndUpgradesCloudData> auto& record, auto field) {
    for (int worldId = 1; worldId <= WorldCount::numWorlds; ++worldId) {
        // Keys count worlds from 1 and the array from 0, so UW1 holds index 0.
        field(fmt::format("UW{}", worldId), record.upgradeLevels[worldId - 1], kNumTowerTypes);
    }
}

void VisitFields(Is<CurrenciesCloudData> auto& record, auto field) {
    field("currencyBalances", record.currencyBalances, ToInt(CurrencyType::numCurrencyTypes));
    for (int worldId = 1; worldId <= WorldCount::numWorlds; ++worldId) {
        field(fmt::format("pw{}", worldId), record.perkLevels[worldId - 1], ToInt(PrestigePerkType::numPerkTypes));
    }
}

template <class Record>
std::string WriteRecord(const Record& record) {
    ordered_json object;
    VisitFields(record, [&](const std::string& key, const auto& value, auto... /*longest*/) { object[key] = value; });
    return object.dump();
}

// Serves the integers other than int: for an int or a float the plain overloads below are the
// better match.
template <class Integer>
void ReadField(const json& node, std::string_view key, Integer& value) {
    value = ReadInteger<Integer>(node, key);
}

/// Every int of a record is a level or a score.
void ReadField(const json& node, std::string_view key, int& value) {
    value = ReadInteger<int>(node, key);
    ExpectJson(value >= 0, key, "in range");
}

void ReadField(const json& node, std::string_view key, float& value) {
    value = ReadFloat(node, key);
}

template <class Entry>
void ReadField(const json& node, std::string_view key, std::vector<Entry>& list, int longest) {
    ExpectJson(node.is_array(), key, "a list");
    // Checked before any entry is read, so an overlong list is refused whole. A shorter one is
    // accepted.
    ExpectJson(std::ssize(node) <= longest, key, fmt::format("a list of at most {}", longest));
    for (const json& entry : node) ReadField(entry, key, list.emplace_back());
}

json Parse(std::string_view text, std::string_view what) {
    // The false turns parse exceptions off; malformed text then gives a discarded value, which
    // fails the object test below.
    json root = json::parse(text, nullptr, false);
    ExpectJson(root.is_object(), what, "a JSON object");
    return root;
}

// A null member is treated like a missing one.
const json* FindMember(const json& object, const std::string& key) {
    const auto found = object.find(key);
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

template <class Record>
Record ReadRecord(const json& object, std::string_view name) {
    ExpectJson(object.is_object(), name, "a record");
    Record record;
    VisitFields(record, [&](const std::string& key, auto& value, auto... longest) {
        // A missing key leaves the field at its default, so records written without it still load.
        if (const json* member = FindMember(object, key)) ReadField(*member, key, value, longest...);
    });
    return record;
}

template <class Record>
std::optional<Record> ReadMember(const json& document, const char* name) {
    const json* member = FindMember(document, name);
    if (!member) return std::nullopt;
    // A record may be a nested object or, as ToJson writes it, a string that holds JSON of its
    // own.
    if (!member->is_string()) return ReadRecord<Record>(*member, name);
    return ReadRecord<Record>(Parse(member->get_ref<const std::string&>(), name), name);
}

CloudDocument ReadMembers(const json& document) {
    return {ReadMember<GameProgressCloudData>(document, kProgressKey),
            ReadMember<ShopAndUpgradesCloudData>(document, kUpgradesKey),
            ReadMember<CurrenciesCloudData>(document, kCurrenciesKey)};
}

}  // namespace

int PackedStars::Stars(int position) const {
    const bool isMastered = (bits >> (kFirstMasteryBit + position - 1) & 1) != 0;
    return isMastered ? kMasteryStars : StarsWithoutMastery(position);
}

// Positions count from 1: position 3 is shifted down by 4 bits and masked to a value from 0 to 3.
int PackedStars::StarsWithoutMastery(int position) const {
    return static_cast<int>(bits >> (kBitsPerLevel * (position - 1)) & kMostPlainStars);
}

// Bits are only ever added, so each position may be filled once: adding 1 to a stored 2 would read
// as 3. Four stars at position 2 store 3 in bits 2 and 3 and set the second mastery bit, so
// StarsWithoutMastery still gives 3.
void PackedStars::Add(int position, int stars) {
    bits |= static_cast<std::uint64_t>(std::clamp(stars, 0, kMostPlainStars)) << (kBitsPerLevel * (position - 1));
    if (stars == kMasteryStars) bits |= std::uint64_t{1} << (kFirstMasteryBit + position - 1);
}

CloudDocument ReadCloudDocument(std::string_view text) {
    return ReadMembers(Parse(text, "the document"));
}

CloudDocument ReadCloudObjects(const std::map<std::string, std::string>& objects) {
    // The map becomes a JSON object whose members are strings, so each record takes the string
    // path of ReadMember.
    return ReadMembers(objects);
}

std::string ToJson(const GameProgressCloudData& record) {
    return WriteRecord(record);
}

std::string ToJson(const ShopAndUpgradesCloudData& record) {
    return WriteRecord(record);
}

std::string ToJson(const CurrenciesCloudData& record) {
    return WriteRecord(record);
}

std::string ToJson(const CloudDocument& document) {
    auto object = ordered_json::object();
    if (document.progress) object[kProgressKey] = ToJson(*document.progress);
    if (document.upgrades) object[kUpgradesKey] = ToJson(*document.upgrades);
    if (document.currencies) object[kCurrenciesKey] = ToJson(*document.currencies);
    return object.dump();
}
