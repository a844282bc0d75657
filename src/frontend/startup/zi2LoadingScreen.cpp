/*
 * Starts the load once, then checks every frame and removes itself only when the game scene is
 * there.
 */
#include "frontend/startup/zi2LoadingScreen.h"

#include "core/data/Worlds.h"

void zi2LoadingScreen::OnStart() {
    Scenes::LoadOnTop(kGameSceneName);
}

void zi2LoadingScreen::OnUpdate() {
    if (!Scenes::IsLoaded(kGameSceneName)) return;
    for (const char* name : {"EditorCanvas", "EventSystem"}) {
        if (SceneObject* leftover = FindObject(name)) leftover->SetActive(false);
    }
    Object().Destroy();
}
