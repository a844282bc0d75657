#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

namespace engine {

/// An unlit picture centred on its object, in the object's x-y plane.
class SpriteRenderer final : public Drawable {
public:
    SpritePtr sprite;
    Vec2 size{1, 1};  // local units
    Color color = kWhite;
    bool billboard = false;  // faces the camera, keeping its object's turn about z
    int sortingOrder = 0;

    void Submit(RenderQueue& queue) override;
};

}  // namespace engine
