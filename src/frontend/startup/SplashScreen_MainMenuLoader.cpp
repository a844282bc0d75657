/*
 * Sets the frame rate and keeps the display awake, then picks the first destination. A game in
 * progress comes before anything else, and damaged progress leads to world select, not to the
 * first level.
 */
#include "frontend/startup/SplashScreen_MainMenuLoader.h"

#include "core/data/Worlds.h"
#include "frontend/FrameRate.h"
#include "level/StartLevel.h"
#include "platform/Screen.h"
#include "progress/PersistentDataManager.h"

void SplashScreen_MainMenuLoader::OnCreate() {
    platform::SetTargetFrameRate(kGameFrameRate);
    platform::KeepDisplayAwake(true);
}

void SplashScreen_MainMenuLoader::OnStart() {
    const auto& store = PersistentDataManager::instance();
    if (store.IsGameInProgress()) {
        store.LoadGameInProgress();
    } else if (store.HasAnySavedProgress() || store.progressWasDamaged()) {
        Scenes::Load(kWorldSelectSceneName);
    } else {
        StartLevel(LevelSlot(1, 1));
    }
}
