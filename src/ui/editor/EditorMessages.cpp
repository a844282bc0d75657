/*
 * Puts the failure on one line and its reason on the next.
 */
#include "ui/editor/EditorMessages.h"

#include "progress/dialogs/ShopErrorDialogManager.h"

void ShowEditorError(std::string_view what, std::string_view why) {
    ShopErrorDialogManager::ShowErrorDialog(fmt::format("{}\n{}", what, why), "Uh Oh!");
}
