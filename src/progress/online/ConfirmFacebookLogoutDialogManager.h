#pragma once

#include "core/sound/SoundManager.h"
#include "platform/online/SocialSignIn.h"
#include "progress/online/PlayFabRoruzeLogin.h"

/// Asks before the social sign-out. The back-end login lasts until the app ends either way.
class ConfirmFacebookLogoutDialogManager {
public:
    static constexpr std::string_view kSceneName = "ConfirmFacebookLogoutDialog";

    static void OnConfirmLogout() {
        platform::SocialSignIn::instance().LogOut();
        PlayFabRoruzeLogin::TriggerFacebookLoggedOutAction();
        OnDismissDialog();
    }

    static void OnDismissDialog() {
        SoundManager::PlayButtonClick();
        Scenes::Unload(kSceneName);
    }
};
