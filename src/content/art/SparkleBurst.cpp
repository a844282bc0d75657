/*
 * Draws a burst of rays and sparkles purely as a function of the time since the widget was
 * enabled. Enabling stores the start time and starts the sound's task; drawing then works out
 * size, turn and fade afresh from that time, so no other state has to be kept in step. Picture and
 * sound each wait for the same delay.
 */
#include "content/art/SparkleBurst.h"

#include "content/sounds/Sounds.h"
#include "core/sound/SoundManager.h"
#include "engine/animation/Curve.h"
#include "engine/render/RenderQueue.h"
#include "engine/widgets/Placement.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/SpriteFiles.h"

namespace {

constexpr float kSeconds = 0.7f;
constexpr int kSparkles = 14;
constexpr float kRayTurnRate = 18;  // degrees per second
constexpr Color kGolden = Rgb(0xffd84a);

QuadCorners TurnedSquare(const Placement& placement, Vec2 centre, float halfSize, float degrees) {
    // Subtracting the transformed middle leaves the two half axes, so the square follows the
    // placement's turn and scale.
    const Vec2 right = halfSize * Vec2{std::cos(Radians(degrees)), std::sin(Radians(degrees))};
    const Vec3 middle = placement.Transformed(centre);
    return QuadAround(middle, placement.Transformed(centre + right) - middle,
                      placement.Transformed(centre + Vec2{-right.y, right.x}) - middle);
}

}  // namespace

void SparkleBurst::Draw(DrawList& list, const Placement& placement) const {
    // Negative while the delay runs, which keeps the burst undrawn until then.
    const auto age = static_cast<float>(EngineTime() - m_startTime) - delay;
    const float progress = age / kSeconds;
    if (age < 0 || (progress >= 1 && !keepsRays)) return;

    const Vec2 centre = placement.area.Center();
    const float radius = std::min(placement.area.Size().x, placement.area.Size().y) / 2;
    // Falls from 1 at half time to 0 at the end: at a progress of 0.75 it is 0.5. The rays reach
    // full size just as it starts to fall.
    const float fading = InverseLerp(1, 0.5f, progress);
    list.AddQuad({.sprite = FindSprite("Icons/rays")},
                 TurnedSquare(placement, centre, radius * EaseOut(2 * progress), age * kRayTurnRate),
                 color.WithAlpha(color.a * (keepsRays ? 1 : fading)) * placement.tint);
    if (progress >= 1) return;

    for (int i = 0; i < kSparkles; ++i) {
        const bool isStar = i % 2 == 0;
        const float angle = 2 * kPi * static_cast<float>(i) / kSparkles;
        // Even sparkles are stars that fly to 0.9 of the radius, odd ones stop at 0.68, which
        // makes two rings.
        const float reach = radius * (isStar ? 0.9f : 0.68f) * EaseOut(progress);
        const Vec2 place = centre + reach * Vec2{std::cos(angle), std::sin(angle)};
        list.AddQuad({.sprite = FindSprite(isStar ? "Icons/star" : "Icons/sparkle")},
                     TurnedSquare(placement, place, 0.13f * radius * fading, Degrees(angle) + 200 * age),
                     placement.tint);
    }
}

void SparkleBurst::OnEnable() {
    m_startTime = EngineTime();
    if (sound) StartTask(PlaySound(*sound));
}

Task SparkleBurst::PlaySound(Sound chime) {
    co_await Seconds(delay);
    SoundManager::PlayOneShot(ClipOf(chime));
}

SparkleBurst& AddSparkleBurst(SceneObject& parent, float size) {
    SceneObject& object = parent.AddChild("SparkleBurst");
    object.Add<RectTransform>().SetSize(Vec2{size});
    auto& burst = object.Add<SparkleBurst>();
    burst.color = kGolden;
    return burst;
}
