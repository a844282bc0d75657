/*
 * Runs the game as named devices against a backend service that a test can kill and restart, and
 * checks that progress is merged and neither lost nor overwritten. A win changes the store, the
 * store asks for a cloud operation, the queue holds it, and an upload then takes three requests:
 * initiate, put and finalise. Tests let the game walk this path or use the fixture's helpers to
 * stop it between two requests. A device started again under its name keeps its progress but not
 * its sign-in, unless that is handed in.
 */
#include <set>

#include "OnlineTest.h"
#include "platform/online/Http.h"
#include "platform/online/LocalNotifications.h"
#include "platform/online/ProtectedStorage.h"
#include "platform/online/SocialSignIn.h"
#include "progress/cloud/CloudFiles.h"
#include "progress/cloud/CloudSaveQueue.h"

namespace {

using platform::BackendClient;

class CloudSave : public OnlineTest {
protected:
    static CloudSaveQueue& Queue() { return *FindComponent<CloudSaveQueue>(); }

    /// What a keyring would restore at the next start.
    static std::function<void()> KeptSignIn() {
        // The token is read now, while the sign-in is in force, and travels inside the closure,
        // since the next Start begins without it.
        return [token = platform::SocialSignIn::instance().AccessToken()] {
            platform::SetSecret("SocialAccessToken", token);
        };
    }

    static void Fail(const platform::BackendError& error) { FAIL() << error.Report(); }

    /// Logs the client in with the social sign-in, without the steps that the game would take next.
    void LogInByHand(const platform::OnSuccess<platform::LoginResult>& succeeded) {
        BackendClient::instance().LoginWithSignIn(platform::SignInProvider::Social,
                                                  platform::SocialSignIn::instance().AccessToken(), succeeded, Fail);
        Settle();
    }

    /// Begins an upload behind the game's back, and finishes it if there is something to put.
    void UploadByHand(const std::string& name, const std::optional<std::string>& text) {
        const platform::EntityKey entity{PlayerId(), "player"};
        std::string url;
        BackendClient::instance().InitiateFileUpload(
            entity, name, [&](const std::string& given) { url = given; }, Fail);
        // The callback writes to url by reference, so the answer has to be in before the put below
        // uses it.
        Settle();
        if (!text) return;
        platform::SendHttp({platform::HttpMethod::Put, url, *text}, [](const auto&) {});
        Settle();
        BackendClient::instance().FinalizeFileUpload(
            entity, name, [] {}, Fail);
        Settle();
    }

