#pragma once

#include "engine/Prelude.h"

/// Sends the player from the first scene to where they left off: a saved level, world select, or the very first level.
class SplashScreen_MainMenuLoader final : public Component {
private:
    void OnCreate() override;
    void OnStart() override;
};
