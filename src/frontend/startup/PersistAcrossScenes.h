#pragma once

#include "engine/Prelude.h"

/// Keeps its object alive through every later change of scene.
class PersistAcrossScenes final : public Component {
private:
    void OnCreate() override { Scenes::KeepAcrossLoads(Object()); }
};
