#include "app/App.h"

#include <random>

#include <fmt/format.h>

#include "content/Content.h"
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

namespace {

constexpr std::string_view kSettingsFileName = "settings.toml";

platform::Settings FindSettings(const std::filesystem::path& chosenFile) {
    if (!chosenFile.empty()) return platform::ReadSettings(chosenFile);
    for (const std::filesystem::path& folder : {platform::DataFolder(), platform::ShippedFolder()}) {
        if (platform::FileExists(folder / kSettingsFileName)) return platform::ReadSettings(folder / kSettingsFileName);
    }
    return {};
}

void OpenFirstScene(const std::optional<std::string>& chosenScene) {
    if (!chosenScene) {
        engine::Scenes::Load(kFirstScene);
    } else if (engine::Scenes::Exists(*chosenScene)) {
        engine::Scenes::Load(*chosenScene);
    } else if (!chosenScene->empty()) {
        throw platform::StartupError(fmt::format("there is no scene named {}", *chosenScene));
    }
}

void Announce(engine::Event<bool> engine::AppEvents::*event, bool value) {
    engine::Guarded("an app event", [&] { (engine::Shared<engine::AppEvents>().*event).Raise(value); });
}

}  // namespace

App::App(const AppOptions& options) {
    platform::SetDataFolder(options.dataFolder.empty() ? platform::DefaultDataFolder() : options.dataFolder);
    platform::SetSettings(FindSettings(options.settingsFile));
    platform::SetScreenSize(options.screenSize);
    platform::SeedRandom(options.seed ? *options.seed : std::random_device{}());

    RegisterContent();
    if (options.prepare) options.prepare();
    OpenFirstScene(options.firstScene);
}

App::~App() {
    SetInBackground(true);
}

App::TearDownAtEnd::~TearDownAtEnd() {
    engine::TearDown();
    platform::ResetRunState();
}

void App::Frame(float seconds) {
    platform::BeginInputFrame();
    platform::AdvanceClock(std::chrono::duration<double>(seconds));
    engine::Guarded("the frame", [&] { engine::StepFrame(seconds); });

    // Starting counts as gaining the focus, once there is a scene to hear of it.
    if (!std::exchange(m_hasRunAFrame, true) && m_focused) Announce(&engine::AppEvents::focusChanged, true);
}

void App::SetFocused(bool focused) {
    if (std::exchange(m_focused, focused) != focused) Announce(&engine::AppEvents::focusChanged, focused);
}

void App::SetInBackground(bool inBackground) {
    if (std::exchange(m_inBackground, inBackground) == inBackground) return;
    platform::PauseSoundDevice(inBackground);
    if (inBackground) SetFocused(false);
    Announce(&engine::AppEvents::pauseChanged, inBackground);
    if (!inBackground) SetFocused(true);
}
