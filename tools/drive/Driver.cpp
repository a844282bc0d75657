/*
 * Runs the app frame by frame and feeds it the input of a player. Everything that passes time goes
 * through Step, which gives web requests real time to complete and then runs one app frame, or
 * only moves the clock while the app is in the background. Actions first check that they are
 * possible, then post input or call the game, and then step until no scene is changing, so that
 * the next action finds a settled screen. Drawing is separate and sets up its window on first use.
 */
#include "drive/Driver.h"

#include <cmath>

#include "content/Content.h"
#include "core/GlobalData.h"
#include "core/balance/StaticDataManager.h"
#include "core/data/Worlds.h"
#include "drive/ScreenContents.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "level/StartLevel.h"
#include "platform/Clock.h"
#include "platform/InputFeed.h"
#include "platform/Window.h"
#include "platform/online/Completions.h"

namespace {

using platform::PointerAction;

constexpr std::uint64_t kDefaultSeed = 1;
/// While a web request is under way, frames take their time, or no service could answer within a wait.
constexpr std::chrono::milliseconds kRealTimePerFrame{33};
constexpr int kDragFrames = 10;
constexpr int kMostSceneChangesInARow = 20;

// Fixes what would differ between runs: the seed, unless one is given, and the clock, which is set
// once at the start. The caller's own `prepare` runs last, so it can still change the clock.
AppOptions Repeatable(AppOptions options) {
    options.seed = options.seed.value_or(kDefaultSeed);
    options.prepare = [prepare = std::move(options.prepare)] {
        platform::SetClock(platform::Now());
        RegisterDeveloperScenes();
        if (prepare) prepare();
    };
    return options;
}

int FramesIn(float seconds) {
    // Rounds, as a division that comes out just under a whole number would otherwise lose a frame.
    // 0.5 seconds are 15 frames, and 0.01 seconds are none.
    return static_cast<int>(std::lround(seconds / Driver::kFrameTime));
}

}  // namespace

// The renderer is declared after the window, so it is built once the window exists and destroyed
// while it still does.
struct Driver::Display {
    platform::Window window{platform::WindowMode::Offscreen, platform::ScreenSize()};
    engine::Renderer renderer;
};

Driver::Driver(AppOptions options) : m_app(Repeatable(std::move(options))) {
    Step();
    StepThroughSceneChanges();
}

// Defined here because the header only declares Display, and deleting it through the unique_ptr
// needs the full type.
Driver::~Driver() = default;

void Driver::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        platform::AwaitCompletion(kRealTimePerFrame);
        if (m_app.IsInBackground()) {
            platform::AdvanceClock(std::chrono::duration<double>(kFrameTime));
            App::HearOutsideServices();
        } else {
            m_app.Frame(kFrameTime);
        }
    }
}

void Driver::Wait(float seconds) {
    Step(FramesIn(seconds));
}

bool Driver::WaitUntil(const std::function<bool()>& isDone, float seconds) {
    // Checks before the first frame and again after the last: one second allows 30 frames and 31
    // checks, and zero seconds a single check.
    for (int framesLeft = FramesIn(seconds); !isDone(); --framesLeft) {
        if (framesLeft <= 0) return false;
        Step();
    }
    return true;
}

void Driver::Tap(std::string_view nameOrText) {
    TapAt(PointToTap(nameOrText));
}

void Driver::TapTile(int x, int y) {
    TapAt(PointToTapTile(x, y));
}

void Driver::TapAt(glm::vec2 point) {
    RequireForeground();
    platform::PostMouse(PointerAction::Down, point);
    platform::PostMouse(PointerAction::Up, point);
    Step(2);
    StepThroughSceneChanges();
}

void Driver::Drag(glm::vec2 from, glm::vec2 to) {
    RequireForeground();
    platform::PostMouse(PointerAction::Down, from);
    // Lets the app see the press at the starting point before the pointer moves.
    Step();
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        // The tenth move lands exactly on `to`. A drag of 200 pixels moves 20 in each frame.
        platform::PostMouse(PointerAction::Move, from + (to - from) * (static_cast<float>(frame) / kDragFrames));
        Step();
    }
    platform::PostMouse(PointerAction::Up, to);
    Step();
    StepThroughSceneChanges();
}

void Driver::Type(std::string text) {
    RequireForeground();
    if (!platform::IsTextInputActive()) throw DriveError("no field has the focus");
    platform::PostText(std::move(text));
    Step();
}

void Driver::StartLevel(int slot) {
    const int levelId = StaticDataManager::GetLevelIdForSlot(slot);
    if (levelId < 0) throw DriveError("there is no level slot {}", slot);
    if (!GlobalData::LevelDef(levelId)) throw DriveError("the level of slot {} is missing", slot);

    RequireForeground();
    // Set before the level starts, as level select would have left it. The call below needs its
    // leading `::`, or it would find this member function and recurse.
    GlobalData::Instance()._currentLevelSelectWorldId = WorldOfSlot(slot);
    ::StartLevel(slot);
    StepThroughSceneChanges();
}

void Driver::LoadScene(std::string_view name) {
    RequireForeground();
    if (!engine::Scenes::Exists(name)) throw DriveError("there is no scene named {}", name);
    engine::Scenes::Load(name);
    StepThroughSceneChanges();
}

void Driver::Resize(glm::ivec2 size) {
    platform::SetScreenSize(size);
    // Only the app learns of the new size here; the offscreen window follows at the next Draw.
    Step();
}

void Driver::Background() {
    m_app.SetInBackground(true);
}

void Driver::Foreground() {
    m_app.SetInBackground(false);
    Step();
}

void Driver::Draw() {
    if (!m_display) m_display = std::make_unique<Display>();
    m_display->window.Resize(platform::ScreenSize());
    m_display->renderer.DrawFrame();
}

void Driver::Shot(const std::filesystem::path& file) {
    // Also creates the display on first use, so the next line can rely on it.
    Draw();
    m_display->window.SavePng(file);
}

// For actions that need app frames, since Step runs none in the background and the action would
// have no effect.
void Driver::RequireForeground() const {
    if (m_app.IsInBackground()) throw DriveError("the app is in the background");
}

void Driver::StepThroughSceneChanges() {
    for (int changes = 0; engine::Scenes::IsChanging(); ++changes) {
        // Allows 20 frames, one for each pass. Scenes that load each other in a circle would
        // otherwise keep this loop going for ever.
        if (changes == kMostSceneChangesInARow) throw DriveError("the scenes keep loading one another");
        Step();
    }
}
