/*
 * Keeps each enabled light in the scene's shared list, in order of enabling, and reduces a light's
 * settings to one colour.
 */
#include "engine/render/Light.h"

#include "engine/Shared.h"
#include "engine/render/RenderScene.h"

namespace engine {
namespace {

constexpr float kCandleTemperature = 2000;
constexpr float kShadeTemperature = 12000;
constexpr Color kCandleTint{1, 0.54f, 0.1f};
constexpr Color kShadeTint{0.75f, 0.83f, 1};

}  // namespace

Color Light::Radiance() const {
    // At 4250 K the first InverseLerp gives 0.5, so warmth is halfway to the candle tint, (1,
    // 0.77, 0.55).
    const Color warmth =
        Lerp(kWhite, kCandleTint, InverseLerp(kNeutralTemperature, kCandleTemperature, colorTemperature));
    const Color chill = Lerp(kWhite, kShadeTint, InverseLerp(kNeutralTemperature, kShadeTemperature, colorTemperature));
    return color * warmth * chill * Color{intensity, intensity, intensity};
}

void Light::OnEnable() {
    Shared<RenderScene>().lights.push_back(this);
}

void Light::OnDisable() {
    std::erase(Shared<RenderScene>().lights, this);
}

}  // namespace engine
