#include "progress/online/SocialLogin.h"

#include "platform/online/SocialSignIn.h"
#include "progress/dialogs/ShopErrorDialogManager.h"
#include "progress/online/PlayFabRoruzeLogin.h"

using platform::BackendClient;
using platform::BackendError;
using platform::LoginResult;
using platform::SignInProvider;
using platform::SignInResult;
using platform::SocialSignIn;

namespace {

/// True when the player has signed in.
bool HandleFacebookSDKLoginResult(const SignInResult& result) {
    if (result.cancelled) {
        LogWarning("FB Login Result: Cancelled Response:\n");
    } else if (!result.error.empty()) {
        LogWarning("FB Login Result: Error Response:\n{}", result.error);
    } else if (result.token.empty()) {
        LogWarning("FB Login Result: Empty Response\n");
    } else {
        LogWarning("FB Login Result: Success Response:\n");
        SocialLogin::TakeOverFromAccountSignIn();
        return true;
    }
    return false;
}

void LoginToPlayfabWithFacebook(platform::OnSuccess<LoginResult> succeeded, platform::OnFailure failed) {
    BackendClient::instance().LoginWithSignIn(
        SignInProvider::Social, SocialSignIn::instance().AccessToken(),
        [succeeded = std::move(succeeded)](const LoginResult& result) {
            LogWarning("LOGIN WITH FACEBOOK SUCCESS");
            succeeded(result);
        },
        [failed = std::move(failed)](const BackendError& error) {
            LogWarning("LOGIN WITH FACEBOOK FAILED: {}", error.name);
            failed(error);
        });
}

}  // namespace

void SocialLogin::TakeOverFromAccountSignIn() {
    AccountLogin::StoreCredentials("", "");
    PlayFabRoruzeLogin::TriggerAppleLoggedOutAction();
    PlayFabRoruzeLogin::TriggerFacebookLoggedInAction();
}

void SocialLogin::PlayfabLoginWithFacebookIfIdIsValid() {
    if (!SocialSignIn::instance().IsLoggedIn()) return m_login.LoginWithDeviceId();
    Log("ALREADY HAVE FACEBOOK TOKEN. LOGGING IN TO PlayFab with FB");
    LoginAtStartUp([this] { LogInToFacebookSDK_1(); });
}

void SocialLogin::LogInToFacebookSDK_1() {
    SocialSignIn::instance().LogIn([this](const SignInResult& result) {
        if (!HandleFacebookSDKLoginResult(result)) return m_login.LoginWithDeviceId();
        LoginAtStartUp([this] { m_login.LoginWithDeviceId(); });
    });
}

void SocialLogin::LoginAtStartUp(std::function<void()> otherwise) {
    LoginToPlayfabWithFacebook([this](const LoginResult& result) { m_login.SharedHandlePlayfabLoginSuccess(result); },
                               [otherwise = std::move(otherwise)](const BackendError& error) {
                                   // A service that is down has refused nothing, and could check no new code either.
                                   if (error.code != BackendError::kConnectionError) otherwise();
                               });
}

void SocialLogin::LogInToFacebookSDK_2() {
    SocialSignIn::instance().LogIn([this](const SignInResult& result) {
        if (HandleFacebookSDKLoginResult(result)) {
            LinkPlayfabToFacebook();
        } else if (!result.cancelled) {
            ShopErrorDialogManager::ShowErrorDialog("Unable to log in with Facebook: " + result.error, "Uh Oh!");
        }
    });
}

void SocialLogin::LinkPlayfabToFacebook() {
    BackendClient::instance().Link(
        SignInProvider::Social, SocialSignIn::instance().AccessToken(),
        [this] {
            LogWarning("LINK TO FACEBOOK SUCCESS");
            ShopErrorDialogManager::ShowErrorDialog("You are now logged in with Facebook", "Success!");
            BackendClient::instance().UnlinkDeviceId();
            m_login.QueueUpload();
        },
        [this](const BackendError& error) { OnLinkPlayfabToFacebookFailure(error); });
}

void SocialLogin::OnLinkPlayfabToFacebookFailure(const BackendError& error) {
    LogWarning("LINK TO FACEBOOK FAILED: {}", error.message);
    // When the login at start-up has failed there is no account to link, but the player has signed in all the same.
    if (error.code != BackendError::kLinkedAccountAlreadyClaimed && error.code != BackendError::kNotAuthenticated) {
        return;
    }
    LoginToPlayfabWithFacebook(
        [this](const LoginResult& result) {
            m_login.SharedHandlePlayfabLoginSuccess(result, PlayFabRoruzeLogin::Cause::Player);
            BackendClient::instance().UnlinkDeviceId();
        },
        [](const BackendError&) {});
}
