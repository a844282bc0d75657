/*
 * Supplies the perk's side of an upgrade row: price, limit, level and texts, while the base class
 * runs the purchase and the refresh. The level is not kept here but read from the store on each
 * use, so a refresh after a purchase shows the new one. Init must run before the row is of use,
 * since the lookups need its world and perk.
 */
#include "progress/economy/PrestigePerkListItem.h"

#include "core/balance/CurrencyHelper.h"
#include "core/balance/StaticDataManager.h"
#include "core/balance/TowerData.h"
#include "engine/widgets/Widgets.h"
#include "progress/PersistentDataManager.h"
#include "progress/dialogs/CurrencyDisplay.h"

std::string_view PrestigePerkListItem::IconPath(PrestigePerkType perkType) {
    if (perkType == PrestigePerkType::CoinBonus) return "Ui/hat_viking";
    return perkType == PrestigePerkType::BonusWorldCurrency ? "Ui/hat_wizard" : "Ui/biNone";
}

void PrestigePerkListItem::Init(int worldId, PrestigePerkType perkType) {
    m_worldId = worldId;
    m_perkType = perkType;
    m_upgradeCurrencyType = CurrencyHelper::GetPrestigeUpgradeCurrencyTypeForWorldId(worldId);
    m_icon->sprite = FindSprite(IconPath(perkType));
    m_name->SetText(TowerData::PerkNames[perkType]);
    // Comes last, because it reads the world, perk and currency set above.
    UpdateDisplay();
}

// The price of the next level, looked up by the current one. It is asked for at the limit too,
// since UpdateDisplay and CanAfford do not check for it.
int PrestigePerkListItem::Price() const {
    return StaticDataManager::GetPerkUpgradeCostAmount(m_worldId, m_perkType, Level());
}

bool PrestigePerkListItem::IsAtLimit() const {
    return Level() >= StaticDataManager::GetMaxUpgradesForPerk(m_worldId, m_perkType);
}

void PrestigePerkListItem::StoreNextLevel() {
    PersistentDataManager::instance().SetPerkUpgradeLevel(m_worldId, m_perkType, Level() + 1, true);
}

void PrestigePerkListItem::ShowLevel() {
    const double bonus = StaticDataManager::GetPerkBonusAmount(m_perkType, Level());
    // The bonus at level 1 stands for what any further level adds, so the label relies on equal
    // steps.
    const double gain = StaticDataManager::GetPerkBonusAmount(m_perkType, 1);
    m_levelLabel->SetText(fmt::format("Level\n{}", Level()));
    if (m_perkType == PrestigePerkType::CoinBonus) {
        m_perkDescription->SetText(fmt::format("Each level starts with {:.0f} extra coins!", bonus));
        m_perkUpgradeEffectLabel->SetText(fmt::format("+{:.0f}", gain));
    } else {
        // The bonus is already in percent: 15 reads "+15%".
        m_perkDescription->SetText(fmt::format("Increase gems\nfrom destroyed obstacles +{:.0f}%", bonus));
        m_perkUpgradeEffectLabel->SetText(fmt::format("+{:.0f}%", gain));
    }
    // Nothing here turns these objects on again. That holds because a row's level only rises, and
    // the dialog builds new rows whenever it is enabled.
    if (IsAtLimit()) {
        m_upgradeButtonImage->sprite = FindSprite("UI/biMax");
        m_perkUpgradeEffectLabel->Object().SetActive(false);
        m_costDisplay->Object().SetActive(false);
    }
}

int PrestigePerkListItem::Level() const {
    return PersistentDataManager::instance().GetPerkUpgradeLevel(m_worldId, m_perkType);
}
