/*
 * Builds the board's visual effects from particle layers, rings and a few flat sprites.
 * BuildEffect picks a recipe, adds its layers to one EffectMaker and returns how long the longest
 * lasts. Smoke, Sparks, Debris and their like each return a ParticleStyle, which Later or Looping
 * can alter before it is added. The layers hang under one "Effect" child, so Upright places them
 * all together.
 */
#include "content/art/Effects.h"

#include "content/art/ModelKit.h"
#include "engine/animation/Curve.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleEmitter.h"

using namespace toys;

namespace {

// Height above the board at which hits, pickups' glows and the like are centred.
constexpr float kChestHeight = 0.11f;
constexpr float kGravityShare = 0.46f;  // so that what is thrown up can be seen to fall

using Colors = std::vector<Color>;

/// Assembles one effect from layers, and keeps count of how long the longest lasts.
class EffectMaker {
public:
    explicit EffectMaker(SceneObject& root) : m_centre(root.AddChild("Effect")) {}

    /// Templates are turned at random, so an effect with an up and a down takes the board's own.
    EffectMaker& Upright(float height) {
        // The capture refers to the scene object and not to the maker, which is gone once
        // BuildEffect returns while the animator lives on. The height follows the root's scale, so
        // 0.1 at scale 2 lifts by 0.2; taking the absolute value keeps a mirrored root's effect
        // above the ground.
        m_centre.Add<Animator>([&centre = m_centre, height](const Animator&) {
            const SceneObject& root = *centre.Parent();
            centre.SetRotation(kNoRotation);
            centre.SetPosition(root.Position() + Vec3{0, 0, -height * std::abs(root.Scale().x)});
        });
        return *this;
    }

    EffectMaker& Add(ParticleStyle style) {
        auto& emitter = m_centre.AddChild("Particles").Add<ParticleEmitter>();
        emitter.style = std::move(style);
        // Asked once the style is in place. Layers of 0.5 and 0.75 seconds make an effect of 0.75.
        m_seconds = std::max(m_seconds, emitter.Duration());
        return *this;
    }

    /// A ring that races out along the ground.
    EffectMaker& Shockwave(Color color, float radius, float seconds) {
        // Two rings in one mesh: a wake that goes from clear at 60 to half solid at 93, and a
        // solid rim out to 100. It is white and of fixed size, as the animator below supplies the
        // colour and the radius.
        SceneObject& ring = AddToy(m_centre, "Shockwave", [] {
            const Shape wave =
                FlatRing(60, 93, 28, kWhite.WithAlpha(0), kWhite.WithAlpha(0.55f)) + FlatRing(93, 100, 28);
            return wave.Glowing().Standing();
        });
        ring.Get<MeshRenderer>().blend = Blend::Transparent;
        ring.Add<Animator>([&ring, color, radius, seconds](const Animator& animator) {
            const float progress = animator.Age() / seconds;
            // The mesh reaches 100 units, so dividing by 100 * kUnit makes the scale a radius. The
            // ring starts at a fifth of it and slows as it nears the whole.
            ring.SetLocalScale(Lerp(0.2f, 1.f, EaseOut(progress)) * radius / (100 * kUnit));
            // Solid for the first half of its time, then it fades: at three quarters the alpha is
            // 0.5, and at the end 0.
            ring.Get<MeshRenderer>().tint = color.WithAlpha(InverseLerp(1, 0.5f, progress));
        });
        m_seconds = std::max(m_seconds, seconds);
        return *this;
    }

