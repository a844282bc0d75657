/*
 * Steers the login from start-up to the opened cloud files. OnStart initialises the social
 * sign-in, after which OnFBInitComplete waits for the internet if need be and starts the account
 * login, which passes on to the social one. The account, game service and device logins meet in
 * SharedHandlePlayfabLoginSuccess, which opens the cloud account and sets the countdown that
 * OnUpdate runs before it asks for support currency. The static triggers raise the events on the
 * started object, so callers need not hold it.
 */
#include "progress/online/PlayFabRoruzeLogin.h"

#include "engine/Engine.h"
#include "platform/Reachability.h"
#include "platform/online/GameService.h"
#include "platform/online/SocialSignIn.h"
#include "progress/PersistentDataManager.h"
#include "progress/cloud/CloudFiles.h"
#include "progress/cloud/CloudSaveQueue.h"
#include "progress/online/Leaderboards.h"
#include "progress/online/SupportCurrency.h"

using platform::BackendClient;
using platform::BackendError;
using platform::GameService;
using platform::LoginResult;

namespace {

constexpr float m_internetRetryDelay = 15;  // seconds
constexpr float kGrantCheckDelay = 3;       // seconds
constexpr const char* kUnknownPlayerId = "XXX-XXX-XXX";

// Holds the login object that started last, for instance() to find. It is empty until OnStart has
// run.
struct StartedLogin {
    Handle<PlayFabRoruzeLogin> login;
};

void OnPlayFabError(const BackendError& error) {
    LogError("Playfab Error! - {}", error.message);
}

void LogFailure(std::string_view warning, const BackendError& error) {
    LogWarning("{}", warning);
    LogError("Here's some debug information:");
    LogError("{}", error.Report());
}

void OnLoginToPlayfabFailure(const BackendError& error) {
    LogFailure("Something went wrong with your first API call.  :(", error);
}

void ProcessGameCenterAuthentication(bool isAuthenticated) {
    if (isAuthenticated) {
        Log("GC Authenticated: {}", GameService::UserName());
    } else {
        Log("Failed to authenticate game center.");
    }
}

}  // namespace

PlayFabRoruzeLogin* PlayFabRoruzeLogin::instance() {
    return Shared<StartedLogin>().login;
}

std::string PlayFabRoruzeLogin::s_playFabId() {
    // The placeholder stands in both before the object has started and before a login has
    // succeeded.
    return instance() && !instance()->m_playerId.empty() ? instance()->m_playerId : kUnknownPlayerId;
}

void PlayFabRoruzeLogin::TriggerAppleLoggedInAction() {
    // The flag is set before the event is raised, because AppleButton::IsSignedIn reads it and
    // listeners would otherwise still find the old state.
    if (instance()) instance()->m_accountIsLoggedIn = true;
    Trigger(&PlayFabRoruzeLogin::AppleLoggedInAction);
}

void PlayFabRoruzeLogin::TriggerAppleLoggedOutAction() {
    if (instance()) instance()->m_accountIsLoggedIn = false;
    Trigger(&PlayFabRoruzeLogin::AppleLoggedOutAction);
}

void PlayFabRoruzeLogin::Trigger(Event<> PlayFabRoruzeLogin::*event) {
    // Before the login object has started there is nothing to raise the event on, and it is
    // dropped.
    if (instance()) (instance()->*event).Raise();
}

void PlayFabRoruzeLogin::OnStart() {
    // Callbacks further down capture this without a Handle, so the object must not go away with
    // its scene while an answer is outstanding.
    Scenes::KeepAcrossLoads(Object());
    Shared<StartedLogin>().login = this;
    // The object is registered before this test, so instance() works without an address too and
    // the buttons can subscribe, but no login is started from here.
    if (!BackendClient::HasAddress()) return;

    Subscribe(Get<CloudFiles>().fileMerged, TriggerCloudDataReceivedAction);
    Subscribe(PersistentDataManager::instance().challengeModeHighScoreSet, ReportStarChallengeScore);
    // A return to the app may raise both this event and the next. The second restarts the
    // countdown and does not add another check.
    Subscribe(Shared<AppEvents>().focusChanged, [this](bool hasFocus) {
        if (hasFocus) CheckForSupportCurrencySoon();
    });
    Subscribe(Shared<AppEvents>().pauseChanged, [this](bool isPaused) {
        if (!isPaused) CheckForSupportCurrencySoon();
    });

    Log("+++ Init FB SDK");
    platform::SocialSignIn::instance().Initialise([this] { OnFBInitComplete(); });
}

void PlayFabRoruzeLogin::OnFBInitComplete() {
    const bool isSignedIn = platform::SocialSignIn::instance().IsLoggedIn();
    Log("+++ FB SDK Init COMPLETE");
    Log("+++ FB Logged in = {}", isSignedIn ? "True" : "False");
    // This comes before the login below, which tries the stored account sign-in ahead of the
    // social one.
    if (isSignedIn) SocialLogin::TakeOverFromAccountSignIn();

    const bool isReachable = platform::InternetIsReachable();
    Log("+++ Internet Reachability is {}", isReachable ? "Reachable" : "NotReachable");
    if (isReachable) {
        Log("+++ INTERNET OK! Start logging in...");
        m_account.LoginToPlayfabWithAppleIfCredsAreValid();
    } else {
        Log("+++ WAITING FOR INTERNET...");
        StartTask(WaitForInternet());
    }
}

