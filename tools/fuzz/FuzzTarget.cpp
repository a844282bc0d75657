/*
 * Pairs each kind of outside data with the reader that parses it and with a run of the game that
 * uses it. Reading is the cheap half and tells a refusal by FormatError; running builds a Trial
 * around the input and ends in its Finish, except for the news, which needs no game. The guarded
 * targets repeat the reader before they run, and return without a Trial when it refuses. The
 * targets sit in one constant table, and both lookups hand out views into it.
 */
#include "fuzz/FuzzTarget.h"

#include <algorithm>
#include <array>

#include "core/GlobalData.h"
#include "core/data/SaveFileNames.h"
#include "core/levels/LevelFormats.h"
#include "core/sound/SoundManager.h"
#include "fuzz/SampleLevel.h"
#include "fuzz/Seeds.h"
#include "fuzz/Trial.h"
#include "platform/Files.h"
#include "platform/Preferences.h"
#include "platform/online/Http.h"
#include "progress/PersistentDataManager.h"
#include "progress/cloud/CloudMerge.h"
#include "progress/files/JsonRecords.h"
#include "progress/files/ProgressFile.h"
#include "progress/files/SnapshotCheck.h"
#include "progress/news/NewsListing.h"

namespace {

constexpr std::string_view kPreferencesFileName = "preferences.json";

// Only FormatError counts as a refusal. Any other exception passes through to the caller, so a
// reader that breaks in another way is not taken for one that says no.
bool Accepts(void (*read)(std::string_view), std::string_view input) {
    try {
        read(input);
        return true;
    } catch (const FormatError&) {
        return false;
    }
}

// Drops what the reader returns, which gives readers of different result types the one signature
// that a target stores.
template <auto Reader>
void Read(std::string_view input) {
    Reader(input);
}

/// Spares starting the game for an input that it would never see.
template <auto Reader, auto Run>
void IfAccepted(std::string_view input) {
    if (Accepts(Read<Reader>, input)) Run(input);
}

void PlayLevelFile(std::string_view bytes) {
    Trial trial;
    // The Trial puts the sample level under this same id, so the replacement has to come after the
    // Trial is built and before the slot starts.
    GlobalData::SetLevelDef(kSampleLevelId, ReadLevelFile(bytes));
    trial.StartSampleSlot();
    trial.Play();
    trial.Finish();
}

void PlayLevelText(std::string_view text) {
    Trial trial;
    GlobalData::Zi2LoadLevelFileFromString(text, kEditorLevelId);
    // The editor saves and mails what it has loaded.
    ReadLevelFile(WriteLevelFile(*GlobalData::LevelDef(kEditorLevelId)));
    ReadLevelText(WriteLevelText(*GlobalData::LevelDef(kEditorLevelId)));
    // This path opens the game scene itself instead of going through StartSampleSlot, so it has to
    // name the level first.
    GlobalData::Instance()._currentLevelID = kEditorLevelId;
    trial.Open(kGameSceneName);
    trial.Play();
    trial.Finish();
}

void UseProgressFile(std::string_view bytes) {
    Trial trial{{{overallGameProgressFilename, bytes}}};
    trial.UseProfile();
    trial.Finish();
}

void ReadJsonFiles(std::string_view text) {
    ReadTowerUpgrades(text);
    ReadCurrencies(text);
}

/// The files share no key and ignore those that they do not know, so one text can stand for them all.
void UseJsonFiles(std::string_view text) {
    Trial trial{{{towerUpgradesFilename, text},
                 {currenciesFilename, text},
                 {soundSettingsFilename, text},
                 {kPreferencesFileName, text}}};
    SoundManager::instance();
    // Stores the value that was just read, so that one from the input goes through the writer as
    // well.
    platform::SetPreference("key", platform::GetPreference("key"));
    // The target is not guarded, because the sound settings and preferences are tried with every
    // text. The menus follow only when both progress files can be read.
    if (Accepts(ReadJsonFiles, text)) trial.UseProfile();
    trial.Finish();
}

void ReadSnapshot(std::string_view text) {
    // Parsing is not enough: the snapshot must also fit the sample level, which is the one that
    // the Trial of ResumeSnapshot sets up.
    CheckSnapshotFitsLevel(ReadGameInProgress(text), SampleLevel());
}

void ResumeSnapshot(std::string_view text) {
    Trial trial{{{gipFileName, text}}};
    PersistentDataManager::instance().LoadGameInProgress();
    trial.Play();
    trial.Finish();
}

void MergeCloudDocument(std::string_view text) {
    Trial trial;
    // Gives the merge stored progress to meet; without it the document would only ever be merged
    // into that of a new player.
    MakeSampleProgress();
    CloudMerge{}.UpdateLocalSaveDataWithCloudFileJson(text);
    trial.UseProfile();
    trial.Finish();
}

void ReadNews(std::string_view text) {
    const std::optional<NewsItem> item = ReadNewsListing(text);
    if (!item) return;
    platform::IsWebAddress(Trimmed(platform::JoinUrl("https://news.example/", item->imageFileName)));
    platform::IsWebAddress(Trimmed(item->link));
}

// Since nothing is refused here, every change that MutateValues makes for this target is kept.
void AcceptAnything(std::string_view) {}

/// Whatever the files that it holds, the start carries them out and reads them.
void StartWithFilesSavedTogether(std::string_view bytes) {
    Trial trial{{{platform::kSavedTogetherFileName, bytes}}};
    trial.UseProfile();
    trial.Finish();
}

// The functions are template arguments, so each combination yields plain function pointers that
// need no captured state and can stand in a constexpr table.
template <auto Reader, auto Run>
constexpr FuzzTarget Guarded(std::string_view name, FuzzTarget::Spelling spelling,
                             std::vector<std::string> (*seeds)()) {
    return {name, spelling, Read<Reader>, IfAccepted<Reader, Run>, seeds};
}

using enum FuzzTarget::Spelling;

constexpr std::array kTargets{
    Guarded<ReadLevelFile, PlayLevelFile>("level-file", Binary, LevelFileSeeds),
    Guarded<ReadLevelText, PlayLevelText>("level-text", Text, LevelTextSeeds),
    Guarded<ReadProgressFile, UseProgressFile>("progress-file", Binary, ProgressFileSeeds),
    FuzzTarget{"json-files", Text, ReadJsonFiles, UseJsonFiles, JsonFileSeeds},
    Guarded<ReadSnapshot, ResumeSnapshot>("snapshot", Text, SnapshotSeeds),
    Guarded<ReadCloudDocument, MergeCloudDocument>("cloud-document", Text, CloudDocumentSeeds),
    FuzzTarget{"news-listing", Text, ReadNews, ReadNews, NewsListingSeeds},
    FuzzTarget{"saved-together", Binary, AcceptAnything, StartWithFilesSavedTogether, SavedTogetherSeeds},
};

}  // namespace

bool FuzzTarget::Accepts(std::string_view input) const {
    // The leading colons are needed, because inside the member its own name hides the free
    // function.
    return ::Accepts(read, input);
}

std::span<const FuzzTarget> FuzzTargets() {
    return kTargets;
}

const FuzzTarget* FindFuzzTarget(std::string_view name) {
    const auto found = std::ranges::find(kTargets, name, &FuzzTarget::name);
    // The pointer leads into the constant table, so it stays valid for the whole run and nobody
    // has to free it.
    return found == kTargets.end() ? nullptr : &*found;
}
