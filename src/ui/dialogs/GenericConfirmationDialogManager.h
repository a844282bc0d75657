#pragma once

#include "progress/dialogs/YesNoDialog.h"

/// Asks any question that is answered with yes or no.
class GenericConfirmationDialogManager final : public YesNoDialog {
public:
    static constexpr std::string_view kSceneName = "GenericConfirmationDialog";

    GenericConfirmationDialogManager() : YesNoDialog(kSceneName) {}

    /// Returns at once; the answer comes later.
    static void ShowConfirmationDialog(const std::string& header, const std::string& description, Response response) {
        Open(kSceneName, header, description, std::move(response));
    }
};
