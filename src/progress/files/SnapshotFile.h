#pragma once

#include <optional>
#include <string>

#include "core/data/GameInProgressData.h"
#include "core/data/LevelMode.h"

/// The file of one game in progress: the plain one, or that of one world's star or mastery challenge.
class SnapshotFile {
public:
    static SnapshotFile Plain();
    static SnapshotFile StarChallenge(int worldId);
    static SnapshotFile MasteryChallenge(int worldId);
    static SnapshotFile ForLevel(int levelId, LevelMode mode);

    /// Empty when the file is missing or cleared, cannot be read, or does not fit its level.
    std::optional<GameInProgressData> ReadLive() const;
    /// The file as it is, for the support mail; "XXX" when there is none.
    std::string Text() const;

    void Write(const GameInProgressData& game) const;
    void Clear() const { Write({}); }

private:
    SnapshotFile(const std::string& suffix, std::optional<int> challengeWorldId);

    bool ReadsOlderFile() const;
    GameInProgressData Parse(std::string_view text) const;

    std::string m_name;
    std::string m_olderName;  // from an earlier version of the game; read, never changed
    std::optional<int> m_challengeWorldId;
};
