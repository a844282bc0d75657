/*
 * Keeps the run's level table and remote flags, and moves levels between files, text and that
 * table. Instance() fills the table on first use, and the static methods all reach it through
 * there. Loading and saving turn a format error into a logged LevelFileError, and a level enters
 * the table only after it has been read in full.
 */
#include "core/GlobalData.h"

#include <array>

#include "core/data/SaveFileNames.h"
#include "core/levels/LevelCatalogue.h"
#include "core/levels/LevelFormats.h"
#include "core/text/MailLink.h"
#include "engine/Prelude.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Reachability.h"
#include "platform/Settings.h"
#include "platform/online/BackendClient.h"
#include "platform/online/RemoteFlags.h"

namespace {

constexpr std::array kRemoteFlags{"sale_world1_enabled", "sale_all_curr_pack1", "sale_all_curr_pack2",
                                  "sale_all_curr_pack3", "sale_all_curr_pack4"};

// Indexed by the enum's value, as are the two tables below, so entries must keep the order of
// their enum.
constexpr std::array kSkinNames{"None", "Gold", "Jungle", "Sea", "Sports"};
constexpr std::array kHatNames{"None", "Party", "Mariachi", "Wizard", "Witch", "Viking", "Pimp"};
constexpr std::array kPetNames{"None",        "BrownBlue", "PeachGreen", "GreyPurple", "WhiteRed",
                               "BrownYellow", "BlackRed",  "PinkRed",    "BrownGreen", "GreyOrange"};

constexpr std::string_view kUnusableName = "not a name that a level file can have";

std::string_view DisplayName(std::span<const char* const> names, int value) {
    // A negative value becomes a huge index here, so the one comparison covers both ends. Among
    // the five skins 4 gives "Sports", while 5 and -1 give "Unknown".
    const auto index = static_cast<std::size_t>(value);
    return index < names.size() ? names[index] : "Unknown";
}

std::filesystem::path ShippedLevelPath(std::string_view fileName) {
    return platform::ShippedFolder() / "levels" / fileName;
}

// Logs the failure and returns the same words for the player. The string becomes a filled
// LevelFileError, which is what marks a failure.
LevelFileError Refuse(std::string_view what, std::string_view why) {
    std::string message = fmt::format("{}: {}", what, why);
    LogError("{}", message);
    return message;
}

void FetchRemoteSettings() {
    using enum RemoteConfig::Origin;
    // Without an address or a connection no answer comes, and the flags stay at the false that
    // Init gave them.
    if (!platform::BackendClient::HasAddress() || !platform::InternetIsReachable()) return;
    platform::FetchRemoteFlags(
        [](const auto& flags) {
            GlobalData::ApplyRemoteSettings({Remote, flags});
        },
        [](const platform::BackendError&) { GlobalData::ApplyRemoteSettings({Default}); });
}

}  // namespace

GlobalData& GlobalData::Instance() {
    auto& data = Shared<GlobalData>();
    // An empty table is the sign that Init has not run yet.
    if (data._zi2levelDefs.empty()) data.Init();
    return data;
}

void GlobalData::Init() {
    // These keys are the whole set: ApplyRemoteSettings walks this map and not the answer, so a
    // flag that is missing from kRemoteFlags is ignored.
    for (const char* flag : kRemoteFlags) _remoteSettings[flag] = false;
    FetchRemoteSettings();
    // Has to precede the calls below. They come back through Instance(), which would start Init
    // again, without end, while the table is empty.
    _zi2levelDefs.resize(kLevelTableSize);
    Zi2CreateDefaultLevelEditorLevel();

    // Gathered for a single warning. Passing an absent file to Zi2LoadLevelFile would log an error
    // for each instead.
    std::vector<std::string_view> missing;
    for (const ShippedLevel& level : ShippedLevels()) {
        if (platform::FileExists(ShippedLevelPath(level.fileName))) {
            // The result is dropped on purpose of the table: a file that is present but unreadable
            // has been logged by Refuse, and its slot stays null.
            Zi2LoadLevelFile(std::string{level.fileName}, level.levelId);
        } else {
            missing.push_back(level.fileName);
        }
    }
    if (!missing.empty()) LogWarning("Missing level files: {}, the first being {}", missing.size(), missing.front());
}