    /// A step waits for the answer under way and hands it over, which makes the next request without sending it.
    void TakeSteps(int steps) {
        for (int step = 0; step < steps; ++step) {
            platform::AwaitCompletion(std::chrono::seconds(10));
            platform::DeliverCompletions();
        }
    }
};

TEST_F(CloudSave, ProgressReachesTheOtherDeviceOnceBothHaveSignedIn) {
    for (const std::string provider : {"SocialSignIn", "AccountSignIn"}) {
        SCOPED_TRACE(provider);
        Start("phone" + provider, [] {
            for (int slot = 101; slot <= 107; ++slot) Win(slot, 3);
            Store().SetTowerUpgradeLevel(1, TowerType::Blaster, 5, true);
        });
        SignIn("ann", provider);
        const std::string account = PlayerId();

        Start("tablet" + provider, [] { Win(201, 2); });
        EXPECT_FALSE(FindObject("World2"));
        SignIn("ann", provider);
        EXPECT_EQ(PlayerId(), account);
        EXPECT_EQ(Store().GetLastUnlockedLevelSlotForWorld(1), 108);
        EXPECT_EQ(Store().GetTowerUpgradeLevel(1, TowerType::Blaster), 5);
        EXPECT_EQ(Jade(), 1000) << "the bonus for the tutorials is paid once";
        EXPECT_TRUE(FindObject("World2")) << "world select shows the new worlds at once";

        // The phone was last signed in before the tablet won 201, so these stars can only have
        // come down from the cloud.
        Start("phone" + provider);
        SignIn("ann", provider);
        EXPECT_EQ(Store().GetNumStarsEarned(201), 2);
    }
}

TEST_F(CloudSave, ChangesGoUpEveryTwentySecondsAndOnLeaving) {
    Start("phone");
    Win(101, 1);
    Settle();
    EXPECT_TRUE(Queue().IsIdle());

    // The first change was gone after a Settle alone; this one has to sit out the interval. At 18
    // seconds it is queued with no request running, and at 18 + 2 = 20 it goes.
    Win(101, 2);
    app->Wait(18);
    EXPECT_FALSE(Queue().IsIdle() || IsBusy());
    app->Wait(2);
    Settle();
    EXPECT_TRUE(Queue().IsIdle());

    Win(101, 3);
    app->Background();
    Settle();
    EXPECT_TRUE(Queue().IsIdle());
    EXPECT_FALSE(app.Logged("in progress"));
    ASSERT_EQ(platform::ScheduledNotifications().size(), 1U);
    EXPECT_EQ(platform::ScheduledNotifications()[0].title, "Free stuff!");
    EXPECT_EQ(std::chrono::round<std::chrono::minutes>(platform::ScheduledNotifications()[0].due - platform::Now()),
              std::chrono::hours(24));
}

TEST_F(CloudSave, EveryChangeWhileNobodyIsSignedInWarnsThatItIsNotQueued) {
    Start("phone", [] { platform::SetSettings({}); });
    const auto warnings = [&] {
        return std::ranges::count_if(app.log(), [](const std::string& line) {
            return line.find("Failed to EnqueuePlayfabOperation because we aren't logged in yet") != std::string::npos;
        });
    };
    // The start may have logged such warnings already, so only the increase is compared.
    const auto before = warnings();
    int changes = 0;
    const Subscription counted = Store().cloudOpRequested.Subscribe([&](CloudOp) { ++changes; });
    for (int slot = 101; slot <= 105; ++slot) Win(slot, 3);
    Store().SetTowerUpgradeLevel(1, TowerType::Blaster, 2, true);
    app->Wait(1);
    // Six calls bring at least 11 requests, so one call can ask for more than one. The exact
    // number is left open; what has to match is one warning for each.
    EXPECT_GE(changes, 11);
    EXPECT_EQ(warnings() - before, changes);
    EXPECT_TRUE(Queue().IsIdle());
}

TEST_F(CloudSave, TheLastChangeBeforeQuittingArrives) {
    Start("phone");
    SignIn("ann");
    Win(101, 3);
    EXPECT_EQ(StarsInTheCloud("ann", 101), 3);
}

TEST_F(CloudSave, APendingUploadIsAbortedAndRepeated) {
    Start("phone");
    SignIn("ann");
    // Without a text the upload stays initiated on the service, so the game's own upload meets one
    // that is pending.
    UploadByHand(CloudFiles::s_saveFileName, std::nullopt);
    Win(101, 2);
    WaitForTheCloud();
    EXPECT_FALSE(app.Logged("FAILED"));
    EXPECT_EQ(StarsInTheCloud("ann", 101), 2);
}

TEST_F(CloudSave, AServiceKilledInAnyStepOfAnUploadLosesNothing) {
    Start("phone");
    SignIn("ann");
    const auto signedIn = KeptSignIn();
    std::set<std::string> failures;
    // With 0, 1 or 2 answers taken, the request under way when the service dies is the initiate,
    // the put or the finalise. Each round uses a slot of its own, 101 to 103, so that its save in
    // the cloud begins at 1 star.
    for (int steps = 0; steps < 3; ++steps) {
        SCOPED_TRACE(steps);
        const int slot = 101 + steps;
        Start("phone", signedIn);
        Win(slot, 1);
        Settle();

        Win(slot, 3);
        // An upload has just gone out, so the queue would hold this win back. The call sends it at
        // once, and the kill can be timed by requests.
        ASSERT_TRUE(Queue().ProcessPlayfabOperations());
        TakeSteps(steps);
        service.Kill();
        Settle();
        // The request that failed is logged just before the closing FAILED line if there is one,
        // and is otherwise the last line itself.
        failures.insert(app.log().back().starts_with("Save To Cloud FAILED") ? app.log().end()[-2] : app.log().back());
        service.Start();

        EXPECT_EQ(StarsInTheCloud("ann", slot), 1) << "the earlier save is whole";
        Start("phone", signedIn);
        EXPECT_EQ(Store().GetNumStarsEarned(slot), 3);
        // No level is won again: saving the currencies is enough to bring the 3 stars kept on the
        // device into the cloud.
        Store().SaveCurrencies(true);
        EXPECT_EQ(StarsInTheCloud("ann", slot), 3);
    }
    EXPECT_THAT(failures, testing::UnorderedElementsAre(testing::StartsWith("files/initiate"),
                                                        testing::Not(testing::StartsWith("files/")),
                                                        testing::StartsWith("files/finalise")));
}

TEST_F(CloudSave, ANewDeviceWhoseDownloadFailsInAnyStepDoesNotOverwriteTheSave) {
    Start("phone", [] { Win(101, 3); });
    SignIn("ann");
    const auto signedIn = KeptSignIn();
    for (int steps = 0; steps < 2; ++steps) {
        SCOPED_TRACE(steps);
        // Slots 201 and 301 double as device names, so each round has a device that has not seen
        // the account.
        const int slot = LevelSlot(2 + steps, 1);
        Start(std::to_string(slot));
        // Set after the start and not during it, so that the game does not log in with the token
        // by itself and begin the download.
        signedIn();
        platform::EntityKey account;
        LogInByHand([&](const auto&) {
            BackendClient::instance().GetEntityToken([&](const auto& entity) { account = entity; }, Fail);
        });

        // Begins the download. Without a step the kill hits the listing of the files, after one
        // step the fetch that follows it, which is why files/list is logged only in the first
        // round.
        FindComponent<CloudFiles>()->OpenAccount(account);
        TakeSteps(steps);
        service.Kill();
        Settle();
        EXPECT_EQ(app.Logged("files/list"), steps == 0);
        service.Start();
        ASSERT_EQ(Store().GetNumStarsEarned(101), 0);

        // The win asks for an upload from a device that holds 0 stars for 101. The save in the
        // cloud has to be fetched and merged first, or its 3 stars would be replaced.
        Win(slot, 2);
        WaitForTheCloud();
        EXPECT_EQ(Store().GetNumStarsEarned(101), 3);
        EXPECT_EQ(StarsInTheCloud("ann", 101), 3);
        EXPECT_EQ(Store().GetNumStarsEarned(slot), 2);
    }
}

TEST_F(CloudSave, ASignInDuringAnUploadDoesNotOverwriteTheOtherAccount) {
    Start("phone", [] { Win(101, 3); });
    SignIn("ann");
    const auto signedIn = KeptSignIn();

    Start("tablet");
    signedIn();
    LogInByHand([](const platform::LoginResult& result) {
        // These calls run inside the login's callback, before answers to the requests they make
        // are delivered, so the forced upload meets a file operation under way. The log line
        // checked below shows that the overlap took place.
        PlayFabRoruzeLogin::instance()->SharedHandlePlayfabLoginSuccess(result);
        Win(201, 2);
        Queue().ProcessPlayfabOperations();
    });
    EXPECT_TRUE(app.Logged("Error: File operation already in progress!"));
    Win(202, 1);
    WaitForTheCloud();

    EXPECT_EQ(StarsInTheCloud("ann", 101), 3);
    EXPECT_EQ(Store().GetNumStarsEarned(202), 1);
}

TEST_F(CloudSave, ASaveThatCannotBeReadIsNeitherMergedNorOverwritten) {
    Start("phone");
    UploadByHand(CloudFiles::s_saveFileName, R"({"ProgressData":"{\"encodedStarsPerWorld\":[3)");
    // The second run reports the unreadable file again although the first run won a level, so that
    // win did not replace it.
    for (int run = 0; run < 2; ++run) {
        Start("phone");
        EXPECT_TRUE(app.Logged("saveData.json cannot be read"));
        Win(201 + run, 2);
        WaitForTheCloud();
        EXPECT_EQ(Store().GetNumStarsEarned(101), 0);
    }
}

TEST_F(CloudSave, AnAccountIsMergedFromItsOlderObjectsUntilItHasFilesAndThenFromEachFile) {
    Start("phone");
    service.Operate({"object", PlayerId(), "CurrencyData", R"({"currencyBalances":[70]})"});
    Start("phone");
    EXPECT_EQ(Jade(), 70);

    UploadByHand("a.json", R"({"CurrencyData":{"currencyBalances":[80]}})");
    UploadByHand("b.json", R"({"ProgressData":{"encodedStarsPerWorld":[2]}})");
    // Launch returns before the answers are taken in, so the subscription is in place for the
    // first file. Two files make two announcements.
    Launch("phone");
    int announced = 0;
    const Subscription subscription = PlayFabRoruzeLogin::instance()->CloudDataReceived.Subscribe([&] { ++announced; });
    Settle();
    EXPECT_EQ(announced, 2);
    EXPECT_EQ(Jade(), 80);
    EXPECT_EQ(Store().GetNumStarsEarned(101), 2);
}

}  // namespace
