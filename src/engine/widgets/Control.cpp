/*
 * Converts pixels for controls and tracks whether they are pressed.
 */
#include "engine/widgets/Control.h"

#include "engine/widgets/Placement.h"

namespace engine {

Vec2 Control::LocalPoint(Vec2 pixel) const {
    return PlacementOf(Object()).FromScreen(pixel).value_or(Vec2{0});
}

void Control::SetPressed(bool pressed) {
    // The state changes before the call, so the handler sees the new one.
    if (std::exchange(m_pressed, pressed) != pressed) Call(onPressedChanged, pressed);
}

}  // namespace engine
