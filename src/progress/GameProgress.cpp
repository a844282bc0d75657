/*
 * Finds progress records by linear search on their number, and appends those that are missing.
 */
#include "progress/GameProgress.h"

#include <algorithm>

int ChallengeProgress::GetHighScore(int worldId) const {
    const auto found = std::ranges::find(highScores, worldId, &HighScore::worldId);
    return found == highScores.end() ? 0 : found->stars;
}

// Overwrites even a better score, so a caller that wants to keep the best must compare first.
void ChallengeProgress::SetHighScore(int worldId, int stars) {
    const auto found = std::ranges::find(highScores, worldId, &HighScore::worldId);
    if (found == highScores.end()) {
        highScores.push_back({worldId, stars});
    } else {
        found->stars = stars;
    }
}

LevelSlotInfo* GameProgress::FindSlot(int slotNumber) {
    const auto found = std::ranges::find(slots, slotNumber, &LevelSlotInfo::slotNumber);
    return found == slots.end() ? nullptr : &*found;
}

const LevelSlotInfo* GameProgress::FindSlot(int slotNumber) const {
    const auto found = std::ranges::find(slots, slotNumber, &LevelSlotInfo::slotNumber);
    return found == slots.end() ? nullptr : &*found;
}

// Adding may move the whole vector, which invalidates pointers and references obtained earlier
// from FindSlot or Slot.
LevelSlotInfo& GameProgress::Slot(int slotNumber) {
    if (LevelSlotInfo* slot = FindSlot(slotNumber)) return *slot;
    return slots.emplace_back(LevelSlotInfo{.slotNumber = slotNumber});
}
