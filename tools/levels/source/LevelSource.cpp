/*
 * Reads a level's TOML text into a level definition and a checked plan. ReadLevelSource parses the
 * text, and SourceReader then fills m_def section by section in a fixed order, as later sections
 * use the legend and the board size. Values pass through small helpers that check their type and
 * report the source line. Whatever is wrong in the text ends the reading with a SourceError at the
 * first fault found.
 */
#include "levels/source/LevelSource.h"

#include <algorithm>

#include <fmt/format.h>
#include <toml++/toml.h>

#include "levels/source/Drawing.h"
#include "levels/source/Plan.h"
#include "levels/source/Rules.h"

namespace {

constexpr int kUnbreakableDoorHP = 110000;
constexpr std::array<std::string_view, 14> kKeys{"type",   "coins",  "sparks",  "towers", "strength",
                                                 "health", "waves",  "door_hp", "board",  "phases",
                                                 "goals",  "twists", "plan",    "legend"};

int LineOf(const toml::node& node) {
    return static_cast<int>(node.source().begin.line);
}

// The view points into the parsed table and is good for as long as that table lives.
std::string_view TextOf(const toml::node& node) {
    if (!node.is_string()) throw SourceError(LineOf(node), "a text in quotes is expected");
    return node.as_string()->get();
}

Phrase PhraseOf(const toml::node& node) {
    return {TextOf(node), LineOf(node)};
}

/// The elements of a list. A lone value counts as a list of one, and a missing one as an empty list.
std::vector<const toml::node*> ListOf(const toml::node* node) {
    if (!node) return {};
    if (!node->is_array()) return {node};
    std::vector<const toml::node*> elements;
    for (const toml::node& element : *node->as_array()) elements.push_back(&element);
    return elements;
}

class SourceReader {
public:
    explicit SourceReader(const toml::table& table) : m_table(table) {}

    AuthoredLevel Read(Zi2Tileset tileset) {
        // Unknown keys are refused before anything is read. Otherwise a misspelt optional key,
        // such as "spark", would be silently ignored.
        for (const auto& [key, value] : m_table) {
            if (std::find(kKeys.begin(), kKeys.end(), key.str()) == kKeys.end())
                throw SourceError(LineOf(value), fmt::format("unknown key \"{}\"", key.str()));
        }
        m_def.tileset = tileset;
        // The legend comes first because boards and goals look characters up in it. The plan comes
        // last, as its tiles are checked against the map size that ReadBoards sets.
        ReadLegend();
        ReadBoards();
        ReadSettings();
        ReadTwists();
        ReadGoals();
        return {m_def, ReadPlanText()};
    }

private:
    const toml::node& Required(std::string_view key) const {
        if (!m_table.contains(key)) throw SourceError(1, fmt::format("\"{}\" is missing", key));
        return *m_table.get(key);
    }

    // T follows from `least`, so an int setting refuses 1.5, while "health", given as a double,
    // takes both 1 and 0.5.
    template <class T>
    T NumberOf(const toml::node& node, T least) const {
        const auto number = node.is_number() ? node.value<T>() : std::nullopt;
        if (!number || *number < least)
            throw SourceError(LineOf(node), fmt::format("a number of at least {} is expected", least));
        return *number;
    }

    template <class T>
    T OptionalNumber(std::string_view key, T least, T otherwise) const {
        return m_table.contains(key) ? NumberOf(Required(key), least) : otherwise;
    }

    void ReadLegend() {
        const toml::node* legend = m_table.get("legend");
        if (!legend) return;
        if (!legend->is_table()) throw SourceError(LineOf(*legend), "the legend is a table");
        for (const auto& [character, meaning] : *legend->as_table())
            m_legend.Define(character.str(), TextOf(meaning), LineOf(meaning));
    }

    Drawing DrawingOf(const toml::node& node) const { return {TextOf(node), LineOf(node) + 1, m_legend}; }

    void ReadBoards() {
        Drawing board = DrawingOf(Required("board"));
        board.ApplyAsStart(m_def);
        // The starting board takes the first place in levelPhases with an empty phase, so the
        // first drawn change has index 1.
        m_def.levelPhases.emplace_back();
        for (const toml::node* node : ListOf(m_table.get("phases"))) {
            const Drawing next = DrawingOf(*node);
            m_def.levelPhases.push_back(next.PhaseAfter(board));
            // Each phase is compared with the one before it, not with the starting board.
            board = next;
        }
    }

