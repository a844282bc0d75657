#pragma once

#include "engine/Prelude.h"

/// Covers the screen while the game scene is loaded on top of its own, and then removes itself.
class zi2LoadingScreen final : public Component {
public:
    static constexpr std::string_view kSceneName = "zi2LoadingScreen";

private:
    void OnStart() override;
    void OnUpdate() override;
};