    float seconds() const { return m_seconds; }

private:
    SceneObject& m_centre;
    float m_seconds = 0;
};

/// A lumpy shaded ball, of which cartoon smoke is made.
SpritePtr PuffSprite() {
    return FormulaSprite("Puff", 96, [](Vec2 point) {
        // Distance measured against a lobed outline, so that 1 lies on the edge. The edge itself
        // is between 0.84 and 0.99 from the middle, with seven lumps in a full turn; the absolute
        // value lets them meet where the angle wraps round.
        const auto reach = [](Vec2 from) {
            return glm::length(from) / (0.84f + 0.15f * std::abs(std::sin(3.5f * std::atan2(from.x, -from.y))));
        };
        // The same outline, shifted, marks the lit part: what falls outside it is shaded, which
        // leaves a crescent on the opposite side. The alpha then softens the rim between 0.93 and
        // 0.99.
        const float shade = InverseLerp(0.9f, 1.02f, reach(point - Vec2{-0.14f, 0.22f}));
        return Lerp(kWhite, Rgb(0xd9d3ea), shade).WithAlpha(InverseLerp(0.99f, 0.93f, reach(point)));
    });
}

/// Billows out to `radius` and shrinks away.
ParticleStyle Smoke(float radius, Colors colors, int count = 9) {
    // Start, speed and size all grow with the radius: 0.2 gives puffs of 0.2 to 0.27 that start
    // within 0.04 of the centre and set out at 0.3 to 0.9.
    return {.count = count,
            .lifetime = {0.32f, 0.5f},
            .sprite = PuffSprite(),
            .angle = {0, 100},
            .startRadius = {radius * 0.2f},
            .speed = {radius * 1.5f, radius * 4.5f},
            .drag = 6,
            .size = {radius, radius * 1.35f},
            .growTime = 0.12f,
            .endScale = 0.1f,
            .colors = std::move(colors),
            .fadeTime = 0.15f};
}

// One sprite that spins on the spot for 0.15 seconds. Its sorting order puts it above the smoke,
// which leaves its own at the default.
ParticleStyle Flash(float size, Color color, StockSprite shape = StockSprite::Glow) {
    return {.count = 1,
            .lifetime = {0.15f},
            .sprite = GetStockSprite(shape),
            .sortingOrder = 1,
            .speed = {0},
            .spin = {200},
            .size = {size},
            .endScale = 1.3f,
            .colors = {color},
            .fadeTime = 0.6f};
}

/// Small bright shapes that fly out to `radius`.
ParticleStyle Sparks(StockSprite shape, float radius, Colors colors, int count) {
    // The sizes have a fixed part, so sparks of a small effect do not shrink to nothing: radius
    // 0.12 gives about 0.061 to 0.089, and radius 0.9 gives 0.162 to 0.245.
    return {.count = count,
            .lifetime = {0.25f, 0.42f},
            .sprite = GetStockSprite(shape),
            .sortingOrder = 1,
            .angle = {20, 110},
            .speed = {radius * 3.5f, radius * 6},
            .drag = 5,
            .spin = {100, 400},
            .size = {0.045f + radius * 0.13f, 0.065f + radius * 0.2f},
            .endScale = 0.3f,
            .colors = std::move(colors),
            .fadeTime = 0.25f};
}

// They fall more gently than debris, at 0.46 * 0.7, or about 0.32, of the world's gravity.
ParticleStyle Droplets(Colors colors) {
    return {.count = 7,
            .lifetime = {0.25f, 0.36f},
            .sprite = GetStockSprite(StockSprite::Disc),
            .angle = {25, 85},
            .speed = {0.4f, 0.7f},
            .gravity = Physics::Gravity() * kGravityShare * 0.7f,
            .size = {0.045f, 0.075f},
            .endScale = 0.35f,
            .colors = std::move(colors),
            .fadeTime = 0.2f};
}

/// Solid pieces that are thrown up and fall. The mesh is of size 1.
ParticleStyle Debris(MeshPtr mesh, float size, Colors colors, int count) {
    // The given size is the largest: 0.06 gives pieces from 0.042 to 0.06.
    return {.count = count,
            .lifetime = {0.55f, 0.75f},
            .mesh = std::move(mesh),
            .angle = {10, 38},
            .speed = {0.9f, 1.4f},
            .gravity = Physics::Gravity() * kGravityShare,
            .spin = {200, 600},
            .size = {size * 0.7f, size},
            .colors = std::move(colors),
            .fadeTime = 0.25f};
}

/// Twinkles that keep rising from a circle.
ParticleStyle Twinkles(float radius, Colors colors) {
    // The pull is towards -z, the sky, which is what makes them rise from their slow start.
    return {.count = 5,
            .loops = true,
            .lifetime = {0.7f, 1},
            .sprite = GetStockSprite(StockSprite::Sparkle),
            .sortingOrder = 1,
            .angle = {70, 90},
            .startRadius = {radius * 0.8f, radius},
            .speed = {0.01f},
            .gravity = {0, 0, -0.4f},
            .size = {0.08f, 0.11f},
            .growTime = 0.3f,
            .endScale = 0.3f,
            .colors = std::move(colors)};
}

// Takes its style by value, as Later does, so either can wrap a call directly and hand back the
// altered copy.
ParticleStyle Looping(ParticleStyle style) {
    style.loops = true;
    return style;
}

ParticleStyle Later(float seconds, ParticleStyle style) {
    style.delay = seconds;
    return style;
}

MeshPtr Chunk() {
    // A radius of 0.5 makes it about 1 across, which Debris needs for its sizes to hold.
    return SharedMesh("Debris/Chunk", [] { return Ball(0.5f, 0).Jittered(0.14f).Faceted(); });
}

MeshPtr Paper() {
    return SharedMesh("Debris/Paper", [] {
        return Sheet({{-0.5f, -0.3f}, {0.5f, -0.3f}, {0.5f, 0.3f}, {-0.5f, 0.3f}}).Glowing(0.6f);
    });
}

MeshPtr FlyingCookie() {
    // The second cookie is mirrored in y, so that a face shows either way up as it tumbles.
    return SharedMesh("Debris/Cookie", [] { return Cookie(0.5f) + Cookie(0.5f).Scaled(1, -1, 1); });
}

ParticleStyle Hearts() {
    // Sparks supplies the speed, drag, spin and fade; the lines below swap in a mesh and make the
    // pieces larger and longer lived.
    ParticleStyle hearts = Sparks(StockSprite::Disc, 0.95f, {kCherry, kRose, kPink}, 14);
    hearts.mesh = SharedMesh("Debris/Heart", [] { return Heart(1).Glowing(0.5f); });
    hearts.lifetime = {0.55f, 0.8f};
    hearts.angle = {30, 80};
    hearts.size = {0.2f, 0.3f};
    hearts.endScale = 0.8f;
    return hearts;
}

void AddFireball(EffectMaker& maker, float radius) {
    // The grey smoke starts 0.08 seconds late, so the fire is seen first and the smoke can outlast
    // it: its last puffs end by 0.58 seconds, the fire's by 0.5.
    maker.Upright(kChestHeight * 0.6f)
        .Add(Later(0.08f, Smoke(radius, {Rgb(0x8b7f8f), Rgb(0xb3a8b3)}, 6)))
        .Add(Smoke(radius * 0.85f, {kOrange, kLemon, Rgb(0xff5a2a)}, 10))
        .Add(Flash(radius * 2.6f, Lighter(kLemon, 0.6f)))
        .Add(Sparks(StockSprite::Sparkle, radius * 1.4f, {kLemon, kSnow}, 7))
        .Shockwave(kCream, radius * 1.4f, 0.3f);
}

// Shared by the splats that differ only in colour and in the shape of their bits; the sizes are
// fixed.
void AddHit(EffectMaker& maker, Color color, StockSprite bits) {
    maker.Upright(kChestHeight)
        .Add(Flash(0.15f, Lighter(color, 0.85f), StockSprite::Sparkle))
        .Add(Sparks(bits, 0.12f, {color, Lighter(color, 0.6f)}, 4));
}

/// The puddle of glue that a slowed rozed wades in.
void AddGluePuddle(SceneObject& root) {
    const auto paint = [](Vec2 point) {
        const float angle = std::atan2(point.y, point.x);
        // The two waves make an uneven outline, nowhere further out than 0.97. As above, 1 is the
        // edge: the glue darkens into a rim between 0.82 and 0.88, and fades out from 0.95.
        const float reach = glm::length(point) / (0.8f + 0.11f * std::sin(5 * angle) + 0.06f * std::sin(2 * angle));
        const Color glue = Lerp(Rgb(0xdcff7a), Rgb(0xa5e635), reach);
        return Lerp(glue, Rgb(0x3d9a14), InverseLerp(0.82f, 0.88f, reach)).WithAlpha(InverseLerp(1, 0.95f, reach));
    };
    auto& puddle = root.AddChild("GluePuddle").Add<SpriteRenderer>();
    puddle.Object().SetLocalPosition({0, 0, -kDecalHeight});
    puddle.sprite = FormulaSprite("GluePuddle", 96, paint);
    puddle.size = Vec2{0.24f};
    puddle.sortingOrder = -1;
}

}  // namespace

