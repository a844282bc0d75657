#pragma once

/// Registers the scenes and templates of everything around the levels.
void RegisterFrontEnd();

// Its parts, each in the file of its name.
void RegisterStartupScenes();
void RegisterWorldSelectScene();
void RegisterLevelSelectScene();
void RegisterLevelIslands();
void RegisterSettingsScene();
void RegisterUpgradeScene();
void RegisterTimeWarpScene();
void RegisterShopScene();
void RegisterRewardCalendarScene();
