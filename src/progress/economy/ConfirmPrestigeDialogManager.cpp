/*
 * Leaves the chosen world in shared state, loads the dialog over the current scene and picks the
 * world up again in OnStart. From then on the texts, the exchange and the confirm button all work
 * from m_worldId. Nothing is changed in the store until the player confirms.
 */
#include "progress/economy/ConfirmPrestigeDialogManager.h"

#include "core/balance/CurrencyHelper.h"
#include "core/balance/StaticDataManager.h"
#include "core/data/Worlds.h"
#include "engine/widgets/Text.h"
#include "progress/PersistentDataManager.h"
#include "progress/dialogs/CurrencyDisplay.h"
#include "progress/dialogs/ShopErrorDialogManager.h"

namespace {

/// Carries the opener's choice to the dialog's scene.
struct WorldToRestart {
    int worldId = 1;
};

}  // namespace

void ConfirmPrestigeDialogManager::ShowConfirmPrestigeDialog(int worldId) {
    Shared<WorldToRestart>().worldId = worldId;
    Scenes::LoadOnTop(kSceneName);
}

void ConfirmPrestigeDialogManager::OnConfirmButtonTapped() const {
    // ActivatePrestige reports whether the restart went through. On success the world select scene
    // is loaded, and the lines below run only on failure.
    if (PersistentDataManager::instance().ActivatePrestige(m_worldId)) return Scenes::Load(kWorldSelectSceneName);
    OnDismissDialog();
    ShopErrorDialogManager::ShowErrorDialog("The Time Warp could not be saved, so nothing changed.", "Uh Oh!");
}

void ConfirmPrestigeDialogManager::OnStart() {
    // Copied once, so a later write to the shared value does not change which world this dialog
    // restarts.
    m_worldId = Shared<WorldToRestart>().worldId;
    const auto levelText = [this](PrestigePerkType perkType) {
        return fmt::format("Level {}", PersistentDataManager::instance().GetPerkUpgradeLevel(m_worldId, perkType));
    };
    m_perkLevel_BonusWorldCurrency->SetText(levelText(PrestigePerkType::BonusWorldCurrency));
    m_perkLevel_CoinBonus->SetText(levelText(PrestigePerkType::CoinBonus));
    m_confirmButtonText->SetText(fmt::format("Yes! Restart\nWorld {}", m_worldId));
    ShowExchange();
}

void ConfirmPrestigeDialogManager::ShowExchange() const {
    const auto& store = PersistentDataManager::instance();
    const int upgrades = store.GetTotalTowerUpgrades(m_worldId);
    // This display follows the balance, while the orb amounts below are constants worked out once.
    m_worldCurrency->Setup(CurrencyHelper::GetUpgradeCurrencyTypeForWorldId(m_worldId), false);
    m_towerUpgradesText->SetText(fmt::format("{} Upgrades", upgrades));

    const CurrencyType orbs = CurrencyHelper::GetPrestigeUpgradeCurrencyTypeForWorldId(m_worldId);
    const std::int64_t forCurrency = store.GetPrestigeOrbsForWorldCurrency(m_worldId);
    const int forUpgrades = StaticDataManager::GetPrestigeCurrencyToTowerUpgradesExchangeAmount(upgrades);
    m_perkCurrencyForWorldCurrency->Setup(orbs, true, forCurrency);
    m_perkCurrencyForUpgrades->Setup(orbs, true, forUpgrades);
    // The sum of the two parts shown above it: 12 orbs for currency and 5 for upgrades show 17. It
    // is added in 64 bits, since forCurrency is a 64-bit value.
    m_perkCurrencyTotal->Setup(orbs, true, forCurrency + forUpgrades);
}
