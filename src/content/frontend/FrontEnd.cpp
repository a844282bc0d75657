/*
 * Runs the registration function of each menu screen in turn and builds no scene itself.
 */
#include "content/frontend/FrontEnd.h"

void RegisterFrontEnd() {
    RegisterStartupScenes();
    RegisterWorldSelectScene();
    RegisterLevelSelectScene();
    RegisterLevelIslands();
    RegisterSettingsScene();
    RegisterUpgradeScene();
    RegisterTimeWarpScene();
    RegisterShopScene();
    RegisterRewardCalendarScene();
}
