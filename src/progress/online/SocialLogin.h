#pragma once

#include "platform/online/BackendError.h"

class PlayFabRoruzeLogin;
namespace platform {
struct LoginResult;
struct SignInResult;
}  // namespace platform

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
    // At start-up: with the stored token, and then with a new one.
    void LoginToPlayfabWithFacebook_1();
    void OnLoginToPlayfabWithFacebookFailure_1(const platform::BackendError& error);
    void LogInToFacebookSDK_1();
    void HandleFacebookSDKLoginResult_1(const platform::SignInResult& result);
    void LoginToPlayfabWithFacebook_2();
    void OnLoginToPlayfabWithFacebookSuccess_shared(const platform::LoginResult& result);

    // From the button.
    void HandleFacebookSDKLoginResult_2(const platform::SignInResult& result);
    void LinkPlayfabToFacebook();
    void OnLinkPlayfabToFacebookSuccess();
    void OnLinkPlayfabToFacebookFailure(const platform::BackendError& error);
    void LoginToPlayfabWithFacebook_3();
    void OnLoginToPlayfabWithFacebookSuccess_3(const platform::LoginResult& result);

    PlayFabRoruzeLogin& m_login;
};
