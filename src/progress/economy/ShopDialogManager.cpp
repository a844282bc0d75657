/*
 * Sets up the header and the balance on every enable, so the shop shows the world that is selected
 * at that moment.
 */
#include "progress/economy/ShopDialogManager.h"

#include "core/GlobalData.h"
#include "core/balance/CurrencyHelper.h"
#include "engine/widgets/Text.h"
#include "progress/dialogs/CurrencyDisplay.h"
#include "progress/dialogs/ShopErrorDialogManager.h"
#include "progress/economy/EconomyEvents.h"

void ShopDialogManager::ShowTestError() {
    const int worldId = GlobalData::Instance()._currentLevelSelectWorldId;
    // Only shows the text; nothing is unlocked.
    ShopErrorDialogManager::ShowErrorDialog(fmt::format("Star Challenge Unlocked for\nWorld {}!", worldId),
                                            "Congratulations!");
}

void ShopDialogManager::OnEnable() {
    const int worldId = GlobalData::Instance()._currentLevelSelectWorldId;
    m_worldHeader->SetText(fmt::format("World {} Shop", worldId));
    worldCurrencyDisplay->Setup(CurrencyHelper::GetUpgradeCurrencyTypeForWorldId(worldId), false);
}

void ShopDialogManager::OnDisable() {
    // Raised on disable and not in the dismiss method, so listeners hear of the closing whichever
    // way it happens.
    Shared<EconomyEvents>().dialogClosed.Raise();
}