void GlobalData::ApplyRemoteSettings(const RemoteConfig& response) {
    switch (response.origin) {
        case RemoteConfig::Origin::Remote:
            Log("New settings loaded this session; update values accordingly.");
            // A known flag that the answer leaves out turns false, even if it was true before.
            for (auto& [key, value] : Instance()._remoteSettings)
                value = response.flags.contains(key) && response.flags.at(key);
            break;
        case RemoteConfig::Origin::Cached:
            Log("No settings loaded this session; using cached values from a previous session.");
            break;
        case RemoteConfig::Origin::Default: Log("No settings loaded this session; using default values."); break;
    }
}

std::shared_ptr<Zi2LevelDef> GlobalData::LevelDef(int levelId) {
    // Turns a bad id into null, whereas SetLevelDef throws std::out_of_range for the same id.
    if (levelId < 0 || levelId >= kLevelTableSize) return nullptr;
    return Instance()._zi2levelDefs[static_cast<std::size_t>(levelId)];
}

void GlobalData::SetLevelDef(int levelId, Zi2LevelDef def) {
    def.levelID = levelId;
    // Swaps the pointer and leaves the old level untouched, so a holder of the earlier one sees no
    // change in mid-play.
    Instance()._zi2levelDefs.at(static_cast<std::size_t>(levelId)) = std::make_shared<Zi2LevelDef>(std::move(def));
}

Zi2Tileset GlobalData::GetTilesetForLevel(int levelId) {
    const auto def = LevelDef(levelId);
    // An id without a level counts as world 1, which spares callers the null check.
    return def ? def->tileset : Zi2Tileset::eWorld1;
}

void GlobalData::Zi2CreateDefaultLevelEditorLevel() {
    // Must come first, since the next lines change and read the level that it puts in the table.
    SetLevelDef(kEditorLevelId, DefaultEditorLevel());
    LevelDef(kEditorLevelId)->hasGoalQueues = false;
    Instance().enabledTowers = LevelDef(kEditorLevelId)->enabledTowers;
    Instance()._genericDialogResponse = nullptr;
}

LevelFileError GlobalData::Zi2LoadLevelFile(const std::string& fileName, int levelId) {
    const bool isPlayersFile = levelId == kEditorLevelId;
    // Only the editor level takes its file from the data folder, so only there is the name
    // checked.
    if (isPlayersFile && !IsUsableFileName(fileName)) return Refuse(fileName, kUnusableName);
    const auto bytes = platform::ReadFile(isPlayersFile ? platform::DataPath(fileName) : ShippedLevelPath(fileName));
    if (!bytes) return Refuse(fileName, "the file cannot be opened");
    try {
        // ReadLevelFile throws before SetLevelDef is entered, so a damaged file leaves the slot's
        // level in place.
        SetLevelDef(levelId, ReadLevelFile(*bytes));
        return std::nullopt;
    } catch (const FormatError& error) {
        return Refuse(fileName, error.what());
    }
}

LevelFileError GlobalData::Zi2LoadLevelFileFromString(std::string_view text, int levelId) {
    try {
        SetLevelDef(levelId, ReadLevelText(text));
        return std::nullopt;
    } catch (const FormatError& error) {
        return Refuse("Level text", error.what());
    }
}

LevelFileError GlobalData::Zi2SaveLevelFile(const std::string& fileName, const Zi2LevelDef& def) {
    if (!IsUsableFileName(fileName)) return Refuse(fileName, kUnusableName);
    // The bytes are made in memory, read back as a test and only then written, so a refusal before
    // that leaves the file on disk as it was.
    const std::string bytes = WriteLevelFile(def);
    try {
        ReadLevelFile(bytes);  // a file that would not load again must not replace one that does
    } catch (const FormatError& error) {
        return Refuse(fileName, error.what());
    }
    if (!platform::SaveFile(platform::DataPath(fileName), bytes)) return Refuse(fileName, "the file cannot be written");
    return std::nullopt;
}

// Sends the level in its text form instead of the file's bytes, since a link can carry only text.
void GlobalData::Zi2EmailLevelFile(const std::string& fileName, const Zi2LevelDef& def) {
    platform::OpenUrl(
        MailLink(platform::CurrentSettings().levelSubmissionAddress, "Zi2Level " + fileName, WriteLevelText(def)));
}

std::string_view GlobalData::GetTowerSkinName(CustomTowerSkin skin) {
    return DisplayName(kSkinNames, ToInt(skin));
}

std::string_view GlobalData::GetHatName(HatType hat) {
    return DisplayName(kHatNames, ToInt(hat));
}

std::string_view GlobalData::GetPetName(PetType pet) {
    return DisplayName(kPetNames, ToInt(pet));
}
