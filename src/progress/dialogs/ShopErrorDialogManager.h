#pragma once

#include <string>

#include "engine/Prelude.h"

namespace engine {
class Text;
}

/// The game's one box with a title and a message, for failures and for good news alike. It pauses nothing.
class ShopErrorDialogManager final : public Component {
public:
    static constexpr std::string_view kSceneName = "ShopErrorDialog";

    /// The box comes up over whatever is shown, from the next frame on.
    static void ShowErrorDialog(const std::string& errorMessage, const std::string& errorTitle);
    /// Says that there is no connection, if so, and returns whether there is one.
    static bool RequireInternet();

    static void OnDismissDialog() { Scenes::Unload(kSceneName); }

    Handle<Text> m_errorTitle;
    Handle<Text> m_errorMessage;

private:
    void OnCreate() override;
};
