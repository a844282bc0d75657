#pragma once

#include "core/data/Worlds.h"
#include "progress/PersistentDataManager.h"

inline constexpr int kFirstSlotAfterTutorials = LevelSlot(1, 7);

/// The other worlds, the upgrades and the shop wait for this. It stays true after world 1 is restarted.
inline bool HasFinishedTutorials() {
    const auto& store = PersistentDataManager::instance();
    return store.IsLevelSlotUnlocked(kFirstSlotAfterTutorials) || store.GetPrestigeCount(1) > 0;
}
