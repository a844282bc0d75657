/*
 * Turns one table of effects into templates, where a row gives an effect's path, the way it ends,
 * the height it is placed at and its sound. Registration gives each row a builder, and
 * EffectTemplate later finds the row by its Effect and loads the template by path. An effect
 * without a row isn't registered, and asking for it returns nullptr.
 */
#include "content/board/EffectTemplates.h"

#include <optional>

#include "board/effects/Ru1Explosion.h"
#include "content/sounds/Sounds.h"
#include "core/pools/OneShotAnim.h"

namespace {

// Picks the script that plays the effect: OneShotAnim for a burst, Ru1Explosion for an explosion,
// and none for a lasting effect.
enum class Kind { Burst, Explosion, Lasting };

struct EffectRow {
    Effect effect;
    std::string_view path;
    Kind kind = Kind::Burst;
    /// How far above its target the game puts the effect. Its look stands on the ground, so it is lowered as much.
    float placedAt = 0;
    // Used for bursts and explosions only; on a lasting row it would have no effect.
    std::optional<Sound> sound{};
};

constexpr float kSplatHeight = 0.15f;

constexpr EffectRow kEffects[] = {
    {Effect::WhitePoof, "Effects/WhitePoof"},
    {Effect::PinkPoof, "Effects/PinkPoof"},
    {Effect::LargePinkPoof, "Effects/LargePinkPoof"},
    {Effect::PunchPoof, "Effects/PunchPoof", Kind::Burst, 0.1f},
    {Effect::Explosion, "Effects/Explosion", Kind::Explosion, 0, Sound::Explosion},
    {Effect::FireExplosion, "Effects/FireExplosion", Kind::Explosion, 0, Sound::HardImpact},
    {Effect::HeartExplosion, "Effects/HeartExplosion", Kind::Explosion, 0, Sound::HeartExplosion},
    {Effect::Rubble, "Effects/Rubble", Kind::Burst, 0, Sound::Explosion},
    {Effect::Confetti, "Effects/Confetti", Kind::Burst, 0, Sound::WhitePoof},
    {Effect::CookieBurst, "Effects/CookieBurst", Kind::Burst, 0, Sound::CookieStolen},
    {Effect::MuzzleFlash, "Effects/MuzzleFlash"},
    {Effect::Splat, "Effects/Splat", Kind::Burst, kSplatHeight},
    {Effect::GlueSplat, "Effects/GlueSplat", Kind::Burst, kSplatHeight},
    {Effect::BlasterSplat, "Effects/BlasterSplat", Kind::Burst, kSplatHeight},
    {Effect::GoldSplat, "Effects/GoldSplat", Kind::Burst, kSplatHeight},
    {Effect::PoweredSplat, "Effects/PoweredSplat", Kind::Burst, kSplatHeight},
    {Effect::Pulse, "Effects/Pulse"},
    {Effect::Slowed, "Effects/Slowed", Kind::Lasting},
    {Effect::UfoDrain, "Effects/UfoDrain", Kind::Lasting},
};

// Larger z is lower, so a splat that is put 0.15 above the ground gets its look on a child at z
// 0.15, back at ground level. At height 0 the root itself carries the look.
SceneObject& LookOf(SceneObject& root, const EffectRow& row) {
    if (row.placedAt == 0) return root;
    SceneObject& look = root.AddChild("Look");
    look.SetLocalPosition({0, 0, row.placedAt});
    return look;
}

void BuildEffectTemplate(SceneObject& root, const EffectRow& row) {
    const float seconds = BuildEffect(LookOf(root, row), row.effect);
    if (row.kind == Kind::Burst) {
        auto& burst = root.Add<OneShotAnim>();
        burst.lifetime = seconds;
        if (row.sound) burst.playAllThese = {ClipOf(*row.sound)};
    } else if (row.kind == Kind::Explosion) {
        auto& explosion = root.Add<Ru1Explosion>();
        explosion.ignoreScale = true;  // its particles spread by themselves
        explosion.fadeLastFrameSeconds = seconds;
        if (row.sound) explosion.explosionSound = ClipOf(*row.sound);
    }
}

}  // namespace

void RegisterEffectTemplates() {
    for (const EffectRow& row : kEffects) {
        // The builder may hold a reference to its row because kEffects lasts as long as the
        // program.
        RegisterTemplate(row.path, [&row](SceneObject& root) { BuildEffectTemplate(root, row); });
    }
}

const Template* EffectTemplate(Effect effect) {
    for (const EffectRow& row : kEffects) {
        if (row.effect == effect) return LoadTemplate(row.path);
    }
    return nullptr;
}
