/*
 * Runs two chains of callbacks that lead from a social sign-in to a back-end login. At start-up a
 * stored token is tried first, then one new sign-in, then the device login. From the button a
 * successful sign-in is linked to the current account, and if the link fails because another
 * account holds the sign-in, or because nobody is logged in, the chain logs in with the sign-in
 * instead. Both chains share the two helpers below, and the callbacks hold a bare `this`, so the
 * object has to outlive the requests.
 */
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

constexpr const char* kReadPermission = "public_profile";

/// True when the player has signed in.
bool HandleFacebookSDKLoginResult(const SignInResult& result) {
    // The order decides which case is reported: an error wins over a cancellation, and an empty
    // token counts as a failure even when neither was flagged.
    if (!result.error.empty()) {
        LogWarning("FB Login Result: Error Response:\n{}", result.error);
    } else if (result.cancelled) {
        LogWarning("FB Login Result: Cancelled Response:\n");
    } else if (result.token.empty()) {
        LogWarning("FB Login Result: Empty Response\n");
    } else {
        LogWarning("FB Login Result: Success Response:\n");
        // Done as soon as the sign-in succeeds, before the back end has seen the token, so a later
        // login or link failure does not undo it.
        SocialLogin::TakeOverFromAccountSignIn();
        return true;
    }
    return false;
}

// Reads the token at the moment of the call, so a login after a new sign-in uses what that sign-in
// stored. Both callbacks are wrapped only to add a log line before they are passed on.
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
    // The stored credentials are replaced before the two actions fire, so that whatever reacts to
    // them finds the new state.
    AccountLogin::StoreCredentials("", "");
    PlayFabRoruzeLogin::TriggerAppleLoggedOutAction();
    PlayFabRoruzeLogin::TriggerFacebookLoggedInAction();
}

void SocialLogin::PlayfabLoginWithFacebookIfIdIsValid() {
    if (!SocialSignIn::instance().IsLoggedIn()) return m_login.LoginWithDeviceId();
    Log("ALREADY HAVE FACEBOOK TOKEN. LOGGING IN TO PlayFab with FB");
    LoginToPlayfabWithFacebook_1();
}

void SocialLogin::LoginToPlayfabWithFacebook_1() {
    LoginToPlayfabWithFacebook(
        [this](const LoginResult& result) { OnLoginToPlayfabWithFacebookSuccess_shared(result); },
        [this](const BackendError& error) { OnLoginToPlayfabWithFacebookFailure_1(error); });
}

void SocialLogin::OnLoginToPlayfabWithFacebookFailure_1(const BackendError& error) {
    // A service that is down has refused nothing, and could check no new code either.
    if (error.code != BackendError::kConnectionError) LogInToFacebookSDK_1();
}

void SocialLogin::LogInToFacebookSDK_1() {
    SocialSignIn::instance().LogIn(kReadPermission,
                                   [this](const SignInResult& result) { HandleFacebookSDKLoginResult_1(result); });
}

void SocialLogin::HandleFacebookSDKLoginResult_1(const SignInResult& result) {
    if (HandleFacebookSDKLoginResult(result)) {
        LoginToPlayfabWithFacebook_2();
    } else {
        m_login.LoginWithDeviceId();
    }
}

// The second and last try at start-up. Here every failure goes to the device login and not to
// another sign-in, which keeps the chain from looping.
void SocialLogin::LoginToPlayfabWithFacebook_2() {
    LoginToPlayfabWithFacebook(
        [this](const LoginResult& result) { OnLoginToPlayfabWithFacebookSuccess_shared(result); },
        [this](const BackendError&) { m_login.LoginWithDeviceId(); });
}

void SocialLogin::OnLoginToPlayfabWithFacebookSuccess_shared(const LoginResult& result) {
    m_login.SharedHandlePlayfabLoginSuccess(result);
}

void SocialLogin::LogInToFacebookSDK_2() {
    SocialSignIn::instance().LogIn(kReadPermission,
                                   [this](const SignInResult& result) { HandleFacebookSDKLoginResult_2(result); });
}

void SocialLogin::HandleFacebookSDKLoginResult_2(const SignInResult& result) {
    if (HandleFacebookSDKLoginResult(result)) {
        LinkPlayfabToFacebook();
    } else if (!result.cancelled) {
        ShopErrorDialogManager::ShowErrorDialog("Unable to log in with Facebook: " + result.error, "Uh Oh!");
    }
}

void SocialLogin::LinkPlayfabToFacebook() {
    BackendClient::instance().Link(
        SignInProvider::Social, SocialSignIn::instance().AccessToken(), [this] { OnLinkPlayfabToFacebookSuccess(); },
        [this](const BackendError& error) { OnLinkPlayfabToFacebookFailure(error); });
}

void SocialLogin::OnLinkPlayfabToFacebookSuccess() {
    LogWarning("LINK TO FACEBOOK SUCCESS");
    ShopErrorDialogManager::ShowErrorDialog("You are now logged in with Facebook", "Success!");
    // Waits for the link to succeed: until then the device may be the only way into this account.
    BackendClient::instance().UnlinkDeviceId();
    m_login.QueueUpload();
}

void SocialLogin::OnLinkPlayfabToFacebookFailure(const BackendError& error) {
    LogWarning("LINK TO FACEBOOK FAILED: {}", error.message);
    // When the login at start-up has failed there is no account to link, but the player has signed in all the same.
    if (error.code == BackendError::kLinkedAccountAlreadyClaimed || error.code == BackendError::kNotAuthenticated) {
        LoginToPlayfabWithFacebook_3();
    }
}

// The end of the button's chain. A failure leaves the current login as it is, and only the shared
// helper logs it.
void SocialLogin::LoginToPlayfabWithFacebook_3() {
    LoginToPlayfabWithFacebook([this](const LoginResult& result) { OnLoginToPlayfabWithFacebookSuccess_3(result); },
                               [](const BackendError&) {});
}

void SocialLogin::OnLoginToPlayfabWithFacebookSuccess_3(const LoginResult& result) {
    // The cause marks a login the player asked for; the start-up paths call the same handler
    // without one.
    m_login.SharedHandlePlayfabLoginSuccess(result, PlayFabRoruzeLogin::Cause::Player);
    BackendClient::instance().UnlinkDeviceId();
}
