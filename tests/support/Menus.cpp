/*
 * Prepares progress and levels for menu tests, then finds, reads and taps what the loaded scenes
 * show. Lookups take a path of names separated by slashes and search the scenes from the top one
 * down.
 */
#include "support/Menus.h"

#include "core/GlobalData.h"
#include "core/balance/StaticDataManager.h"
#include "engine/widgets/Text.h"
#include "progress/PersistentDataManager.h"
#include "support/BoardSketch.h"

namespace {

constexpr int kMostDrags = 60;
constexpr float kDragShare = 0.15f;  // of the screen

SceneObject* FindWithin(SceneObject& root, std::string_view path) {
    const std::size_t slash = path.find('/');
    SceneObject* found = nullptr;
    root.Visit([&](SceneObject& object) {
        if (found || object.Name() != path.substr(0, slash)) return;
        // Each name may lie at any depth below the one before it. If the rest of the path isn't
        // found here, `found` stays null and the next object of the same name is tried.
        found = slash == std::string_view::npos ? &object : FindWithin(object, path.substr(slash + 1));
    });
    return found;
}

}  // namespace

void WinLevels(int worldId, int count, int stars) {
    auto& store = PersistentDataManager::instance();
    // Goes one level past the wins, to unlock the next one without stars: a count of 3 unlocks 1
    // to 4. A count of 0 unlocks just the first.
    for (int position = 1; position <= std::min(count + 1, kLevelsPerWorld); ++position) {
        store.UnlockLevelSlot(LevelSlot(worldId, position), false);
        if (position <= count) store.SetNumStarsEarned(LevelSlot(worldId, position), stars, false, false);
    }
    store.SaveGameProgress(false);
}

void UseQuickLevels() {
    Zi2LevelDef def = SketchLevel({"D=======J", "b.bbbbbb."});
    def.levelType = Zi2LevelType::eEndless;
    AddGoal(def, 0, GameGoalRewardType::WinPlusStarStarStar, {Survive(1)});
    // All levels share one drawing and are won with three stars after a single wave; only the id
    // changes between calls.
    for (int worldId = 1; worldId <= WorldCount::numWorlds; ++worldId) {
        for (const int levelId : StaticDataManager::GetLevelDefIdsForWorld(worldId)) {
            def.levelID = levelId;
            GlobalData::SetLevelDef(levelId, def);
        }
    }
}

std::string TopScene() {
    return LoadedSceneNames().back();
}

SceneObject* FindShown(std::string_view path) {
    const std::vector<SceneObject*> scenes = Scenes::Loaded();
    // Topmost first, so a dialog wins over a like-named object beneath it.
    for (auto scene = scenes.rbegin(); scene != scenes.rend(); ++scene) {
        if (SceneObject* found = FindWithin(**scene, path)) return found;
    }
    return nullptr;
}

std::string TextOf(std::string_view path) {
    const SceneObject* object = FindShown(path);
    const auto* text = object ? object->FindInChildren<Text>() : nullptr;
    // The placeholder puts the path into the message of a failed comparison.
    return text ? text->text() : fmt::format("(no text at {})", path);
}

void ScrollToAndTap(Driver& driver, std::string_view name) {
    const Vec2 screen = platform::ScreenSize();
    // Wide screens drag left and upright ones up: 192 pixels at 1280x720, 180 at 540x1200. It
    // never drags back.
    const Vec2 onwards = kDragShare * (screen.x > screen.y ? Vec2{-screen.x, 0} : Vec2{0, screen.y});
    for (int drag = 0; drag < kMostDrags && !CanTap(name); ++drag) {
        driver.Drag(screen / 2.f, screen / 2.f + onwards);
        driver.Wait(3);
    }
    driver.Tap(name);
}