// Only Collect and PickupGlow use the tint; the other effects have colours of their own.
float BuildEffect(SceneObject& root, Effect effect, Color tint) {
    using enum StockSprite;
    const Colors pinks{kPink, Rgb(0xffc4e6), Rgb(0xe6a3ff)};
    EffectMaker maker(root);
    switch (effect) {
        case Effect::WhitePoof:
            maker.Upright(0.07f).Add(Smoke(0.15f, {kSnow})).Add(Sparks(Sparkle, 0.2f, {kSnow, kLemon}, 5));
            break;
        case Effect::PinkPoof:
            maker.Upright(0.08f).Add(Smoke(0.12f, pinks, 8)).Add(Sparks(Star, 0.17f, {kLemon, kSnow}, 3));
            break;
        case Effect::LargePinkPoof:
            maker.Upright(0.1f).Add(Smoke(0.22f, pinks, 13)).Add(Sparks(Star, 0.3f, {kLemon, kSnow}, 7));
            break;
        case Effect::PunchPoof:
            maker.Upright(kChestHeight)
                .Add(Flash(0.2f, kLemon, Star))
                .Add(Smoke(0.07f, {kSnow}, 5))
                .Add(Sparks(Star, 0.17f, {kLemon}, 4));
            break;
        // One recipe at two sizes: a radius of 0.22 makes a flash of about 0.57, and 0.13 one of
        // about 0.34.
        case Effect::Explosion: AddFireball(maker, 0.22f); break;
        case Effect::FireExplosion: AddFireball(maker, 0.13f); break;
        case Effect::Rubble:
            maker.Upright(0.06f)
                .Add(Smoke(0.17f, {kCream, Rgb(0xe0cfae)}))
                .Add(Debris(Chunk(), 0.06f, {kWood, kSteel, kDarkWood}, 8));
            break;
        case Effect::Confetti:
            maker.Upright(0.1f)
                .Add(Smoke(0.13f, {kSnow}, 6))
                .Add(Debris(Paper(), 0.05f, {kCherry, kLemon, kSpark, kViolet, kLime}, 26));
            break;
        case Effect::CookieBurst:
            maker.Upright(0.24f)
                .Add(Debris(FlyingCookie(), 0.1f, {kSnow}, 3))
                .Add(Debris(Chunk(), 0.035f, {kDough, kDarkWood}, 12))
                .Add(Flash(0.4f, kCherry));
            break;
        // Without Upright, here and in BeamSparks and FuseSpark, the layers keep the root's own
        // place and turn.
        case Effect::MuzzleFlash: maker.Add(Flash(0.15f, kLemon)).Add(Flash(0.13f, kSnow, Sparkle)); break;
        case Effect::Splat: AddHit(maker, kLemon, Star); break;
        case Effect::GlueSplat: maker.Upright(kChestHeight).Add(Droplets({kLime, Lighter(kLime, 0.5f)})); break;
        case Effect::BlasterSplat: AddHit(maker, kOrange, Sparkle); break;
        case Effect::GoldSplat: AddHit(maker, kGold, Sparkle); break;
        case Effect::PoweredSplat: AddHit(maker, kSpark, Sparkle); break;
        case Effect::Collect:
            maker.Upright(kChestHeight)
                .Add(Flash(0.28f, tint))
                .Add(Sparks(Sparkle, 0.22f, {tint, kSnow}, 9))
                .Shockwave(tint, 0.18f, 0.3f);
            break;
        case Effect::Pulse:
            // The ring has radius 1, as in HeartExplosion, so the object's scale sets its reach:
            // scaled to a range of 2, it runs out to 2.
            maker.Upright(0.05f).Shockwave(kGold, 1, 0.45f).Add(Sparks(Sparkle, 0.9f, {kLemon, kSnow}, 8));
            break;
        case Effect::HeartExplosion:
            maker.Upright(0.1f)
                .Add(Smoke(0.62f, {kRose, kPink, kSnow}, 14))
                .Add(Flash(2, kSnow))
                .Add(Hearts())
                .Shockwave(kRose, 1, 0.45f);
            break;
        // The puddle hangs on the root and is no timed layer, so this effect returns 0 seconds.
        case Effect::Slowed: AddGluePuddle(root); break;
        case Effect::UfoDrain:
            maker.Upright(kChestHeight)
                .Add(Looping(Flash(0.3f, kLime.WithAlpha(0.6f))))
                .Add(Twinkles(0.1f, {kLime, kSnow}));
            break;
        case Effect::BeamSparks: maker.Add(Looping(Sparks(Sparkle, 0.12f, {kLemon, kSnow}, 5))); break;
        case Effect::PickupGlow:
            // The glow hangs on the root and not on the maker, so it is raised by hand, and it
            // does not count towards the time returned.
            AddGlow(root, tint.WithAlpha(0.8f), 0.3f).Object().SetLocalPosition({0, 0, -kChestHeight});
            maker.Add(Twinkles(0.09f, {tint, kSnow}));
            break;
        case Effect::ReadySparkle: maker.Upright(0.04f).Add(Twinkles(0.12f, {kLemon, kSnow})); break;
        case Effect::FuseSpark:
            maker.Add(Looping(Flash(0.11f, kOrange))).Add(Looping(Sparks(Sparkle, 0.09f, {kLemon, kOrange, kSnow}, 8)));
            break;
    }
    return maker.seconds();
}
