/*
 * Plays through the ways in which a device gets into an account: by its own id, by a social or an
 * account sign-in, by the game service, and after a failure of network, service or token. Tests
 * mostly tap through the buttons and sheets that a player sees, then read the screen, the log, the
 * player id or the service's own state. A start without a stored sign-in logs in with the device.
 * The later tests check what a login brings along: grants, leaderboard scores and the operator's
 * flags.
 */
#include "OnlineTest.h"
#include "core/GlobalData.h"
#include "platform/Files.h"
#include "platform/Preferences.h"
#include "platform/Reachability.h"
#include "platform/online/ProtectedStorage.h"
#include "platform/online/SocialSignIn.h"

namespace {

using Login = OnlineTest;
using platform::BackendClient;

constexpr const char* kIdentityTokenKey = "Roruze2SignInWithAppleIdToken";

TEST(Offline, WithoutAnAddressNothingIsAskedOrShown) {
    TestApp app{{.prepare = [] { PersistentDataManager::instance().SaveGameProgress(false); }}};
    app->Wait(1);
    EXPECT_FALSE(platform::AwaitCompletion({}));
    EXPECT_THAT(LoadedSceneNames(), testing::ElementsAre("zi2WorldSelectNew"));
    EXPECT_FALSE(CanTap("CloudButton") || CanTap("LeaderboardButton") || CanTap("NewsButton"));
    EXPECT_EQ(PlayFabRoruzeLogin::s_playFabId(), "XXX-XXX-XXX");
}

TEST_F(Login, WaitsForTheInternetAndLooksEveryFifteenSeconds) {
    Start("phone", [] { platform::OverrideReachability(false); });
    app->Tap("CloudButton");
    app->Tap("SocialSignIn");
    EXPECT_TRUE(ShowsText("No Internet connection available."));

    // The looks fall at 15, 30 and 45 seconds. The connection returns at 39, so at 39 + 4 = 43 it
    // is not noticed yet, and at 45 the login goes through.
    app->Wait(39);
    platform::OverrideReachability(true);
    app->Wait(4);
    EXPECT_FALSE(app.Logged("INTERNET BACK"));
    app->Wait(2);
    Settle();
    EXPECT_TRUE(app.Logged("Login with device id success!"));
}

TEST_F(Login, ASocialSignInKeepsTheDevicesAccountAndSigningOutLeavesIt) {
    Start("phone");
    const std::string account = PlayerId();
    Start("phone");
    EXPECT_EQ(PlayerId(), account);

    BeginSignIn("ann");
    Settle();
    EXPECT_TRUE(ShowsText("You are now logged in with Facebook"));
    EXPECT_EQ(PlayerId(), account);
    app->Tap("MessageOk");

    app->Tap("SocialButton");
    app->Tap("StaySignedIn");
    app->Tap("Settings");
    app->Tap("Sign Out");
    app->Tap("ConfirmLogout");
    EXPECT_TRUE(ShowsText("Social Sign-In"));
    app->Tap("Close");
    EXPECT_TRUE(CanTap("CloudButton"));

    // The account stayed with ann's sign-in, so the device is given another one.
    Start("phone");
    EXPECT_NE(PlayerId(), account);
}

TEST_F(Login, TheSheetAsksAgainAfterAWrongCodeAndReportsAServiceThatIsDown) {
    Start("phone");
    app->Tap("CloudButton");
    app->Tap("SocialSignIn");
    EnterCode("AAAA-BBBB-CCCC");
    Settle();
    EXPECT_TRUE(ShowsText("That code is wrong"));
    // A wrong code leaves the sheet open, and it takes a cancel to get back to world select.
    app->Tap("SignInCancel");
    Settle();
    EXPECT_THAT(LoadedSceneNames(), testing::ElementsAre("zi2WorldSelectNew"));

    service.Kill();
    BeginSignIn("ann");
    Settle();
    EXPECT_TRUE(ShowsText("Unable to log in with Facebook: Couldn't connect"));
}

TEST_F(Login, ASignInLogsInThoughTheServiceWasDownAtTheStart) {
    service.Kill();
    // The device login fails here, so the sign-in below has to log in without one before it and
    // still bring the earlier win along.
    Start("phone", [] { Win(101, 2); });
    EXPECT_TRUE(app.Logged("Something went wrong with your first API call.  :("));
    service.Start();
    SignIn("ann");
    EXPECT_EQ(StarsInTheCloud("ann", 101), 2);
}

TEST_F(Login, AStoredSignInIsUsedAtTheNextStartAndNoTokenIsLoggedOrWritten) {
    Start("phone");
    BeginSignIn("ann", "AccountSignIn");
    Settle();
    EXPECT_TRUE(ShowsText("You are now logged in with Apple"));
    const std::string account = PlayerId();
    const std::string token = platform::GetSecret(kIdentityTokenKey);
    // The sign-in token and the session's token are both looked for, in the log and in the files
    // listed under the data folders of the game and of the service.
    for (const std::string& secret : {token, BackendClient::instance().sessionToken()}) {
        EXPECT_FALSE(app.Logged(secret));
        for (const auto& folder : {app.dataFolder(), service.dataFolder()}) {
            for (const std::string& file : platform::ListFiles(folder)) {
                EXPECT_EQ(platform::ReadFile(folder / file)->find(secret), std::string::npos) << file;
            }
        }
    }

    // Handing the token in does the work of a keyring. The start after this one goes without and
    // falls back to the device.
    Start("phone", [&] { platform::SetSecret(kIdentityTokenKey, token); });
    EXPECT_EQ(PlayerId(), account);
    EXPECT_TRUE(CanTap("AccountButton")) << "and no message covers it";

    Start("phone");
    EXPECT_TRUE(app.Logged("Login with device id success!")) << "without a keyring the token is gone";
}

TEST_F(Login, EachSignInReplacesTheOther) {
    Start("phone");
    SignIn("ann", "AccountSignIn");
    app->Tap("Settings");
    app->Tap("SocialSignIn");
    EnterCode(service.Operate({"code", "ann"}));
    Settle();
    app->Tap("MessageOk");
    app->Tap("Close");
    EXPECT_TRUE(CanTap("SocialButton"));
    // The replaced sign-in has to be gone from the login's state and from the preferences, or
    // traces of both would remain.
    EXPECT_FALSE(PlayFabRoruzeLogin::IsSignedInWithApple());
    EXPECT_EQ(platform::GetPreference("Roruze2SignInWithAppleUserId"), "");

    PlayFabRoruzeLogin::instance()->StartFullSignInWithApple();
    Settle();
    EnterCode(service.Operate({"code", "ann"}));
    Settle();
    app->Tap("MessageOk");
    EXPECT_TRUE(CanTap("AccountButton"));
    EXPECT_FALSE(platform::SocialSignIn::instance().IsLoggedIn());
}

TEST_F(Login, ARefusedSocialTokenLeadsToTheSheetAndThenToTheDevice) {
    Start("phone", [] { platform::SetSecret("SocialAccessToken", "FORGED"); });
    EXPECT_TRUE(app.Logged("LOGIN WITH FACEBOOK FAILED: InvalidSignInToken"));
    // The refused token has opened the sheet without a tap, and cancelling it is what lets the
    // device login go ahead.
    app->Tap("SignInCancel");
    Settle();
    EXPECT_TRUE(app.Logged("Login with device id success!"));
}

TEST_F(Login, ANewCodeAfterARefusedSocialTokenLeadsBackToTheAccount) {
    Start("phone");
    SignIn("ann");
    const std::string account = PlayerId();

    Start("phone", [] { platform::SetSecret("SocialAccessToken", "FORGED"); });
    EnterCode(service.Operate({"code", "ann"}));
    Settle();
    EXPECT_EQ(PlayerId(), account);
    EXPECT_TRUE(CanTap("SocialButton"));
}

TEST_F(Login, TheGameServiceLogsInItsUserOrElseTheDevice) {
    Start("phone");
    // Nobody has signed in yet, so the game service has no user to offer and the device is used.
    // The same call after the sign-in finds ann.
    PlayFabRoruzeLogin::instance()->LogIntoGameCenter(true);
    Settle();
    EXPECT_TRUE(app.Logged("Failed to authenticate game center. Using device instead"));
    SignIn("ann");
    PlayFabRoruzeLogin::instance()->LogIntoGameCenter(true);
    Settle();
    EXPECT_TRUE(app.Logged("GC Authenticated: ann") && app.Logged("Login with GC success"));
}

TEST_F(Login, AGrantArrivesOnceAndOtherCurrenciesAreLeftAlone) {
    Start("phone");
    service.Operate({"grant", PlayerId(), "JD", "500"});
    service.Operate({"grant", PlayerId(), "XX", "7"});
    service.Operate({"grant", PlayerId(), "AM", "50"});
    app->Background();
    app->Foreground();
    // Grants are asked for about 3 seconds after the return to the foreground: at 2.8 no request
    // is running yet, and by 2.8 + 0.3 = 3.1 the answer can be settled.
    app->Wait(2.8f);
    EXPECT_FALSE(IsBusy());
    app->Wait(0.3f);
    Settle();
    EXPECT_TRUE(ShowsText("Lucky You!") && ShowsText("500 Jade.") && ShowsText("50 Amber."));

    Start("phone");
    EXPECT_FALSE(ShowsText("Lucky You!"));
    EXPECT_EQ(Jade(), 500);
    EXPECT_EQ(Store().GetCurrencyOwned(CurrencyType::Amber), 50);
    // The granted 500 Jade leave the piggy bank at its base value.
    EXPECT_EQ(Store().GetPiggyBankValueForWorld(1), m_basePigValue);
    std::map<std::string, std::int64_t> left;
    // What was paid out stands at 0 on the service, so a later start finds nothing to pay twice,
    // while XX keeps its 7. A refused request would leave the map empty and fail the comparison.
    BackendClient::instance().GetVirtualCurrencies(
        [&](const auto& balances) {
            for (const auto& balance : balances) left[balance.code] = balance.amount;
        },
        [](const auto&) {});
    Settle();
    EXPECT_EQ(left, (decltype(left){{"JD", 0}, {"XX", 7}, {"AM", 0}}));
}

TEST_F(Login, AGrantThatWaitsForANewDeviceIsAddedToTheCloudsBalance) {
    Start("phone", [] { Store().SetCurrencyOwned(CurrencyType::Jade, 900, true); });
    SignIn("ann");
    service.Operate({"grant", "ann", "JD", "100"});
    Start("tablet");
    SignIn("ann");
    // The cloud's 900 plus the granted 100; keeping only one of the two balances would lose the
    // other.
    EXPECT_EQ(Jade(), 1000);
}

TEST_F(Login, HighScoresOfSignedInPlayersReachTheLeaderboard) {
    Start("phone");
    Store().SetChallengeModeHighScore(2, 9);
    EXPECT_FALSE(app.Logged("Reporting score") || CanTap("LeaderboardButton"));

    SignIn("ann");
    Store().SetChallengeModeHighScore(2, 31);
    Settle();
    EXPECT_TRUE(app.Logged("Reporting score 31 on leaderboard CM_WORLD2_STARS"));
    EXPECT_TRUE(app.Logged("Reported score successfully"));
    app->Tap("LeaderboardButton");
    Settle();
    // The board opens on a world without scores, and one tap further stands world 2 with the 31.
    EXPECT_TRUE(ShowsText("No Star Challenge scores yet."));
    app->Tap("NextWorld");
    Settle();
    EXPECT_TRUE(ShowsText("ann") && ShowsText("31"));

    service.Kill();
    Store().SetChallengeModeHighScore(2, 32);
    Settle();
    EXPECT_TRUE(app.Logged("Failed to report score"));
}

TEST_F(Login, TheOperatorsFlagsArriveAtTheStart) {
    service.Operate({"flag", "sale_world1_enabled", "on"});
    service.Operate({"flag", "sale_all_curr_pack1", "off"});
    // Asking for the instance before the start makes sure that it exists when the flags arrive.
    Start("phone", [] { GlobalData::Instance(); });
    EXPECT_TRUE(GlobalData::Instance()._remoteSettings.at("sale_world1_enabled"));
    // A flag that has not arrived makes at() throw, so it cannot pass for one that is off.
    EXPECT_FALSE(GlobalData::Instance()._remoteSettings.at("sale_all_curr_pack1"));
}

}  // namespace
