#pragma once

#include <string>

class PlayFabRoruzeLogin;

namespace platform {
struct LoginResult;
}

/// The back-end login by way of the platform's account sign-in. It has no sign-out; a social sign-in replaces it.
class AccountLogin {
public:
    explicit AccountLogin(PlayFabRoruzeLogin& login) : m_login(login) {}

    /// At start-up. Without a credential that still holds, it is the social sign-in's turn.
    void LoginToPlayfabWithAppleIfCredsAreValid();
    /// For the button.
    void StartFullSignInWithApple();

    static std::string StoredToken();
    static void StoreCredentials(const std::string& userId, const std::string& identityToken);

private:
    void PlayfabLoginWithAppleId(const std::string& identityToken);
    void OnLoginToPlayfabWithAppleIdSuccess(const platform::LoginResult& result);
    void LinkPlayfabToApple() const;
    void OnLinkPlayfabToAppleSuccess() const;

    PlayFabRoruzeLogin& m_login;
    bool m_showAppleLoginSuccessDialog = false;  // the player has started this login
};
