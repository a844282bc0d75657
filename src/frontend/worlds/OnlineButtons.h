#pragma once

#include "engine/Prelude.h"

/// World select's sign-in button, which is one of three, and its leaderboard button.
class OnlineButtons final : public Component {
public:
    static void OnShowGameCenter();
    /// Shows a leaderboard button once the player is signed in to the game service. None is ever hidden again.
    static void ShowLeaderboardButtonOnceSignedIn(SceneObject& button);

    Handle<SceneObject> m_cloudButton;  // while signed in with neither
    Handle<SceneObject> m_facebookButton;
    Handle<SceneObject> m_appleButton;
    Handle<SceneObject> m_gameCenterButton;

private:
    void OnCreate() override { m_gameCenterButton->SetActive(false); }
    void OnEnable() override;
    void OnUpdate() override;

    void OnAllCloudLoggedOut() { ShowOnly(m_cloudButton); }
    void OnFacebookLoggedIn() { ShowOnly(m_facebookButton); }
    void OnAppleLoggedIn() { ShowOnly(m_appleButton); }
    void OnFacebookLoggedOut() { OnAllCloudLoggedOut(); }
    void OnAppleLoggedOut() { OnAllCloudLoggedOut(); }
    void ShowOnly(const SceneObject* shown) const;
};
