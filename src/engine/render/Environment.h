#pragma once

#include <optional>

#include "engine/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// A gradient down the screen.
struct Sky {
    Color top;
    Color middle;
    Color bottom;

    bool operator==(const Sky&) const = default;
};

/// A scene's sky and ambient light. When several are enabled, the one enabled last holds.
class Environment final : public Component {
public:
    std::optional<Sky> sky;
    Vec3 up{0, 0, -1};
    Color ambientLight{0.64f, 0.66f, 0.72f};  // on what faces up
    Color groundBounce{0.88f, 0.8f, 0.8f};    // the part of it that reaches what faces down
    Color rim{0.1f, 0.11f, 0.13f};
    Color shadowColor{0.08f, 0.07f, 0.2f, 0.36f};
    float shadowLift = 0.005f;  // shadows lie this far up from the plane through the origin

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
