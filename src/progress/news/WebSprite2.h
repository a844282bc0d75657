#pragma once

#include <string>

#include "engine/Prelude.h"
#include "engine/render/Sprite.h"

/// Downloads a picture.
class WebSprite2 final : public Component {
public:
    std::string imageUrl;
    /// Empty until it has arrived, and when it is no picture.
    SpritePtr runtimeTexture;
    /// Called once, however the download ends.
    std::function<void()> onEnded;

private:
    void OnStart() override { LoadNewImageFromWeb(); }
    void LoadNewImageFromWeb();
};
