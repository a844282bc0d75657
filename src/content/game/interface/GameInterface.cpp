/*
 * Brings the level's interface together in two steps: one registers templates and needs no scene,
 * the other fills a given scene. The HUD, menus and hints are built before the dialogs, which
 * share one parent.
 */
#include "content/game/interface/GameInterface.h"

#include "content/game/interface/EndDialogs.h"
#include "content/game/interface/GoalPanels.h"
#include "content/game/interface/Hud.h"
#include "content/game/interface/IntroDialogs.h"
#include "content/game/interface/PauseDialogs.h"
#include "content/game/interface/TileMenus.h"
#include "content/game/interface/TutorialDialogs.h"
#include "content/game/interface/TutorialHints.h"
#include "level/Zi2GameManager.h"

void RegisterGameInterface() {
    RegisterBuildButton();
    RegisterGoalPanels();
    RegisterIntroTemplates();
    RegisterTwistDisplays();
    RegisterLootDisplay();
}

void BuildGameInterface(const GameScene& scene) {
    Zi2GameManager& game = scene.game;

    // The slots carry the time controls and notices of both layouts, and the hints below take
    // them.
    const HudSlots hud = BuildHud(scene);
    BuildTileMenus(scene);
    BuildTutorialHints(scene, hud);

    SceneObject& dialogs = scene.root.AddChild("Dialogs");
    BuildIntroDialogs(dialogs, game.gcm);
    BuildTutorialDialogs(dialogs, game.gcm);
    BuildPauseDialogs(dialogs, game);
    BuildEndDialogs(dialogs, game.gcm);
}
