#pragma once

#include <array>
#include <vector>

#include "core/data/ProgressRecords.h"
#include "progress/SaveDate.h"

inline constexpr int kNumStoredWorlds = 10;  // the progress file has room for more worlds than the game has
inline constexpr float m_basePigValue = 4000;
inline constexpr float kPiggyBankMax = 200000;

/// The runs and the high scores of one kind of challenge.
struct ChallengeProgress {
    struct HighScore {
        int worldId = 0;
        int stars = 0;
    };

    std::array<ChallengeModeData, kNumStoredWorlds> runs{};  // by world id
    std::vector<HighScore> highScores;                       // in the order in which they were first set

    ChallengeModeData& Run(int worldId) { return runs.at(static_cast<std::size_t>(worldId)); }
    const ChallengeModeData& Run(int worldId) const { return runs.at(static_cast<std::size_t>(worldId)); }

    /// 0 when the world has none.
    int GetHighScore(int worldId) const;
    void SetHighScore(int worldId, int stars);
};

/// Everything that the progress file holds. A new record is that of a new player before any slot is unlocked.
struct GameProgress {
    GameProgress() { m_piggyBankValues.fill(m_basePigValue); }

    /// Null for a slot that has no entry, which counts as locked with 0 stars.
    LevelSlotInfo* FindSlot(int slotNumber);
    const LevelSlotInfo* FindSlot(int slotNumber) const;
    /// Adds the slot, locked, when it has no entry.
    LevelSlotInfo& Slot(int slotNumber);

    float& PiggyBank(int worldId) { return m_piggyBankValues.at(static_cast<std::size_t>(worldId - 1)); }
    float PiggyBank(int worldId) const { return m_piggyBankValues.at(static_cast<std::size_t>(worldId - 1)); }

    std::vector<LevelSlotInfo> slots;  // in the order in which they were added
    ChallengeProgress starChallenge;
    ChallengeProgress masteryChallenge;
    int m_dailyRewardsLastDayCollected = -1;
    SaveDate m_dailyRewardsLastDateCollected;
    std::array<float, kNumStoredWorlds> m_piggyBankValues{};  // by world id - 1
};