    void ReadSettings() {
        Phrase type = PhraseOf(Required("type"));
        if (type.Accept("endless")) {
            m_def.levelType = Zi2LevelType::eEndless;
        } else if (type.Accept("doorbuster")) {
            m_def.levelType = Zi2LevelType::eDoorbuster;
        } else if (!type.Accept("normal")) {
            type.Fail("the type is normal, endless or doorbuster");
        }
        // Outside doorbuster levels "door_hp" is not read, even if the text has it.
        m_def.doorHP =
            m_def.levelType == Zi2LevelType::eDoorbuster ? NumberOf(Required("door_hp"), 1) : kUnbreakableDoorHP;
        m_def.startingCoins = NumberOf(Required("coins"), 0);
        m_def.startingSparks = OptionalNumber("sparks", 0, 0);
        m_def.rozedDiffStartLevel = OptionalNumber("strength", 1, 1);
        m_def.rozedHealthMult = static_cast<float>(OptionalNumber("health", 0.01, 1.0));

        const auto waves = ReadWaves(PhraseOf(Required("waves")));
        m_def.waveTypes = Repeated(waves);
        // numWaves keeps the count as written, while waveTypes is filled to its full length:
        // "normal*3 fast" gives 4 waves.
        m_def.numWaves = static_cast<int>(waves.size());

        // Towers not named here are left as they are in a new definition. An empty text enables
        // none.
        for (Phrase towers = PhraseOf(Required("towers")); !towers.AtEnd();)
            m_def.enabledTowers.SetEnabled(towers.Tower(), true);
    }

    void ReadTwists() {
        for (const toml::node* node : ListOf(m_table.get("twists"))) {
            // Tested before adding, so that the error points at the fifth twist itself.
            if (m_def.m_twistList.size() == kNumTwistSlots) throw SourceError(LineOf(*node), "more than four twists");
            m_def.m_twistList.push_back(ReadTwist(PhraseOf(*node)));
        }
        // The game heeds twists only in a list of exactly four.
        m_def.m_twistList.resize(kNumTwistSlots);
    }

    // The outer list holds queues and the inner ones hold goals. Two texts in a plain list are
    // thus two queues of one goal each, and one queue of two goals needs a list within the list.
    void ReadGoals() {
        const toml::node& goals = Required("goals");
        const auto queues = ListOf(&goals);
        if (queues.size() > m_def.m_gameGoalQueues.size())
            throw SourceError(LineOf(goals), "more than four queues of goals");
        for (size_t i = 0; i < queues.size(); ++i) {
            for (const toml::node* goal : ListOf(queues[i]))
                m_def.m_gameGoalQueues[i].push_back({ReadGoal(TextOf(*goal), LineOf(*goal), m_legend)});
        }
        // Runs once all queues are filled, so it sees the goals together. Its error points at the
        // start of the whole list.
        if (const auto fault = FindFaultInGoals(m_def)) throw SourceError(LineOf(goals), *fault);
    }

    // Steps are parsed only to check them, and the plan is handed on as text, one step a line.
    // ReadBoards must have run, or IsOnMap would not know the board's size.
    std::string ReadPlanText() const {
        std::string plan;
        for (const toml::node* node : ListOf(m_table.get("plan"))) {
            const PlanStep step = ReadPlanStep(PhraseOf(*node));
            if (!m_def.IsOnMap(step.tile.x, step.tile.y))
                throw SourceError(LineOf(*node), "that tile is not on the board");
            plan += fmt::format("{}\n", TextOf(*node));
        }
        return plan;
    }

    // Refers to the table that ReadLevelSource parses, a temporary that lives until Read has
    // returned. The result must own its data and not point into the table.
    const toml::table& m_table;
    Legend m_legend;
    Zi2LevelDef m_def;
};

}  // namespace

// Syntax errors from the parser are turned into SourceError, so callers meet them in the same form
// as faults in the content.
AuthoredLevel ReadLevelSource(std::string_view text, Zi2Tileset tileset) {
    try {
        return SourceReader(toml::parse(text)).Read(tileset);
    } catch (const toml::parse_error& error) {
        throw SourceError(static_cast<int>(error.source().begin.line), std::string(error.description()));
    }
}
