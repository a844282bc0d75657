/*
 * Carries one run of the game from setting up the platform, through its frames, to its end. The
 * constructor prepares folders, settings, screen and random numbers before it registers content,
 * and the first scene is loaded only in the first Frame. Focus and background are kept as flags,
 * so that a call which changes nothing announces nothing. Announcements, completions and the
 * engine's step each run inside engine::Guarded.
 */
#include "app/App.h"

#include <random>
#include <utility>

#include <fmt/format.h>

#include "content/Content.h"
#include "content/dialogs/ExceptionLog.h"
#include "engine/Engine.h"
#include "engine/Guard.h"
#include "engine/scene/Scenes.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/InputFeed.h"
#include "platform/Random.h"
#include "platform/RunState.h"
#include "platform/Settings.h"
#include "platform/SoundDevice.h"
#include "platform/StartupError.h"
#include "platform/online/Completions.h"

namespace {

constexpr std::string_view kSettingsFileName = "settings.toml";
/// For the last cloud save. The window has closed by then.
constexpr std::chrono::seconds kLongestWaitAtExit{2};

platform::Settings FindSettings(const std::filesystem::path& chosenFile) {
    // A file chosen by the user is read with no fallback. Otherwise the data folder is tried
    // before the shipped one, and with neither file the result is a default Settings.
    if (!chosenFile.empty()) return platform::ReadSettings(chosenFile);
    for (const std::filesystem::path& folder : {platform::DataFolder(), platform::ShippedFolder()}) {
        if (platform::FileExists(folder / kSettingsFileName)) return platform::ReadSettings(folder / kSettingsFileName);
    }
    return {};
}

void Announce(engine::Event<bool> engine::AppEvents::*event, bool value) {
    engine::Guarded("an app event", [&] { (engine::Shared<engine::AppEvents>().*event).Raise(value); });
}

}  // namespace

App::App(const AppOptions& options) : m_firstScene(options.firstScene.value_or(std::string(kFirstScene))) {
    // The data folder must be set first, because FindSettings searches platform::DataFolder().
    platform::SetDataFolder(options.dataFolder.empty() ? platform::DefaultDataFolder() : options.dataFolder);
    platform::SetSettings(FindSettings(options.settingsFile));
    platform::SetScreenSize(options.screenSize);
    platform::SeedRandom(options.seed ? *options.seed : std::random_device{}());

    RegisterContent();
    StartExceptionLog();
    if (options.prepare) options.prepare();
    // Checked after prepare, which may register more scenes. Only a name given in the options is
    // checked, not the built-in one.
    if (options.firstScene && !m_firstScene.empty() && !engine::Scenes::Exists(m_firstScene)) {
        throw platform::StartupError(fmt::format("there is no scene named {}", m_firstScene));
    }
}

App::~App() {
    // Does nothing if the frame loop has already put the game in the background.
    SetInBackground(true);

    using Clock = std::chrono::steady_clock;
    const Clock::time_point end = Clock::now() + kLongestWaitAtExit;
    // Rounds up, so that a remainder of 0.4 ms still counts as 1 ms and not as 0, which would end
    // the loop early.
    const auto timeLeft = [&] { return std::chrono::ceil<std::chrono::milliseconds>(end - Clock::now()); };
    while (timeLeft().count() > 0 && platform::AwaitCompletion(timeLeft())) HearOutsideServices();
}

// As App's first member this is destroyed last, after ~App has delivered the final completions.
App::TearDownAtEnd::~TearDownAtEnd() {
    engine::TearDown();
    platform::ResetRunState();
}

void App::Frame(float seconds) {
    // The flag is set before the scene loads, so a load that throws is not tried again in the next
    // frame.
    const bool isFirstFrame = !std::exchange(m_hasRunAFrame, true);
    if (isFirstFrame && !m_firstScene.empty()) engine::Scenes::Load(m_firstScene);

    platform::BeginInputFrame();
    platform::AdvanceClock(std::chrono::duration<double>(seconds));
    HearOutsideServices();
    engine::Guarded("the frame", [&] { engine::StepFrame(seconds); });

    // Starting counts as gaining the focus, once there is a scene to hear of it.
    if (isFirstFrame && m_focused) Announce(&engine::AppEvents::focusChanged, true);
}

void App::HearOutsideServices() {
    engine::Guarded("an outside service's completion", platform::DeliverCompletions);
}

void App::SetFocused(bool focused) {
    if (std::exchange(m_focused, focused) != focused) Announce(&engine::AppEvents::focusChanged, focused);
}

void App::SetInBackground(bool inBackground) {
    if (std::exchange(m_inBackground, inBackground) == inBackground) return;
    platform::PauseSoundDevice(inBackground);
    // The focus goes before the pause is announced and comes back after the pause has ended, so
    // listeners hear the two in mirrored order.
    if (inBackground) SetFocused(false);
    Announce(&engine::AppEvents::pauseChanged, inBackground);
    if (!inBackground) SetFocused(true);
}
