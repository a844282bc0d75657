/*
 * Rebuilds the whole list each time the dialog is enabled, from the world selected in GlobalData.
 * Tower rows come first, in table order, then the perk rows, which are left out until the world
 * has been restarted once. Each row is made from a template and set up by its own Init; after that
 * it refreshes itself, without help from this class.
 */
#include "progress/economy/UpgradeDialogManager.h"

#include "core/GlobalData.h"
#include "core/balance/CurrencyHelper.h"
#include "engine/widgets/Text.h"
#include "progress/PersistentDataManager.h"
#include "progress/dialogs/CurrencyDisplay.h"
#include "progress/economy/EconomyEvents.h"
#include "progress/economy/PrestigePerkListItem.h"
#include "progress/economy/TowerUpgradeListItem.h"

namespace {

struct TowerRow {
    TowerType towerType;
    // The lowest world that lists the tower. Entries that name none get 1, so they appear from the
    // first world on.
    int firstWorld = 1;
};

// The order here is the order in which the rows are added.
constexpr TowerRow kTowerRows[] = {{TowerType::Blaster},         {TowerType::Boomerang},  {TowerType::Shuriken},
                                   {TowerType::JackOBlaster, 5}, {TowerType::Flashlight}, {TowerType::Crossbow},
                                   {TowerType::PotOGold},        {TowerType::UFO}};

}  // namespace

void UpgradeDialogManager::OnEnable() {
    const int worldId = GlobalData::Instance()._currentLevelSelectWorldId;
    const bool hasBeenRestarted = PersistentDataManager::instance().GetPrestigeCount(worldId) > 0;

    // Without this, rows from an earlier enable would remain and the list would double.
    m_contentRoot->DestroyChildrenNow();
    for (const TowerRow& row : kTowerRows) {
        if (worldId >= row.firstWorld) AddTowerUpgradeListItem(worldId, row.towerType);
    }
    // Called for every world; the method itself returns early when there has been no Time Warp.
    AddPrestigePerkListItem(worldId, PrestigePerkType::BonusWorldCurrency);
    AddPrestigePerkListItem(worldId, PrestigePerkType::CoinBonus);

    m_currencyOwnedDisplay->Setup(CurrencyHelper::GetUpgradeCurrencyTypeForWorldId(worldId), false);
    m_prestigeCurrencyOwnedDisplay->Setup(CurrencyHelper::GetPrestigeUpgradeCurrencyTypeForWorldId(worldId), false);
    // Orbs come from a Time Warp, so their balance is hidden before the first one, in step with
    // the perk rows.
    m_prestigeCurrencyOwnedDisplay->Object().SetActive(hasBeenRestarted);
    m_worldHeader->SetText(fmt::format("World {} Upgrades", worldId));
}

void UpgradeDialogManager::OnDisable() {
    Shared<EconomyEvents>().dialogClosed.Raise();
}

void UpgradeDialogManager::AddTowerUpgradeListItem(int worldId, TowerType towerType) const {
    SceneObject& row = m_towerRow->Instantiate(*m_contentRoot);
    // The name only labels the object; Init below decides what the row sells, and may hide a tower
    // row again.
    row.SetName(NameOf(towerType));
    row.Get<TowerUpgradeListItem>().Init(worldId, towerType);
}

void UpgradeDialogManager::AddPrestigePerkListItem(int worldId, PrestigePerkType perkType) const {
    if (PersistentDataManager::instance().GetPrestigeCount(worldId) == 0) return;
    SceneObject& row = m_perkRow->Instantiate(*m_contentRoot);
    row.SetName(NameOf(perkType));
    row.Get<PrestigePerkListItem>().Init(worldId, perkType);
}
