#pragma once

#include <map>

#include <gmock/gmock.h>

#include "platform/Settings.h"
#include "platform/online/Completions.h"
#include "progress/PersistentDataManager.h"
#include "progress/online/PlayFabRoruzeLogin.h"
#include "support/TestApp.h"
#include "support/TestBackend.h"

/// The real service, and devices that take turns at running the game from world select.
class OnlineTest : public testing::Test {
protected:
    static PersistentDataManager& Store() { return PersistentDataManager::instance(); }
    static std::int64_t Jade() { return Store().GetCurrencyOwned(CurrencyType::Jade); }
    static std::string PlayerId() { return PlayFabRoruzeLogin::s_playFabId(); }

    static void Win(int slot, int stars) {
        Store().UnlockLevelSlot(slot, true);
        Store().SetNumStarsEarned(slot, stars, true, false);
    }

    /// Quits the running device. `prepare` can stand in for the keyring, of which a test has none.
    void Launch(
        const std::string& device, const std::function<void()>& prepare = [] {}) {
        app.Quit();
        app.ClearLog();
        app.options().dataFolder = m_devices[device].path();
        app.options().firstScene.reset();
        app.options().prepare = [this, prepare] {
            platform::SetSettings({.backendUrl = service.url(), .newsServerUrl = newsServerUrl});
            Store().SaveGameProgress(false);
            prepare();
        };
        app.Restart();
    }

    void Start(
        const std::string& device, const std::function<void()>& prepare = [] {}) {
        Launch(device, prepare);
        Settle();
    }

    static bool IsBusy() { return platform::AwaitCompletion({}) || Scenes::IsChanging(); }

    /// Runs frames until every request has been answered.
    void Settle() {
        do {
            app->Step();
        } while (IsBusy());
    }

    /// Long enough for a queued upload, or the first retry of a download.
    void WaitForTheCloud() {
        app->Wait(21);
        Settle();
    }

    void EnterCode(const std::string& code) {
        app->Tap("SignInCode");
        app->Type(code);
        app->Tap("SignInSubmit");
    }

    void BeginSignIn(const std::string& name, const std::string& button = "SocialSignIn") {
        app->Tap("CloudButton");
        app->Tap(button);
        EnterCode(service.Operate({"code", name}));
    }

    void SignIn(const std::string& name, const std::string& button = "SocialSignIn") {
        BeginSignIn(name, button);
        Settle();
        if (CanTap("MessageOk")) app->Tap("MessageOk");
    }

    /// The stars that a new device gets for a level by signing in.
    int StarsInTheCloud(const std::string& name, int slot) {
        Start("new device " + std::to_string(m_devices.size()));
        SignIn(name);
        return Store().GetNumStarsEarned(slot);
    }

    TestBackend service;
    std::string newsServerUrl;

private:
    std::map<std::string, TemporaryFolder> m_devices;

protected:
    TestApp app;  // last, since quitting needs the folders and the service
};
