/*
 * Passes a title and a message to a scene that is not loaded yet, by leaving them in a shared
 * NextBox that OnCreate reads.
 */
#include "progress/dialogs/ShopErrorDialogManager.h"

#include "engine/widgets/Text.h"
#include "platform/Reachability.h"

namespace {

struct NextBox {
    std::string m_errorTitleString;
    std::string m_errorMessageString;
};

}  // namespace

void ShopErrorDialogManager::ShowErrorDialog(const std::string& errorMessage, const std::string& errorTitle) {
    // The braces fill NextBox in member order, title first, which is the reverse of the
    // parameters.
    Shared<NextBox>() = {errorTitle, errorMessage};
    Scenes::LoadOnTop(kSceneName);
}

bool ShopErrorDialogManager::RequireInternet() {
    const bool isReachable = platform::InternetIsReachable();
    if (!isReachable) ShowErrorDialog("No Internet connection available.", "Uh Oh!");
    return isReachable;
}

void ShopErrorDialogManager::OnCreate() {
    m_errorTitle->SetText(Shared<NextBox>().m_errorTitleString);
    m_errorMessage->SetText(Shared<NextBox>().m_errorMessageString);
}
