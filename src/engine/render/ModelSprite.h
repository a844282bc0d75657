#pragma once

#include <functional>
#include <string>

#include "engine/render/Lighting.h"
#include "engine/render/Sprite.h"

namespace engine {

struct ModelSpriteStyle {
    int size = 192;                                          // pixels, each way
    Quat rotation = Euler({-25, 0, 0}) * Euler({0, 30, 0});  // for a viewer along +z; suits a model with y up
    Lighting lighting{};                                     // in the viewer's space
    Color outline = Rgb(0x3b2416);
    float outlineWidth = 0.022f;  // as a part of the size
};

/// A portrait of a model that fills the sprite. It is built and painted, without GL, when it is first drawn.
SpritePtr ModelSprite(std::string name, std::function<Mesh()> model, const ModelSpriteStyle& style = {});

}  // namespace engine
