/*
 * Registers the first scene and the loading screen, which share a splash of sky and title. The
 * first scene also starts the autorotate manager, the online services and the loader of the main
 * menu.
 */
#include "content/Content.h"
#include "content/frontend/FrontEnd.h"
#include "content/frontend/GameTitle.h"
#include "content/frontend/MenuKit.h"
#include "content/online/OnlineContent.h"
#include "core/screen/AndroidAutorotateManager.h"
#include "frontend/startup/SplashScreen_MainMenuLoader.h"
#include "frontend/startup/zi2LoadingScreen.h"

namespace {

/// Returns the column that the title stands in.
SceneObject& AddSplash(SceneObject& root) {
    // Uses the first world's sky, whichever world the player has reached.
    BuildMenuBackground(root, Zi2Tileset::eWorld1);
    SceneObject& column = Column(SafeCanvas(root));
    GameTitle(column);
    return column;
}

void BuildStartup(SceneObject& root) {
    root.AddChild("AutorotateManager").Add<AndroidAutorotateManager>();
    AddOnlineServices(root);
    root.AddChild("MainMenuLoader").Add<SplashScreen_MainMenuLoader>();
    AddSplash(root);
}

void BuildLoadingScreen(SceneObject& root) {
    // The screen has an object of its own, so its component, sky, canvas and text form a single
    // branch.
    SceneObject& screen = root.AddChild("LoadingScreen");
    screen.Add<zi2LoadingScreen>();
    Label(AddSplash(screen), "Loading...", TextStyle::Title);
}

}  // namespace

void RegisterStartupScenes() {
    Scenes::Register(kFirstScene, BuildStartup);
    Scenes::Register(zi2LoadingScreen::kSceneName, BuildLoadingScreen);
}
