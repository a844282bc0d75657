#pragma once

#include "engine/Prelude.h"

/// Keeps a developer's overlay on the screen through every later change of scene.
class DebugInfo final : public Component {
private:
    void OnStart() override { Scenes::KeepAcrossLoads(Object()); }
};
