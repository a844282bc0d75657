#pragma once

#include <set>

#include "core/data/Vocabulary.h"

/// What the running level's open goals ask of the player right now. `numTypes` and `eNone` stand for any kind.
struct Wishes {
    std::set<TowerType> toBuild;
    std::set<TowerType> toUpgrade;
    std::set<TowerType> toBuyInTime;  // those of both that a clock runs for
    std::set<TowerType> forbidden;
    std::set<DoodadType> toDestroy;
    std::set<DoodadType> toDestroyInTime;  // those of them that a clock runs for
    std::set<DoodadType> toKeep;           // spared, or wanted by a goal that is still to come
    std::set<DoodadType> toWin;            // the last one of these that falls ends the level
    bool hasStarsToEarn = false;           // by building, upgrading or destroying, which a win would cut short

    static Wishes OfRunningLevel();

    bool WantsBuilt(TowerType tower) const { return toBuild.contains(tower) || toBuild.contains(TowerType::numTypes); }
    bool WantsDestroyed(DoodadType doodad) const;
    bool IsUrgent(DoodadType doodad) const {
        return toDestroyInTime.contains(doodad) || toDestroyInTime.contains(DoodadType::eNone);
    }
    bool WouldWinTooEarly(DoodadType doodad) const {
        return hasStarsToEarn && (toWin.contains(doodad) || toWin.contains(DoodadType::eNone));
    }
    bool MayDestroy(DoodadType doodad) const;

    bool operator==(const Wishes&) const = default;
};
