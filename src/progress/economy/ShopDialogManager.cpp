#include "progress/economy/ShopDialogManager.h"

#include "core/GlobalData.h"
#include "core/balance/CurrencyHelper.h"
#include "engine/widgets/Text.h"
#include "progress/dialogs/CurrencyDisplay.h"

void ShopDialogManager::OnEnable() {
    const int worldId = GlobalData::Instance()._currentLevelSelectWorldId;
    m_worldHeader->SetText(fmt::format("World {} Shop", worldId));
    worldCurrencyDisplay->Setup(CurrencyHelper::GetUpgradeCurrencyTypeForWorldId(worldId), false);
}
