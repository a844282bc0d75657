#pragma once

#include <optional>
#include <string>

#include "engine/Prelude.h"
#include "platform/online/BackendClient.h"
#include "progress/online/AccountLogin.h"
#include "progress/online/SocialLogin.h"

/// Logs in to the back end once a run, as soon as the internet is reachable, with the best identity there is: the
/// account sign-in, the social sign-in, or the device. It stands on one object with CloudFiles and CloudSaveQueue, and
/// from its start on outlives every scene. Without a back-end address it does nothing.
class PlayFabRoruzeLogin final : public Component {
public:
    /// Who asked for a login. After a sign-in by the player the progress goes up at once, for their other devices.
    enum class Cause { StartUp, Player };

    /// Null until it has started.
    static PlayFabRoruzeLogin* instance();
    /// The id of the player's account, for support.
    static std::string s_playFabId();
    /// Whether an account sign-in is stored, which may not have logged in yet.
    static bool IsSignedInWithApple() { return !AccountLogin::StoredToken().empty(); }
    static bool m_appleIsLoggedIn() { return instance() && instance()->m_accountIsLoggedIn; }

    static void TriggerAppleLoggedInAction();
    static void TriggerAppleLoggedOutAction();
    static void TriggerFacebookLoggedInAction() { Trigger(&PlayFabRoruzeLogin::FacebookLoggedInAction); }
    static void TriggerFacebookLoggedOutAction() { Trigger(&PlayFabRoruzeLogin::FacebookLoggedOutAction); }
    static void TriggerCloudDataReceivedAction() { Trigger(&PlayFabRoruzeLogin::CloudDataReceived); }

    // What the sign-in buttons start.
    void LogInToFacebookSDK_2() { m_social.LogInToFacebookSDK_2(); }
    void StartFullSignInWithApple() { m_account.StartFullSignInWithApple(); }

    void LogIntoGameCenter(bool loginToPlayfabAfterwards);

    // The steps that the kinds of login share.
    void PlayfabLoginWithFacebookIfIdIsValid() { m_social.PlayfabLoginWithFacebookIfIdIsValid(); }
    void LoginWithDeviceId();
    void SharedHandlePlayfabLoginSuccess(const platform::LoginResult& result, Cause cause = Cause::StartUp);
    void QueueUpload();

    // Where play would be reported for statistics. The game gathers none.
    static void ReportWin(int /*levelSlot*/, int /*numStars*/, int /*challengeLevel*/, bool /*isMasteryChallenge*/) {}
    static void ReportLoss(int /*levelSlot*/, int /*challengeLevel*/) {}
    static void ReportDifficultyFromBetaTester(int /*levelId*/, int /*levelSlot*/, int /*difficulty*/) {}

    // How linking the game service, and writing such a report, would end. The back end offers neither.
    static void OnLinkGCSuccess(std::string_view result);
    static void OnLinkGCFailure(const platform::BackendError& error);
    static void OnWritePlayerEventSuccess();
    static void OnWritePlayerEventFailure(const platform::BackendError& error);

    Event<> AppleLoggedInAction;
    Event<> AppleLoggedOutAction;
    Event<> FacebookLoggedInAction;
    Event<> FacebookLoggedOutAction;
    Event<> CloudDataReceived;

private:
    void OnStart() override;
    void OnUpdate() override;

    static void Trigger(Event<> PlayFabRoruzeLogin::*event);
    void OnFBInitComplete();
    Task WaitForInternet();
    void CheckForSupportCurrencySoon();
    void OnLoginToPlayfabWithDeviceIDSuccess(const platform::LoginResult& result);
    void ProcessGameCenterAuthenticationThenLoginToPlayfab(bool isAuthenticated);
    void OnLoginToPlayfabWithGCSuccess(const platform::LoginResult& result);

    SocialLogin m_social{*this};
    AccountLogin m_account{*this};
    std::string m_playerId;
    bool m_accountIsLoggedIn = false;
    std::optional<float> timeRemainingUntilCheckingForSupportCurrency;  // seconds
};
