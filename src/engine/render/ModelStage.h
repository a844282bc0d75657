#pragma once

#include "engine/render/Lighting.h"
#include "engine/scene/Component.h"

namespace engine {

/// Shows the models below its object inside a rectangle of the interface (`DrawList::AddStage`). Cameras don't see
/// them. They are placed in the object's local space, whatever its own position and scale, and may overhang the
/// rectangle by half its height. Add the stage before its models are enabled.
class ModelStage final : public Component {
public:
    /// Turns the models for a viewer who looks along +z. The default shows a board (up is -z) from 40 degrees above.
    Quat rotation = Euler({50, 0, 0});
    Vec3 centre{0};    // the point in the middle of the rectangle
    float height = 1;  // how many units the rectangle's height shows
    Lighting lighting{.up = {0, 0, -1},
                      .skyAmbient = {0.64f, 0.66f, 0.72f},
                      .groundAmbient = {0.58f, 0.54f, 0.58f},
                      .towardsLight = {-0.45f, -0.55f, -0.7f}};  // in the models' space
};

}  // namespace engine
