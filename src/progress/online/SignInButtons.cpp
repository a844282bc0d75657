/*
 * Keeps the two sign-in buttons in step with the login and handles their taps. On being enabled, a
 * button follows its pair of events on PlayFabRoruzeLogin and refreshes its look. SignInButton
 * does the drawing, while FacebookButton and AppleButton decide what counts as signed in and what
 * a tap does.
 */
#include "progress/online/SignInButtons.h"

#include "engine/widgets/Text.h"
#include "platform/online/SocialSignIn.h"
#include "progress/dialogs/ShopErrorDialogManager.h"
#include "progress/online/ConfirmFacebookLogoutDialogManager.h"
#include "progress/online/PlayFabRoruzeLogin.h"

using platform::SocialSignIn;

void SignInButton::Follow(Event<>& loggedIn, Event<>& loggedOut) {
    SubscribeWhileEnabled(loggedIn, &SignInButton::OnLoggedIn);
    SubscribeWhileEnabled(loggedOut, &SignInButton::OnLoggedOut);
    UpdateLabel(false);  // it has heard nothing while it was hidden
}

void SignInButton::UpdateLabel(bool forceLogout) {
    // forceLogout gives the signed-out look even while IsSignedIn still says yes.
    const bool isSignedIn = IsSignedIn() && !forceLogout;
    // The label and both icons are optional, so a button may have any of them or none.
    if (m_label) m_label->SetText(isSignedIn ? m_logOutString : m_logInString);
    if (m_connectedIcon) m_connectedIcon->SetActive(isSignedIn);
    if (m_disconnectedIcon) m_disconnectedIcon->SetActive(!isSignedIn);
}

void FacebookButton::OnEnable() {
    PlayFabRoruzeLogin* login = PlayFabRoruzeLogin::instance();
    // Before the login object has started there are no events to follow, and the button keeps the
    // look it has.
    if (login) Follow(login->FacebookLoggedInAction, login->FacebookLoggedOutAction);
}

bool FacebookButton::IsSignedIn() const {
    return SocialSignIn::instance().IsLoggedIn();
}

void FacebookButton::OnTap() {
    if (!SocialSignIn::instance().IsInitialised()) return;
    // A tap while signed in does not sign out at once; the dialog asks first, and its confirmation
    // raises the logged-out event.
    if (IsSignedIn()) return Scenes::LoadOnTop(ConfirmFacebookLogoutDialogManager::kSceneName);
    PlayFabRoruzeLogin* login = PlayFabRoruzeLogin::instance();
    // The internet is checked first, so that check is made even when there is no login object to
    // start the sign-in.
    if (ShopErrorDialogManager::RequireInternet() && login) login->LogInToFacebookSDK_2();
}

void AppleButton::OnEnable() {
    PlayFabRoruzeLogin* login = PlayFabRoruzeLogin::instance();
    if (login) Follow(login->AppleLoggedInAction, login->AppleLoggedOutAction);
}

bool AppleButton::IsSignedIn() const {
    // This asks whether the account has logged in to the back end, not whether a token is stored.
    // After a start with a stored token, the button looks signed out until that login has
    // succeeded.
    return PlayFabRoruzeLogin::m_appleIsLoggedIn();
}

void AppleButton::OnTap() {
    // The account sign-in has no sign-out, so a tap while signed in does nothing.
    if (IsSignedIn()) return;
    PlayFabRoruzeLogin* login = PlayFabRoruzeLogin::instance();
    if (ShopErrorDialogManager::RequireInternet() && login) login->StartFullSignInWithApple();
}
