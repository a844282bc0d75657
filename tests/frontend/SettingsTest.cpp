/*
 * Opens the settings dialog from world select and checks which links it offers, what its sound
 * switch changes and what its support mail contains. The platform settings are put in place before
 * the dialog opens, and tapped links are read back from the platform's list of recorded addresses.
 */
#include <gmock/gmock.h>

#include "core/data/Worlds.h"
#include "core/sound/SoundManager.h"
#include "frontend/settings/SupportMail.h"
#include "frontend/worlds/WorldSelectManager.h"
#include "platform/Device.h"
#include "platform/Settings.h"
#include "support/Menus.h"

namespace {

using namespace testing;

void OpenSettings(TestApp& app) {
    app->LoadScene(kWorldSelectSceneName);
    app->Tap("Settings");
}

TEST(Settings, OffersOnlyTheLinksWhoseAddressesAreSet) {
    TestApp app;
    platform::SetSettings({.privacyPolicyUrl = "https://example.com/privacy"});
    OpenSettings(app);
    EXPECT_TRUE(ShowsText("1.07.03"));
    EXPECT_FALSE(CanTap("Support") || CanTap("Terms"));
    app->Tap("Privacy");
    EXPECT_THAT(platform::RecordedUrls(), ElementsAre("https://example.com/privacy"));
}

TEST(Settings, TheSoundSwitchAlsoShowsOnTheScreenBehind) {
    TestApp app;
    OpenSettings(app);
    app->Tap("SettingsDialog/Sound");
    app->Tap("Close");
    EXPECT_FALSE(SoundManager::IsSFXEnabled());
    // Looked up after the dialog is closed, so the icon found belongs to world select, which had
    // been loaded before the switch was tapped.
    EXPECT_NE(FindShown("Landscape/SoundOff"), nullptr);
}

TEST(Settings, TheSupportMailHoldsTheRunningChallengesOfTheFirstFiveWorlds) {
    TestApp app{{.firstScene = "", .prepare = UseQuickLevels}};
    platform::SetSettings({.supportAddress = "help@example.com"});
    // The trip to the background is what saves the running challenge; the steps before it give the
    // level time to start.
    const auto leaveRunning = [&](void (*start)(int), int worldId) {
        start(worldId);
        app->Step(2);
        app->Background();
        app->Foreground();
    };
    leaveRunning(WorldSelectManager::OnTapStartMasteryChallengeMode, 1);
    leaveRunning(WorldSelectManager::OnTapStartChallengeMode, 2);
    // World 6 is left running just like the others, so its absence from the mail comes from the
    // limit of five worlds and not from a lack of saved data.
    leaveRunning(WorldSelectManager::OnTapStartChallengeMode, 6);
    OpenSettings(app);
    app->Tap("Support");

    const std::string link = platform::RecordedUrls().at(0);
    EXPECT_THAT(link, StartsWith("mailto:help@example.com?subject=Roruze%21%202%20Support%20Request&body=%0a"));
    EXPECT_THAT(link, HasSubstr("Support%20ID%3a%20XXX-XXX-XXX%0aGame%20Version%3a%201.07.03%0a"));
    // Also fixes the order: the star challenge of world 2 comes before the mastery challenge of
    // world 1, each with an opening brace (%7b) on the line after its heading.
    EXPECT_THAT(link, ContainsRegex("Star%20GiP%202%3a%0a%7b.*Mastery%20GiP%201%3a%0a%7b"));
    EXPECT_THAT(link, Not(HasSubstr("GiP%206")));
}

TEST(Settings, MailTextArrivesAsTyped) {
    // A bare & would end the body field of a mail link. The é becomes two escapes because it is
    // two bytes in UTF-8.
    EXPECT_EQ(MyEscapeURL("a b+c&d (é)*~"), "a%20b%2bc%26d%20(%c3%a9)*~");
}

}  // namespace
