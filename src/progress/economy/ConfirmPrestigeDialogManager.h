/*
 * Offers a static way to open the dialog, because the component itself exists only in the dialog's
 * scene. The world passed there reaches m_worldId in OnStart, and OnConfirmButtonTapped uses that
 * copy.
 */
#pragma once

#include "engine/Prelude.h"

namespace engine {
class Text;
}
class CurrencyDisplay;

/// Asks before a Time Warp restarts a world, and shows the orbs that it would pay.
class ConfirmPrestigeDialogManager final : public Component {
public:
    static constexpr std::string_view kSceneName = "ConfirmPrestigeDialog";

    static void ShowConfirmPrestigeDialog(int worldId);
    void OnConfirmButtonTapped() const;
    static void OnDismissDialog() { Scenes::Unload(kSceneName); }

    Handle<Text> m_perkLevel_BonusWorldCurrency;
    Handle<Text> m_perkLevel_CoinBonus;
    Handle<CurrencyDisplay> m_worldCurrency;
    Handle<Text> m_towerUpgradesText;
    Handle<CurrencyDisplay> m_perkCurrencyForWorldCurrency;
    Handle<CurrencyDisplay> m_perkCurrencyForUpgrades;
    Handle<CurrencyDisplay> m_perkCurrencyTotal;
    Handle<Text> m_confirmButtonText;

private:
    void OnStart() override;

    void ShowExchange() const;

    // Holds the default until OnStart copies the opener's choice.
    int m_worldId = 1;
};
