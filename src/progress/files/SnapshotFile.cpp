/*
 * Keeps one resumable game in each file, with a name suffix to separate the plain game from each
 * world's challenges. ReadLive returns a game only if it parses, fits its level and is still in
 * progress. Challenges fall back on a file with an older name while the current one does not
 * exist; writing goes to the current name alone, so the first Write or Clear hides the older file.
 */
#include "progress/files/SnapshotFile.h"

#include "core/GlobalData.h"
#include "core/balance/StaticDataManager.h"
#include "core/data/Binary.h"
#include "core/data/SaveFileNames.h"
#include "core/data/SaveFiles.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "progress/files/JsonRecords.h"
#include "progress/files/SnapshotCheck.h"

namespace {

constexpr const char* kNoFileText = "XXX";

bool Exists(const std::string& name) {
    return platform::FileExists(platform::DataPath(name));
}

}  // namespace

SnapshotFile::SnapshotFile(const std::string& suffix, std::optional<int> challengeWorldId)
    : m_name(std::string{gipFileName} + suffix),
      m_olderName(std::string{kOlderGipFileName} + suffix),
      m_challengeWorldId(challengeWorldId) {}

SnapshotFile SnapshotFile::Plain() {
    return {"", std::nullopt};
}

SnapshotFile SnapshotFile::StarChallenge(int worldId) {
    // World 3 gets the suffix "_w3" here and "_m_w3" for its mastery challenge, so the two never
    // share a file.
    return {"_w" + std::to_string(worldId), worldId};
}

SnapshotFile SnapshotFile::MasteryChallenge(int worldId) {
    return {"_m_w" + std::to_string(worldId), worldId};
}

SnapshotFile SnapshotFile::ForLevel(int levelId, LevelMode mode) {
    const int worldId = StaticDataManager::GetWorldId(levelId);
    if (mode.isChallengeModeLevel) return StarChallenge(worldId);
    return mode.isMasteryChallengeModeLevel ? MasteryChallenge(worldId) : Plain();
}

std::optional<GameInProgressData> SnapshotFile::ReadLive() const {
    GameInProgressData game;
    if (ReadsOlderFile()) {
        try {
            // `game` is assigned only once Parse has succeeded. After an exception it is still the
            // default record.
            game = Parse(Text());
        } catch (const FormatError& error) {
            platform::LogError("{}: {}", m_olderName, error.what());
        }
    } else if (!LoadSaveFile(m_name, [&](std::string_view text) { game = Parse(text); }) && ReadsOlderFile()) {
        // Reached when ReadsOlderFile was false before loading and is true now, which means that
        // the current file has disappeared in between.
        Clear();  // or the file that was just kept aside would uncover an older run
    }
    if (!game.gameIsInProgress) return std::nullopt;
    return game;
}

std::string SnapshotFile::Text() const {
    return platform::ReadFile(platform::DataPath(ReadsOlderFile() ? m_olderName : m_name)).value_or(kNoFileText);
}

void SnapshotFile::Write(const GameInProgressData& game) const {
    WriteSaveFile(m_name, ToJson(game));
}

bool SnapshotFile::ReadsOlderFile() const {
    // A cleared file still exists, so it keeps the older one hidden.
    return m_challengeWorldId && !Exists(m_name) && Exists(m_olderName);
}

GameInProgressData SnapshotFile::Parse(std::string_view text) const {
    GameInProgressData game = ReadGameInProgress(text);
    // A game that is not in progress skips the checks, as its level need not exist.
    if (!game.gameIsInProgress) return game;

    const auto def = GlobalData::LevelDef(game.levelID);
    if (!def || game.levelID == kEditorLevelId)
        throw FormatError(fmt::format("level {} cannot be resumed", game.levelID));
    // Keeps a challenge from resuming a game that belongs to another world.
    if (m_challengeWorldId && StaticDataManager::GetWorldId(game.levelID) != *m_challengeWorldId) {
        throw FormatError(fmt::format("level {} is not in world {}", game.levelID, *m_challengeWorldId));
    }
    CheckSnapshotFitsLevel(game, *def);
    return game;
}