Task PlayFabRoruzeLogin::WaitForInternet() {
    // The caller has just found no internet, so the wait comes before the first look. If the
    // connection returns after 20 seconds, the login starts at about 30.
    do {
        co_await Seconds(m_internetRetryDelay);
    } while (!platform::InternetIsReachable());
    LogWarning("XXX INTERNET BACK! START LOGGING IN");
    m_account.LoginToPlayfabWithAppleIfCredsAreValid();
}

void PlayFabRoruzeLogin::LoginWithDeviceId() {
    BackendClient::instance().LoginWithDeviceId(
        [this](const LoginResult& result) { OnLoginToPlayfabWithDeviceIDSuccess(result); }, OnLoginToPlayfabFailure);
}

void PlayFabRoruzeLogin::OnLoginToPlayfabWithDeviceIDSuccess(const LoginResult& result) {
    Log("Login with device id success!");
    // The cause is left at StartUp, so a login with the device id queues no upload.
    SharedHandlePlayfabLoginSuccess(result);
}

void PlayFabRoruzeLogin::SharedHandlePlayfabLoginSuccess(const LoginResult& result, Cause cause) {
    // Kept before the entity token is requested, so s_playFabId knows the id even if that request
    // fails. After such a failure the cloud account is not opened here and no currency check is
    // set; the error is just logged.
    m_playerId = result.playerId;
    BackendClient::instance().GetEntityToken(
        [this, cause](const platform::EntityKey& entity) {
            LogWarning("GetEntityToken SUCCESS!");
            Get<CloudFiles>().OpenAccount(entity);
            // Zero is a set value, unlike an empty optional: OnUpdate asks in the first frame in
            // which the cloud files are merged.
            timeRemainingUntilCheckingForSupportCurrency = 0;
            if (cause == Cause::Player) QueueUpload();
        },
        OnPlayFabError);
}

void PlayFabRoruzeLogin::QueueUpload() {
    Get<CloudSaveQueue>().EnqueuePlayfabOperation(CloudOp::SaveGameProgress);
}

void PlayFabRoruzeLogin::CheckForSupportCurrencySoon() {
    // Without a login there is nothing to ask for yet, and a successful one sets the countdown
    // itself. A countdown already running starts again from 3 seconds.
    if (BackendClient::instance().IsLoggedIn()) timeRemainingUntilCheckingForSupportCurrency = kGrantCheckDelay;
}

void PlayFabRoruzeLogin::OnUpdate() {
    // A merge keeps the higher balance or the cloud's, so it would swallow a grant that came before it.
    std::optional<float>& timeLeft = timeRemainingUntilCheckingForSupportCurrency;
    // The time stands still until the merge is done. If 3 seconds are set and the merge takes 10,
    // the question goes out about 3 seconds after the merge.
    if (!timeLeft || !Get<CloudFiles>().IsMerged()) return;
    *timeLeft -= FrameTime();
    if (*timeLeft > 0) return;
    // Emptied before asking, so that one countdown leads to one request. Left at zero or below, it
    // would ask again in the next frame.
    timeLeft.reset();
    GetSupportCurrency();
}

void PlayFabRoruzeLogin::LogIntoGameCenter(bool loginToPlayfabAfterwards) {
    // Without a back-end login to follow, the result of the authentication is just logged.
    if (!loginToPlayfabAfterwards) return GameService::Authenticate(ProcessGameCenterAuthentication);
    GameService::Authenticate([this](bool succeeded) { ProcessGameCenterAuthenticationThenLoginToPlayfab(succeeded); });
}

void PlayFabRoruzeLogin::ProcessGameCenterAuthenticationThenLoginToPlayfab(bool isAuthenticated) {
    // A refusal by the game service does not end the login; the device id takes its place.
    if (!isAuthenticated) {
        Log("Failed to authenticate game center. Using device instead");
        return LoginWithDeviceId();
    }
    ProcessGameCenterAuthentication(true);
    BackendClient::instance().LoginWithGameService(
        GameService::UserName(), [this](const LoginResult& result) { OnLoginToPlayfabWithGCSuccess(result); },
        OnLoginToPlayfabFailure);
}

void PlayFabRoruzeLogin::OnLoginToPlayfabWithGCSuccess(const LoginResult& result) {
    Log("Login with GC success: ");
    SharedHandlePlayfabLoginSuccess(result);
}

void PlayFabRoruzeLogin::OnLinkGCSuccess(std::string_view result) {
    Log("CG Link result: {}", result);
}

void PlayFabRoruzeLogin::OnLinkGCFailure(const BackendError& error) {
    LogFailure("GC Link error", error);
}

void PlayFabRoruzeLogin::OnWritePlayerEventSuccess() {
    Log("Write Player Event Success!!");
}

void PlayFabRoruzeLogin::OnWritePlayerEventFailure(const BackendError& error) {
    LogFailure("Something went wrong with the player event.  :(", error);
}
