/*
 * Turns level sources into level files, world by world. The folder and the start of the file name
 * give the slot, and the catalogue of shipped levels gives the name to write it under. Each source
 * has its own try block, so a mistake is reported and the others are still compiled, with the
 * failure kept for the exit code.
 */
#include "levels/Compile.h"

#include <cstdlib>
#include <fstream>
#include <set>

#include <fmt/format.h>

#include "core/balance/StaticDataManager.h"
#include "core/levels/LevelCatalogue.h"
#include "core/levels/LevelFormats.h"
#include "levels/source/LevelSource.h"
#include "platform/Files.h"

namespace fs = std::filesystem;

namespace {

void Write(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    // The flush makes a failed write show in the stream's state before it is tested; otherwise it
    // could surface only in the destructor, unseen.
    out << bytes << std::flush;
    if (!out) throw std::runtime_error(fmt::format("{} cannot be written", file.string()));
}

void CompileLevel(const fs::path& source, int slot, const fs::path& output) {
    const auto text = platform::ReadFile(source);
    if (!text) throw std::runtime_error("the file cannot be read");
    // Worlds count from 1 and the tileset values from 0, so world 1 takes the tileset of value 0.
    const AuthoredLevel level = ReadLevelSource(*text, static_cast<Zi2Tileset>(WorldOfSlot(slot) - 1));
    const std::string bytes = WriteLevelFile(level.def);
    // Comes before the writing, so a refused level leaves the earlier output as it was.
    ReadLevelFile(bytes);  // throws for a level that the game would refuse
    Write(output / LevelFileOfSlot(slot), bytes);
    if (level.plan.empty()) {
        // Clears away the plan of an earlier compilation. It is no error when there is none.
        fs::remove(output / PlanFileOfSlot(slot));
    } else {
        Write(output / PlanFileOfSlot(slot), level.plan);
    }
}

}  // namespace

int CompileLevels(const fs::path& sources, const fs::path& output, std::ostream& errors) {
    std::set<int> slots;
    bool failed = false;
    for (int world = 1; world <= WorldCount::numWorlds; ++world) {
        const fs::path folder = sources / fmt::format("world{}", world);
        if (!fs::is_directory(folder)) continue;
        for (const std::string& name : platform::ListFiles(folder)) {
            if (!name.ends_with(".toml")) continue;
            const fs::path source = folder / name;
            try {
                // 07-title.toml gives 7. Without a dash the whole name is tried, and what is no
                // number becomes 0, which the range check refuses.
                const int position = WholeNumber(name.substr(0, name.find('-'))).value_or(0);
                if (position < 1 || position > kLevelsPerWorld)
                    throw std::runtime_error("the name begins with the position in the world: 07-title.toml");
                // The slot is taken before compiling, so a second source for it is reported even
                // when the first one fails.
                if (!slots.insert(LevelSlot(world, position)).second)
                    throw std::runtime_error("another level has this position");
                CompileLevel(source, LevelSlot(world, position), output);
            } catch (const std::exception& error) {
                const auto* mistake = dynamic_cast<const SourceError*>(&error);
                errors << fmt::format("{}:{}: {}\n", source.string(), mistake ? mistake->line : 1, error.what());
                failed = true;
            }
        }
    }
    // A source with a bad name also leaves the set empty, but it has had its own message.
    if (slots.empty() && !failed) errors << sources.string() << ": no level sources\n";
    return failed || slots.empty() ? EXIT_FAILURE : EXIT_SUCCESS;
}

// Goes from the slot to its level id and from there to the catalogue's entry; an id that is not
// listed gives an empty path.
fs::path LevelFileOfSlot(int slot) {
    for (const ShippedLevel& level : ShippedLevels()) {
        if (level.levelId == StaticDataManager::GetLevelIdForSlot(slot)) return level.fileName;
    }
    return {};
}

fs::path PlanFileOfSlot(int slot) {
    return LevelFileOfSlot(slot).replace_extension(".plan");
}
