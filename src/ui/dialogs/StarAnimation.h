#pragma once

#include <vector>

#include "core/sound/SoundClip.h"
#include "engine/Prelude.h"

/// Pops the earned stars in one after another, each time that it is shown.
class StarAnimation final : public Component {
public:
    void Restart();

    int starCount = 0;
    std::vector<Handle<SceneObject>> stars;
    SoundClip starSound = nullptr;

private:
    void OnEnable() override { Restart(); }

    Task PopStarsIn();
};
