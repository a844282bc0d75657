/*
 * Stores the player's progress as a bare sequence of binary values with no names between them, so
 * reader and writer must pass through the same sections in the same order: version, level slots,
 * star challenge, daily reward, piggy banks, mastery challenge. Counts outside their limits and
 * repeated entries make the read fail, while odd run values, high scores and piggy banks are
 * brought into range.
 */
#include "progress/files/ProgressFile.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/data/Binary.h"

namespace {

constexpr int m_fileVersion = 2;
// The mastery section is the last one, so a version 1 file has the same layout up to the point
// where it ends.
constexpr int kFirstVersionWithMastery = 2;
constexpr int kMaxSlots = kNumStoredWorlds * 100;
constexpr int kMaxRunValue = 1'000'000;  // far beyond any real run, and far from overflowing what is made of it

// Checks a count before a loop relies on it, so a damaged number cannot ask for billions of
// entries. Zero is fine and means an empty section.
int ReadCount(BinaryReader& in, std::string_view what, int most) {
    const int value = in.ReadInt32();
    if (value < 0 || value > most) in.Fail(fmt::format("{} {}, expected 0 to {}", value, what, most));
    return value;
}

/// One odd value is no reason to give up the whole file.
int ReadRunValue(BinaryReader& in) {
    // A stored -5 becomes 0, and 2,000,000 becomes 1,000,000.
    return std::clamp(in.ReadInt32(), 0, kMaxRunValue);
}

void ReadSlots(BinaryReader& in, GameProgress& progress) {
    for (int left = ReadCount(in, "level slots", kMaxSlots); left > 0; --left) {
        const int slotNumber = in.ReadInt32();
        // Has to be asked before Slot, which hands back the entry to fill for this number.
        if (progress.FindSlot(slotNumber)) in.Fail(fmt::format("slot {} is listed twice", slotNumber));
        LevelSlotInfo& slot = progress.Slot(slotNumber);
        slot.unlocked = in.ReadBool();
        slot.numStarsEarned = in.ReadInt32();
    }
}

void ReadChallenge(BinaryReader& in, int numRuns, ChallengeProgress& challenge) {
    // Runs have no world number of their own to be filed under: their position in the file
    // decides. Runs from numRuns on keep their defaults.
    for (int worldId = 0; worldId < numRuns; ++worldId) {
        ChallengeModeData& run = challenge.Run(worldId);
        run.m_challengeModeIsInProgress = in.ReadBool();
        run.m_challengeModeWorldId = in.ReadInt32();
        run.m_challengeModeCurrentLevelNumber = ReadRunValue(in);
        run.m_challengeModeStarsEarnedSoFarThisRun = ReadRunValue(in);
    }
    for (int left = ReadCount(in, "high scores", kMaxSlots); left > 0; --left) {
        const int worldId = in.ReadInt32();
        if (std::ranges::count(challenge.highScores, worldId, &ChallengeProgress::HighScore::worldId) > 0) {
            in.Fail(fmt::format("world {} has two high scores", worldId));
        }
        challenge.SetHighScore(worldId, std::max(in.ReadInt32(), 0));  // the cloud's copy cannot hold less
    }
}

void ReadPiggyBanks(BinaryReader& in, GameProgress& progress) {
    // The file may list fewer banks than there are worlds, and the rest then count as empty.
    progress.m_piggyBankValues.fill(0);
    const int count = ReadCount(in, "piggy banks", kNumStoredWorlds);
    for (int worldId = 1; worldId <= count; ++worldId) {
        const float value = in.ReadSingle();
        // NaN needs its own test because clamp would let it through. Infinity ends up as
        // kPiggyBankMax. Worlds count from 1 here, but from 0 in the challenge runs.
        progress.PiggyBank(worldId) = std::isnan(value) ? 0 : std::clamp(value, 0.0f, kPiggyBankMax);
    }
}

void WriteChallenge(BinaryWriter& out, const ChallengeProgress& challenge) {
    for (const ChallengeModeData& run : challenge.runs) {
        out.WriteBool(run.m_challengeModeIsInProgress);
        out.WriteInt32(run.m_challengeModeWorldId);
        out.WriteInt32(run.m_challengeModeCurrentLevelNumber);
        out.WriteInt32(run.m_challengeModeStarsEarnedSoFarThisRun);
    }
    out.WriteInt32(static_cast<int>(challenge.highScores.size()));
    for (const ChallengeProgress::HighScore& score : challenge.highScores) {
        out.WriteInt32(score.worldId);
        out.WriteInt32(score.stars);
    }
}

}  // namespace

GameProgress ReadProgressFile(std::string_view bytes) {
    BinaryReader in{bytes};
    GameProgress progress;
    const int version = in.ReadInt32();
    ReadSlots(in, progress);
    // This one count serves both challenges. The mastery section at the end of the file does not
    // repeat it.
    const int numRuns = ReadCount(in, "challenge runs", kNumStoredWorlds);
    ReadChallenge(in, numRuns, progress.starChallenge);
    progress.m_dailyRewardsLastDayCollected = in.ReadInt32();
    progress.m_dailyRewardsLastDateCollected = {in.ReadInt64()};
    ReadPiggyBanks(in, progress);
    if (version >= kFirstVersionWithMastery) ReadChallenge(in, numRuns, progress.masteryChallenge);
    return progress;
}

std::string WriteProgressFile(const GameProgress& progress) {
    BinaryWriter out;
    out.WriteInt32(m_fileVersion);
    out.WriteInt32(static_cast<int>(progress.slots.size()));
    for (const LevelSlotInfo& slot : progress.slots) {
        out.WriteInt32(slot.slotNumber);
        out.WriteBool(slot.unlocked);
        out.WriteInt32(slot.numStarsEarned);
    }
    // Stands for the runs of both challenges, so `runs` must hold exactly this many entries in
    // each.
    out.WriteInt32(kNumStoredWorlds);
    WriteChallenge(out, progress.starChallenge);
    out.WriteInt32(progress.m_dailyRewardsLastDayCollected);
    out.WriteInt64(progress.m_dailyRewardsLastDateCollected.binary);
    out.WriteInt32(kNumStoredWorlds);
    for (float value : progress.m_piggyBankValues) out.WriteSingle(value);
    WriteChallenge(out, progress.masteryChallenge);
    return out.bytes();
}
