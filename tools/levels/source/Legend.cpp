/*
 * Maps single characters to what they put on a tile, and reads the wave lists that doors and
 * levels use. The constructor enters the fixed characters, Define adds a level's own, and Lookup
 * hands out references that drawings keep as pointers. ReadWaves yields the waves as written, and
 * Repeated stretches them to a full list.
 */
#include "levels/source/Legend.h"

#include <fmt/format.h>

#include "engine/Resources.h"

namespace {

constexpr std::pair<char, DoodadType> kDoodads[] = {
    {'D', DoodadType::eSpawnSpot_DefaultDoor},
    {'J', DoodadType::eCookieJar},
    {'a', DoodadType::eS1},
    {'b', DoodadType::eS2},
    {'c', DoodadType::eS3},
    {'A', DoodadType::eL1},
    {'B', DoodadType::eL2},
    {'#', DoodadType::eNonBuildableGround},
    {'_', DoodadType::ePlate_S_Flat},
    {'+', DoodadType::ePlate_S_Raised},
    {'=', DoodadType::ePlate_L_Flat},
    {'$', DoodadType::ePresent_Coins},
    {'*', DoodadType::ePresent_Sparks},
    {'@', DoodadType::ePresent_Cookies},
    {'s', DoodadType::eSweater},
    {'S', DoodadType::ePresent_Sweater},
};

constexpr std::pair<char, Direction> kRoads[] = {
    {'<', Direction::eLeft}, {'>', Direction::eRight}, {'v', Direction::eDown}, {'^', Direction::eUp}};

// The name has to be written in lower case, as only the enum's name is lowered: "fast" matches a
// name that lowers to "wavetype_fast".
WAVETYPE WaveNamed(std::string_view name, const Phrase& phrase) {
    for (WAVETYPE wave : AllOf<WAVETYPE>()) {
        if (engine::LowerCase(NameOf(wave)) == fmt::format("wavetype_{}", name)) return wave;
    }
    phrase.Fail(fmt::format("\"{}\" is not a kind of wave", name));
}

}  // namespace

Legend::Legend() {
    // Open ground needs an entry too, because Lookup refuses characters that are not in the map.
    m_symbols['.'] = {};
    m_symbols['~'].isSky = true;
    m_symbols['h'].tower = TowerType::HeartBomb;
    for (const auto& [character, doodad] : kDoodads) m_symbols[character].doodad = doodad;
    for (const auto& [character, direction] : kRoads) m_symbols[character].road = direction;
}

void Legend::Define(std::string_view character, std::string_view meaning, int line) {
    const auto halves = SplitAt(meaning, ":");
    Phrase phrase(halves.front(), line);
    // Neither a fixed character nor one defined earlier can be given a new meaning.
    if (character.size() != 1 || m_symbols.contains(character[0]))
        phrase.Fail(fmt::format("\"{}\" is not a single unused character", character));

    Symbol symbol;
    if (phrase.Accept("tower")) {
        symbol.tower = phrase.Tower();
    } else if (phrase.Accept("present")) {
        // "present Crossbow" looks for a doodad named ePresent_Crossbow, and not each tower need
        // have one.
        const auto present = FromName<DoodadType>("ePresent_" + NameOf(phrase.Tower()));
        if (!present) phrase.Fail("no present holds that tower");
        symbol.doodad = *present;
    } else if (phrase.Accept("door")) {
        symbol.doodad = DoodadType::eSpawnSpot_Door;
        symbol.doorHP = phrase.Count();
    } else if (phrase.Accept("gate")) {
        symbol.doodad = DoodadType::eSpawnSpot_IndestructibleDoor;
        symbol.doorHP = SpawnSpotDef{}.hp;
    } else {
        phrase.Fail("a character is a tower, a present, a door or a gate");
    }
    phrase.End();
    // "door 3000: normal" splits into 2 halves and "tower Glue" into 1. A second colon makes 3 and
    // is refused.
    if (halves.size() != (symbol.IsSpawnDoor() ? 2u : 1u))
        phrase.Fail("doors and gates, and only they, list waves after a colon");
    if (symbol.IsSpawnDoor()) symbol.doorWaves = Repeated(ReadWaves({halves.back(), line}));
    m_symbols[character[0]] = symbol;
}

// The reference stays valid when more characters are defined, since a std::map does not move its
// elements.
const Symbol& Legend::Lookup(std::string_view character, int line) const {
    const auto found = character.size() == 1 ? m_symbols.find(character[0]) : m_symbols.end();
    if (found == m_symbols.end()) throw SourceError(line, fmt::format("\"{}\" is not in the legend", character));
    return found->second;
}

// The loop runs at least once, so an empty phrase fails on its missing wave. The result is
// therefore never empty, which Repeated needs.
std::vector<WAVETYPE> ReadWaves(Phrase phrase) {
    std::vector<WAVETYPE> waves;
    do {
        const std::string word = phrase.Word("a wave");
        const auto parts = SplitAt(word, "*");
        const int times = parts.size() == 1 ? 1 : Phrase(parts.back(), phrase.Line()).Count();
        // Checked before inserting, so a huge count fails without filling the list.
        if (times > kWaveListLength - std::ssize(waves))
            phrase.Fail(fmt::format("more than {} waves", kWaveListLength));
        waves.insert(waves.end(), times, WaveNamed(parts.front(), phrase));
    } while (!phrase.AtEnd());
    return waves;
}

// Waves A and B give A, B, A, B and so on. An empty list would divide by zero here.
WaveList Repeated(const std::vector<WAVETYPE>& waves) {
    WaveList list;
    for (size_t i = 0; i < list.size(); ++i) list[i] = waves[i % waves.size()];
    return list;
}
