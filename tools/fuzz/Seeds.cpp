#include "fuzz/Seeds.h"

#include <limits>

#include "core/levels/LevelCatalogue.h"
#include "core/levels/LevelFormats.h"
#include "core/sound/SoundManager.h"
#include "fuzz/SampleLevel.h"
#include "fuzz/Trial.h"
#include "level/Zi2GameManager.h"
#include "platform/Files.h"
#include "platform/Preferences.h"
#include "progress/PersistentDataManager.h"
#include "progress/cloud/CloudSave.h"
#include "progress/files/JsonRecords.h"
#include "progress/files/ProgressFile.h"

namespace {

constexpr int kLevelsBetweenSeeds = 12;  // every seed is played before the search begins
constexpr int kSnapshots = 4;
constexpr float kTimeBetweenSnapshots = 3;  // seconds

std::vector<std::string> LevelSeeds(std::string (*write)(const Zi2LevelDef&)) {
    std::vector<std::string> seeds{write(SampleLevel()), write(DefaultEditorLevel())};
    for (const ShippedLevel& level : ShippedLevels()) {
        if (level.levelId % kLevelsBetweenSeeds != 0) continue;
        const auto bytes = platform::ReadFile(platform::ShippedFolder() / "levels" / level.fileName);
        if (bytes) seeds.push_back(write(ReadLevelFile(*bytes)));
    }
    return seeds;
}

/// Of a new player and of the sample one.
std::vector<std::string> ProfileSeeds(std::string (*write)()) {
    const Trial trial;
    std::vector<std::string> seeds{write()};
    MakeSampleProgress();
    seeds.push_back(write());
    return seeds;
}

}  // namespace

std::vector<std::string> LevelFileSeeds() {
    return LevelSeeds(WriteLevelFile);
}

std::vector<std::string> LevelTextSeeds() {
    return LevelSeeds(WriteLevelText);
}

std::vector<std::string> ProgressFileSeeds() {
    return ProfileSeeds([] { return WriteProgressFile(PersistentDataManager::instance().gameProgress()); });
}

std::vector<std::string> JsonFileSeeds() {
    const Trial trial;
    MakeSampleProgress();
    PersistentDataManager::instance().SaveTowerUpgrades(false);
    PersistentDataManager::instance().SaveCurrencies(false);
    SoundManager::ToggleEnableSFX();
    platform::SetPreference("key", "value");

    std::vector<std::string> seeds;
    for (const std::string& name : platform::ListFiles(platform::DataFolder())) {
        seeds.push_back(platform::ReadFile(platform::DataPath(name)).value());
    }
    return seeds;
}

std::vector<std::string> SnapshotSeeds() {
    Trial trial;
    trial.StartSampleSlot();
    const Zi2GameManager& game = Zi2GameManager::Instance();
    game.controls.UnpauseGame();

    std::vector<std::string> seeds;
    for (int i = 0; i < kSnapshots; ++i) {
        trial.Wait(kTimeBetweenSnapshots);
        seeds.push_back(ToJson(game.snapshot.Capture()));
    }
    return seeds;
}

std::vector<std::string> CloudDocumentSeeds() {
    return ProfileSeeds(GenerateFullSaveDataJson);
}

std::vector<std::string> NewsListingSeeds() {
    return {"12345;7;spring.png;https://news.example/spring", "12345\n0\nspring.png\r\nhttp://news.example\r\n"};
}

namespace {

/// The journal as the game wrote it before a journal ended in its count of files and a checksum. It is still carried
/// out, and so lets the search change the files in it, which the checksum of a journal of today's kind refuses.
std::string InTheOlderForm(std::string_view journal) {
    constexpr std::string_view kOlderHeader = "files saved together, 1\n";
    constexpr std::size_t kChecksumLine = 17;  // bytes
    const std::size_t firstEntry = journal.find('\n', journal.find('\n') + 1) + 1;
    return std::string{kOlderHeader}.append(journal.substr(firstEntry, journal.size() - firstEntry - kChecksumLine));
}

}  // namespace

/// A Time Warp stopped after its files were saved together and before they were all in place.
std::vector<std::string> SavedTogetherSeeds() {
    const Trial trial;
    MakeSampleProgress();
    const auto journal = platform::DataPath(platform::kSavedTogetherFileName);
    for (int nth = 1; !platform::FileExists(journal); ++nth) {
        platform::FailFileOperations(nth, std::numeric_limits<int>::max());
        PersistentDataManager::instance().ActivatePrestige(kSampleWorld);
    }
    platform::FailFileOperations(1, 0);
    const std::string bytes = platform::ReadFile(journal).value();
    return {bytes, InTheOlderForm(bytes)};
}
