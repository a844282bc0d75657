/*
 * Answers questions about progress, belongings and statistics with constants. IsLevelUnlocked is
 * the exception: it looks at the cheat flag of the shared instance and at a fixed list of levels.
 */
#pragma once

#include "core/data/Vocabulary.h"
#include "engine/Prelude.h"

/// The questions that the game once asked of its save file. It keeps nothing, so the answers are fixed; the player's
/// progress is in PersistentDataManager.
class Roruze2FileIO final : public Component {
public:
    static Roruze2FileIO& Instance() { return AppManager<Roruze2FileIO>("_Roruze2FileIO"); }

    static bool IsLevelUnlocked(int nLevelID);
    static int GetLevelUnlockedFlags(int /*levelID*/) { return 0; }
    static int GetBadgeFlagsForLevel(int /*levelID*/) { return 0; }
    // The same score for every level, whether or not it was ever played.
    static int GetHighScoreForLevel(int /*levelID*/) { return 9999; }
    static bool GetIsGameInProgress() { return false; }

    // Nothing is owned, and the selection getters below agree by answering None.
    static bool GetSkinOwned(CustomTowerSkin) { return false; }
    static bool GetPetOwned(PetType) { return false; }
    static bool GetHatOwned(HatType) { return false; }
    static CustomTowerSkin GetSkinSelected(TowerType) { return CustomTowerSkin::None; }
    static PetType GetSelectedPet() { return PetType::None; }
    static HatType GetSelectedHat() { return HatType::None; }

    static std::string_view GetLastVersionPlayed() { return "1.0"; }
    static int GetLastSeenNewsID() { return 0; }
    static int GetShowedWhatsNew() { return 0; }
    static int GetSFXEnabled() { return 0; }

    static int GetGamesWon() { return 0; }
    static int GetRoruzeKilled() { return 0; }
    static int GetBossesKilled() { return 0; }
    static int GetTerrainDestroyed() { return 0; }
    static int GetTowersBuilt() { return 0; }
    static int GetTowersSold() { return 0; }
    static int GetTowerUpgrades() { return 0; }
    static int GetSparksCollected() { return 0; }
    static int GetGoldSparksCollected() { return 0; }
    static int GetGoldSparks() { return 0; }

    // When set, IsLevelUnlocked says yes to any number, even one that belongs to no level. That
    // function is static, so only the flag of the object returned by Instance() counts.
    bool cheatUnlockAllLevels = false;
};
