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

}  // namespace

std::string AccountLogin::StoredToken() {
    return platform::GetSecret(kIdentityTokenKey);
}

void AccountLogin::StoreCredentials(const std::string& userId, const std::string& identityToken) {
    if (platform::GetPreference(kUserIdKey) != userId) platform::SetPreference(kUserIdKey, userId);
    platform::SetSecret(kIdentityTokenKey, identityToken);
}

void AccountLogin::LoginToPlayfabWithAppleIfCredsAreValid() {
    // Without a keyring the user id outlives its token.
    if (StoredToken().empty()) return m_login.PlayfabLoginWithFacebookIfIdIsValid();
    AccountSignIn::GetCredentialState(
        platform::GetPreference(kUserIdKey),
        [this](CredentialState state) {
            if (state == CredentialState::Authorized) {
                PlayfabLoginWithAppleId(false);
            } else if (state != CredentialState::Transferred) {
                m_login.PlayfabLoginWithFacebookIfIdIsValid();
            }
        },
        [this](const BackendError&) { m_login.PlayfabLoginWithFacebookIfIdIsValid(); });
}

void AccountLogin::StartFullSignInWithApple() {
    if (!AccountSignIn::IsSupported()) return;
    AccountSignIn::SignIn([this](const platform::SignInResult& result) {
        if (result.token.empty()) return;
        StoreCredentials(result.userId, result.token);
        PlayfabLoginWithAppleId(true);
    });
}

void AccountLogin::PlayfabLoginWithAppleId(bool startedByPlayer) {
    BackendClient::instance().LoginWithSignIn(
        SignInProvider::Account, StoredToken(),
        [this, startedByPlayer](const LoginResult& result) {
            OnLoginToPlayfabWithAppleIdSuccess(result, startedByPlayer);
        },
        [](const BackendError&) {});
}

void AccountLogin::OnLoginToPlayfabWithAppleIdSuccess(const LoginResult& result, bool startedByPlayer) {
    using Cause = PlayFabRoruzeLogin::Cause;
    if (SocialSignIn::instance().IsLoggedIn()) {
        SocialSignIn::instance().LogOut();
        PlayFabRoruzeLogin::TriggerFacebookLoggedOutAction();
    }
    PlayFabRoruzeLogin::TriggerAppleLoggedInAction();
    m_login.SharedHandlePlayfabLoginSuccess(result, startedByPlayer ? Cause::Player : Cause::StartUp);
    LinkPlayfabToApple(startedByPlayer);
}

void AccountLogin::LinkPlayfabToApple(bool showSuccessDialog) {
    BackendClient::instance().Link(
        SignInProvider::Account, StoredToken(),
        [showSuccessDialog] {
            LogWarning("LINK TO APPLE SUCCESS");
            if (showSuccessDialog)
                ShopErrorDialogManager::ShowErrorDialog("You are now logged in with Apple", "Success!");
            BackendClient::instance().UnlinkDeviceId();
        },
        [](const BackendError& error) { LogWarning("LINK TO APPLE FAILED: {}", error.message); });
}
