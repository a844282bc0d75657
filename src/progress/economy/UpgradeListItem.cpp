/*
 * Runs the purchase for both kinds of row and leaves price, limit, storage and texts to the
 * subclass. A tap checks the limit and the balance, saves level and payment together, then
 * refreshes the row and plays the effect. Between taps, changes of the row's currency update only
 * whether it can be afforded.
 */
#include "progress/economy/UpgradeListItem.h"

#include "core/sound/SoundManager.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "progress/PersistentDataManager.h"
#include "progress/dialogs/CurrencyDisplay.h"
#include "progress/dialogs/ShopErrorDialogManager.h"

namespace {

constexpr float kPulseMagnitude = 0.3f;
constexpr float kPulseDuration = 0.2f;  // seconds

}  // namespace

void UpgradeListItem::OnTapUpgrade() {
    if (IsAtLimit() || !CanAfford()) return;
    // Taken before the level rises, because Price depends on it. If level 3 costs 50 and level 4
    // costs 60, asking after StoreNextLevel would charge 60.
    const int price = Price();
    PersistentDataManager& store = PersistentDataManager::instance();
    // A tower's level and its price lie in different files, and neither may be saved without the other.
    const bool saved = store.SaveTogether([&] {
        StoreNextLevel();
        store.AddToCurrencyOwned(m_upgradeCurrencyType, -price, true);
    });
    if (!saved) {
        return ShopErrorDialogManager::ShowErrorDialog("The upgrade could not be saved, so nothing was spent.",
                                                       "Uh Oh!");
    }
    UpdateDisplay();
    StartTask(DoUpgradeEffect());
}

void UpgradeListItem::UpdateDisplay() {
    ShowLevel();
    m_costDisplay->Setup(m_upgradeCurrencyType, true, Price());
    // Called directly with the row's own currency, so it passes the filter there and sets the
    // colour and the sign without waiting for an event.
    UpdateCanAffordStatus(m_upgradeCurrencyType);
}

void UpgradeListItem::OnEnable() {
    SubscribeWhileEnabled(PersistentDataManager::instance().currencyAmountUpdatedAction,
                          &UpgradeListItem::UpdateCanAffordStatus);
}

bool UpgradeListItem::CanAfford() const {
    return PersistentDataManager::instance().GetCurrencyOwned(m_upgradeCurrencyType) >= Price();
}

void UpgradeListItem::UpdateCanAffordStatus(CurrencyType currencyType) {
    // The event covers all currencies, and others do not affect this price.
    if (currencyType != m_upgradeCurrencyType) return;
    const bool canAfford = CanAfford();
    m_costDisplay->m_currencyAmount->color = canAfford ? kWhite : kRed;
    ShowAvailability(canAfford);
}

Task UpgradeListItem::DoUpgradeEffect() {
    m_upgradeEffectRoot->DestroyChildrenNow();
    m_upgradeEffect->Instantiate(*m_upgradeEffectRoot);
    SoundManager::PlayWorldSound(upgradeSound);

    SceneObject& icon = m_icon->Object();
    for (float progress = 0; progress < kPulseDuration; progress += FrameTime()) {
        // Half a sine wave: the scale starts at 1, peaks at 1.3 after 0.1 seconds and falls back
        // towards 1.
        icon.SetLocalScale(1 + kPulseMagnitude * std::sin(kPi * progress / kPulseDuration));
        co_await NextFrame();
    }
    // The last frame of the loop comes before the full duration, so the scale is set back exactly.
    icon.SetLocalScale(1);
}
