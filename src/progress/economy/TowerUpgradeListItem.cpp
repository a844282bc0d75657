/*
 * Supplies the tower's side of an upgrade row and adds two limits: a level cap until the world's
 * first Time Warp, and a largest lead over its lowest tower. Levels are stored from 0 and shown
 * from 1, so the constants count stored levels while the texts count shown ones.
 */
#include "progress/economy/TowerUpgradeListItem.h"

#include "core/balance/CurrencyHelper.h"
#include "core/balance/StaticDataManager.h"
#include "core/balance/TowerData.h"
#include "core/data/Numbers.h"
#include "engine/widgets/Widgets.h"
#include "progress/PersistentDataManager.h"

namespace {

constexpr int kLastBlasterOnlyLevel = 5;
// Stored, so the cap takes hold when the player sees level 100.
constexpr int kHighestLevelWithoutTimeWarp = 99;
constexpr int kLargestLead = 10;  // levels above the world's lowest tower

constexpr int kLevelsPerBar = 20;
constexpr std::array<Color, 4> kBarColors{{{0, 1, 0}, {1, 0.92156863f, 0.015686275f}, {1, 0.68235296f, 0}, {1, 0, 0}}};

bool OffersOnlyTheBlaster(int worldId) {
    const auto& store = PersistentDataManager::instance();
    // In world 1 the other towers appear once the Blaster is stored at 6, shown as 7, or after a
    // Time Warp. Init alone checks this, so rows already hidden stay so until the dialog is
    // rebuilt.
    return worldId == 1 && store.GetPrestigeCount(1) == 0 &&
           store.GetTowerUpgradeLevel(1, TowerType::Blaster) <= kLastBlasterOnlyLevel;
}

}  // namespace

void TowerUpgradeListItem::Init(int worldId, TowerType towerType) {
    if (towerType != TowerType::Blaster && OffersOnlyTheBlaster(worldId)) return Object().SetActive(false);
    m_worldId = worldId;
    m_towerType = towerType;
    m_upgradeCurrencyType = CurrencyHelper::GetUpgradeCurrencyTypeForWorldId(worldId);
    m_icon->sprite = FindSprite(TowerIconPath(towerType));
    m_name->SetText(TowerData::TowerNames[towerType]);
    UpdateDisplay();
}

int TowerUpgradeListItem::Price() const {
    return StaticDataManager::GetTowerUpgradeCostAmount(m_worldId, m_towerType, Level());
}

void TowerUpgradeListItem::StoreNextLevel() {
    // The saturated sum keeps a level at the top of the int range from overflowing.
    PersistentDataManager::instance().SetTowerUpgradeLevel(m_worldId, m_towerType, SaturatedSum(Level(), 1), true);
}

void TowerUpgradeListItem::ShowLevel() {
    const int level = Level();
    // Widened before adding 1, for the same reason.
    m_levelLabel->SetText(fmt::format("Level\n{}", std::int64_t{level} + 1));
    // Each 20 levels fill the bar once in one colour. Stored level 0 fills 1/20 in the first
    // colour, 19 fills it whole, 20 starts the second colour at 1/20, and 80 is back at the first.
    m_progressBarFill->color = kBarColors[static_cast<std::size_t>(level / kLevelsPerBar) % kBarColors.size()];
    m_progressBarFill->SetFillAmount(static_cast<float>(level % kLevelsPerBar + 1) / kLevelsPerBar);
}

void TowerUpgradeListItem::ShowAvailability(bool canAfford) {
    m_noSmokingSign->SetActive(!canAfford || IsAtLimit());
    m_upgradeLimitMessagePopup->SetActive(IsAtLimit());
    // With the lowest tower at 0, a tower stored at 10 is blocked. The others must be stored at 1
    // for the lead to drop to 9, and the player sees that as 10 - 10 + 2 = 2.
    const int shownLevelThatLiftsTheLimit = Level() - kLargestLead + 2;
    m_upgradeLimitMessageText->SetText(
        NeedsTimeWarp()
            ? "Further Upgrade Requires Time Warp"
            : fmt::format("Further Upgrade Requires All Defenses At Level {}", shownLevelThatLiftsTheLimit));
}

int TowerUpgradeListItem::Level() const {
    return PersistentDataManager::instance().GetTowerUpgradeLevel(m_worldId, m_towerType);
}

bool TowerUpgradeListItem::NeedsTimeWarp() const {
    return Level() >= kHighestLevelWithoutTimeWarp &&
           PersistentDataManager::instance().GetPrestigeCount(m_worldId) == 0;
}

bool TowerUpgradeListItem::IsTooFarAhead() const {
    return Level() - PersistentDataManager::instance().GetLowestTowerUpgradeLevel(m_worldId) >= kLargestLead;
}
