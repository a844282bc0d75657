#pragma once

#include <cstdint>

#include "engine/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// A directional light that shines along its object's +z. Each layer is lit by one: of those whose mask holds the
/// layer, the one enabled last.
class Light final : public Component {
public:
    static constexpr float kNeutralTemperature = 6500;

    Color color{0.5f, 0.46f, 0.38f};
    float intensity = 1;
    float colorTemperature = kNeutralTemperature;  // kelvin
    std::uint32_t cullingMask = ~0U;               // bit n is layer n

    /// Colour, intensity and temperature together.
    Color Radiance() const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
