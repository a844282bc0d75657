#pragma once

#include <functional>

#include "platform/online/BackendError.h"

class PlayFabRoruzeLogin;

/// The back-end login by way of the social sign-in.
class SocialLogin {
public:
    explicit SocialLogin(PlayFabRoruzeLogin& login) : m_login(login) {}

    /// At start-up. A token that is refused leads to a new sign-in; when that fails too, or there is no token, the
    /// device logs in.
    void PlayfabLoginWithFacebookIfIdIsValid();
    /// For the button: signs in and binds the account to the sign-in, or turns to the account that is bound to it.
    void LogInToFacebookSDK_2();

    /// The two sign-ins exclude each other.
    static void TakeOverFromAccountSignIn();

private:
    void LogInToFacebookSDK_1();
    void LoginAtStartUp(std::function<void()> otherwise);
    void LinkPlayfabToFacebook();
    void OnLinkPlayfabToFacebookFailure(const platform::BackendError& error);

    PlayFabRoruzeLogin& m_login;
};
