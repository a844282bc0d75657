/*
 * Shows the one cloud button that fits the login state, and reveals the leaderboard button once
 * the game service has signed in. OnEnable sets the present state, and the subscriptions follow
 * later changes.
 */
#include "frontend/worlds/OnlineButtons.h"

#include "platform/online/GameService.h"
#include "platform/online/SocialSignIn.h"
#include "progress/online/PlayFabRoruzeLogin.h"

using platform::GameService;

void OnlineButtons::OnShowGameCenter() {
    if (GameService::IsAuthenticated()) GameService::ShowLeaderboard();
}

void OnlineButtons::OnEnable() {
    // Comes before the null check below, so that the buttons are right even without a login
    // object. Facebook wins when both logins hold.
    if (platform::SocialSignIn::instance().IsLoggedIn()) {
        OnFacebookLoggedIn();
    } else if (PlayFabRoruzeLogin::IsSignedInWithApple()) {
        OnAppleLoggedIn();
    } else {
        OnAllCloudLoggedOut();
    }

    PlayFabRoruzeLogin* login = PlayFabRoruzeLogin::instance();
    if (!login) return;
    SubscribeWhileEnabled(login->FacebookLoggedInAction, &OnlineButtons::OnFacebookLoggedIn);
    SubscribeWhileEnabled(login->FacebookLoggedOutAction, &OnlineButtons::OnFacebookLoggedOut);
    SubscribeWhileEnabled(login->AppleLoggedInAction, &OnlineButtons::OnAppleLoggedIn);
    SubscribeWhileEnabled(login->AppleLoggedOutAction, &OnlineButtons::OnAppleLoggedOut);
}

void OnlineButtons::ShowLeaderboardButtonOnceSignedIn(SceneObject& button) {
    // Only ever shows the button: a later sign-out does not hide it here.
    if (!button.IsActive() && GameService::IsAuthenticated()) button.SetActive(true);
}

void OnlineButtons::OnUpdate() {
    ShowLeaderboardButtonOnceSignedIn(*m_gameCenterButton);
}

// Hides the other two, or all three when given null.
void OnlineButtons::ShowOnly(const SceneObject* shown) const {
    for (SceneObject* button : {m_cloudButton.Get(), m_facebookButton.Get(), m_appleButton.Get()}) {
        button->SetActive(button == shown);
    }
}
