/*
 * Times the loading of the level table, once from the shipped files and once from heavier ones.
 * Both benchmarks share LoadLevelTable, which asks for every shipped level and then tears the
 * engine down so that the next iteration starts afresh. The crowded run first points the platform
 * at a temporary folder, and resets that state when it is done.
 */
#include <benchmark/benchmark.h>

#include "core/GlobalData.h"
#include "core/levels/LevelCatalogue.h"
#include "core/levels/LevelFormats.h"
#include "drive/TemporaryFolder.h"
#include "engine/Engine.h"
#include "platform/Files.h"
#include "platform/RunState.h"

namespace {

/// Heavier than most shipped levels: an obstacle on every tile, four doors, and three phases that refill the board.
Zi2LevelDef CrowdedLevel() {
    Zi2LevelDef def = DefaultEditorLevel();
    def.doodadArray = {def.mapWidth, def.mapHeight, DoodadType::eS1};
    for (int x = 0; x < 4; ++x) def.spawnSpotArray(x, 0) = SpawnSpotDef{.x = x};
    def.levelPhases.resize(4);
    for (LevelPhase& phase : def.levelPhases) phase.doodadsToAdd = {kPhaseGridSize, kPhaseGridSize, DoodadInfo{}};
    return def;
}

/// What start-up does: from the files on disk to the filled level table.
void LoadLevelTable(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        // all_of stops at the first level that is missing, so only a complete pass measures the
        // whole table.
        const bool isComplete = std::ranges::all_of(
            ShippedLevels(), [](const ShippedLevel& level) { return GlobalData::LevelDef(level.levelId) != nullptr; });
        // Comes before the check, so that a failed run is torn down as well.
        engine::TearDown();
        if (!isComplete) return state.SkipWithError("a level is missing");
    }
}

void Read160ShippedLevelFiles(benchmark::State& state) {
    LoadLevelTable(state);
}
BENCHMARK(Read160ShippedLevelFiles)->Unit(benchmark::kMillisecond);

void Read160CrowdedLevelFiles(benchmark::State& state) {
    const TemporaryFolder folder;
    const std::string bytes = WriteLevelFile(CrowdedLevel());
    for (const ShippedLevel& level : ShippedLevels()) {
        // Each copy takes the name of a shipped file, so the usual lookup finds it and only the
        // content differs.
        const auto file = folder.path() / "levels" / level.fileName;
        std::filesystem::create_directories(file.parent_path());
        platform::AppendToFile(file, bytes);
    }
    platform::SetShippedFolder(folder.path());
    LoadLevelTable(state);
    platform::ResetRunState();
}
BENCHMARK(Read160CrowdedLevelFiles)->Unit(benchmark::kMillisecond);

}  // namespace
