#pragma once

#include "progress/dialogs/YesNoDialog.h"

class CurrencyDisplay;

/// Asks before the UFO power-up spends world currency, and shows its price beside the player's balance.
class UseUFOConfirmationDialogManager final : public YesNoDialog {
public:
    static constexpr std::string_view kSceneName = "UseUFOConfirmationDialog";

    UseUFOConfirmationDialogManager() : YesNoDialog(kSceneName) {}

    static void ShowConfirmationDialog(const std::string& header, const std::string& description, Response response) {
        Open(kSceneName, header, description, std::move(response));
    }

    Handle<CurrencyDisplay> m_costDisplay;
    Handle<CurrencyDisplay> m_worldCurrencyDisplay;

private:
    void OnCreate() override;
};
