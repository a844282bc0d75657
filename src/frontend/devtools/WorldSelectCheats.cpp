/*
 * Forces the stored progress into fixed states. The cheats write unlocks, stars, upgrades and
 * currencies through the one shared PersistentDataManager. Those that change levels or upgrades
 * end with SaveAllTheThings, so that a whole batch of changes is written together.
 */
#include "frontend/devtools/WorldSelectCheats.h"

#include <array>

#include "core/balance/CurrencyHelper.h"
#include "core/data/Worlds.h"
#include "progress/PersistentDataManager.h"
#include "progress/diagnostics/RoruzePlayfabTest.h"
#include "progress/online/PlayFabRoruzeLogin.h"

namespace {

constexpr int kFullStars = 3;
constexpr int kLastTutorialPosition = 8;
constexpr int kMoney = 100000;
constexpr std::array kWorldCurrencies{CurrencyType::Amber, CurrencyType::Jade,    CurrencyType::Azure,
                                      CurrencyType::Ruby,  CurrencyType::Diamond, CurrencyType::Amethyst,
                                      CurrencyType::Heart, CurrencyType::Emerald};

PersistentDataManager& Store() {
    return PersistentDataManager::instance();
}

// Gives every tower type in worlds 1 to numWorlds the same level. It does not call
// SaveAllTheThings, so its callers do that afterwards.
void SetEveryUpgrade(int upgradeLevel) {
    for (int world = 1; world <= WorldCount::numWorlds; ++world) {
        for (const TowerType kind : AllOf<TowerType>()) Store().SetTowerUpgradeLevel(world, kind, upgradeLevel, false);
    }
}

// Both ends of the range are included; a first position beyond the last changes nothing.
void ForceFullStars(int world, int firstPosition, int lastPosition) {
    for (int position = firstPosition; position <= lastPosition; ++position) {
        Store().UnlockLevelSlot(LevelSlot(world, position), true);
        Store().SetNumStarsEarned(LevelSlot(world, position), kFullStars, false, true);
    }
}

}  // namespace

void WorldSelectCheats::Cheat_ResetGame() {
    for (int world = 1; world <= WorldCount::numWorlds; ++world) {
        Store().ActivatePrestige(world);
        Store().SetPerkUpgradeLevel(world, PrestigePerkType::CoinBonus, 0, false);
        Store().SetPerkUpgradeLevel(world, PrestigePerkType::BonusWorldCurrency, 0, false);
    }
    // A second pass, run when all worlds have been prestiged, so that anything the first pass pays
    // into these currencies is cleared as well.
    for (int world = 1; world <= WorldCount::numWorlds; ++world) {
        Store().SetCurrencyOwned(CurrencyHelper::GetPrestigeCountCurrencyTypeForWorldId(world), 0, false);
        Store().SetCurrencyOwned(CurrencyHelper::GetPrestigeUpgradeCurrencyTypeForWorldId(world), 0, false);
    }
    Store().UnlockLevelSlot(LevelSlot(1, 1), false);
    SetEveryUpgrade(1);
    SaveAllTheThings();
}

void WorldSelectCheats::Cheat_SetTowersTo100() {
    SetEveryUpgrade(100);
    SaveAllTheThings();
}

void WorldSelectCheats::Cheat_CompleteTutorial() {
    // The range includes position 7 of world 1, whose unlocking makes HasFinishedTutorials true.
    ForceFullStars(1, 1, kLastTutorialPosition);
    SaveAllTheThings();
}

void WorldSelectCheats::Cheat_World7Bug() {
    Store().UnlockLevelSlot(LevelSlot(7, 1), false);
    Store().SetNumStarsEarned(LevelSlot(7, 1), 0, false, true);
    // Starts at position 2, because position 1 has just been given its 0 stars and must keep them.
    ForceFullStars(7, 2, kLevelsPerWorld);
    SaveAllTheThings();
}

void WorldSelectCheats::Cheat_Money() {
    // Adds to the balances where Cheat_ResetGame sets them, so the outcome depends on what was
    // owned before.
    for (const CurrencyType currency : kWorldCurrencies) Store().AddToCurrencyOwned(currency, kMoney, false);
    for (int world = 1; world <= WorldCount::numWorlds; ++world) {
        Store().AddToCurrencyOwned(CurrencyHelper::GetPrestigeUpgradeCurrencyTypeForWorldId(world), kMoney, false);
    }
}

void WorldSelectCheats::Cheat_TestFullSignInWithApple() {
    // Without a login object the button does nothing.
    if (PlayFabRoruzeLogin* login = PlayFabRoruzeLogin::instance()) login->StartFullSignInWithApple();
}

void WorldSelectCheats::OpenPlayfabTestScene() {
    Scenes::Load(RoruzePlayfabTest::kSceneName);
}

void WorldSelectCheats::SaveAllTheThings() {
    Store().SaveCurrencies(false);
    Store().SaveTowerUpgrades(false);
    Store().SaveGameProgress(false);
}

void WorldSelectCheats::CompleteEveryWorldUpTo(int lastPosition) {
    for (int world = 1; world <= WorldCount::numWorlds; ++world) {
        for (int position = 1; position <= lastPosition; ++position) {
            Store().UnlockLevelSlot(LevelSlot(world, position), false);
            Store().SetNumStarsEarned(LevelSlot(world, position), kFullStars, false, false);
        }
        // Opens the level after the last completed one, without touching its stars: 18 also
        // unlocks position 19. A lastPosition of kLevelsPerWorld has no successor in its world,
        // and the test keeps LevelSlot from being asked for one.
        if (lastPosition < kLevelsPerWorld) Store().UnlockLevelSlot(LevelSlot(world, lastPosition + 1), false);
    }
    SetEveryUpgrade(lastPosition);
    SaveAllTheThings();
}
