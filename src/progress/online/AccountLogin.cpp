/*
 * Logs in to the back end with the token of the platform's account sign-in. Start-up reuses the
 * stored token if the platform still authorises the user, while the button runs the full sign-in
 * and stores new credentials; both go on to PlayfabLoginWithAppleId. Its success ends a social
 * session, runs the shared login steps and links the account. m_showAppleLoginSuccessDialog
 * carries through these replies which of the two began the login.
 */
#include "progress/online/AccountLogin.h"

#include "platform/Preferences.h"
#include "platform/online/AccountSignIn.h"
#include "platform/online/ProtectedStorage.h"
#include "platform/online/SocialSignIn.h"
#include "progress/dialogs/ShopErrorDialogManager.h"
#include "progress/online/PlayFabRoruzeLogin.h"

using platform::AccountSignIn;
using platform::BackendClient;
using platform::BackendError;
using platform::CredentialState;
using platform::LoginResult;
using platform::SignInProvider;
using platform::SocialSignIn;

namespace {

constexpr const char* kUserIdKey = "Roruze2SignInWithAppleUserId";
constexpr const char* kIdentityTokenKey = "Roruze2SignInWithAppleIdToken";

/// The player sees only that the button has not changed. No other login is tried.
void OnLoginToPlayfabWithAppleIdFailure(const BackendError& /*error*/) {}

void OnLinkPlayfabToAppleFailure(const BackendError& error) {
    LogWarning("LINK TO APPLE FAILED: {}", error.message);
}

}  // namespace

std::string AccountLogin::StoredToken() {
    return platform::GetSecret(kIdentityTokenKey);
}

void AccountLogin::StoreCredentials(const std::string& userId, const std::string& identityToken) {
    // The user id is an ordinary preference, rewritten when it differs. The token goes to the
    // secret storage and is replaced at each sign-in.
    if (platform::GetPreference(kUserIdKey) != userId) platform::SetPreference(kUserIdKey, userId);
    platform::SetSecret(kIdentityTokenKey, identityToken);
}

void AccountLogin::LoginToPlayfabWithAppleIfCredsAreValid() {
    // Without a keyring the user id outlives its token.
    if (StoredToken().empty()) return m_login.PlayfabLoginWithFacebookIfIdIsValid();
    // If the question itself fails, the social sign-in gets its turn, as it does without a token.
    AccountSignIn::GetCredentialState(
        platform::GetPreference(kUserIdKey),
        [this](CredentialState state) {
            if (state == CredentialState::Authorized) {
                // A login at start-up must neither show the success dialog nor count as
                // Cause::Player.
                m_showAppleLoginSuccessDialog = false;
                PlayfabLoginWithAppleId(StoredToken());
            } else if (state != CredentialState::Transferred) {
                m_login.PlayfabLoginWithFacebookIfIdIsValid();
            }
        },
        [this](const BackendError&) { m_login.PlayfabLoginWithFacebookIfIdIsValid(); });
}

void AccountLogin::StartFullSignInWithApple() {
    if (!AccountSignIn::IsSupported()) return;
    AccountSignIn::SignIn([this](const platform::SignInResult& result) {
        // Without a token the attempt ends before anything is stored, so earlier credentials stay
        // as they were.
        if (result.token.empty()) return;
        // The credentials must be stored before the login, because LinkPlayfabToApple reads the
        // token back through StoredToken once the login has succeeded.
        StoreCredentials(result.userId, result.token);
        m_showAppleLoginSuccessDialog = true;
        PlayfabLoginWithAppleId(result.token);
    });
}

void AccountLogin::PlayfabLoginWithAppleId(const std::string& identityToken) {
    BackendClient::instance().LoginWithSignIn(
        SignInProvider::Account, identityToken,
        [this](const LoginResult& result) { OnLoginToPlayfabWithAppleIdSuccess(result); },
        OnLoginToPlayfabWithAppleIdFailure);
}

void AccountLogin::OnLoginToPlayfabWithAppleIdSuccess(const LoginResult& result) {
    using Cause = PlayFabRoruzeLogin::Cause;
    // The social session ends first and its event is raised before the account's, so the listeners
    // hear of the change in the order in which it happens.
    if (SocialSignIn::instance().IsLoggedIn()) {
        SocialSignIn::instance().LogOut();
        PlayFabRoruzeLogin::TriggerFacebookLoggedOutAction();
    }
    PlayFabRoruzeLogin::TriggerAppleLoggedInAction();
    // The cause decides about the upload: a login by the player queues the progress, one at
    // start-up does not.
    m_login.SharedHandlePlayfabLoginSuccess(result, m_showAppleLoginSuccessDialog ? Cause::Player : Cause::StartUp);
    LinkPlayfabToApple();
}

void AccountLogin::LinkPlayfabToApple() const {
    BackendClient::instance().Link(
        SignInProvider::Account, StoredToken(), [this] { OnLinkPlayfabToAppleSuccess(); }, OnLinkPlayfabToAppleFailure);
}

void AccountLogin::OnLinkPlayfabToAppleSuccess() const {
    LogWarning("LINK TO APPLE SUCCESS");
    if (m_showAppleLoginSuccessDialog) {
        ShopErrorDialogManager::ShowErrorDialog("You are now logged in with Apple", "Success!");
    }
    // The device id is given up here, after the link has succeeded. A failed link is logged and
    // leaves the device id linked.
    BackendClient::instance().UnlinkDeviceId();
}
