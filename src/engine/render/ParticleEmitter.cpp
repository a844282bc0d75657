/*
 * Draws particles without storing them. Play notes the time and picks a new seed; in each frame
 * Submit asks ParticleAt for the state of every index at the current age, and gets the same random
 * values again because ParticleDice is seeded from seed, index and generation. Living particles
 * become quads that face the camera in one blended list, or opaque mesh instances.
 */
#include "engine/render/ParticleEmitter.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/FrameClock.h"
#include "engine/render/RenderQueue.h"

namespace engine {
namespace {

constexpr float kGoldenAngle = 137.508f;  // spreads any number of particles evenly round a circle

// Counts the plays of all emitters together, so that each play gets a seed of its own.
struct EmitterCount {
    int played = 0;
};

/// The same numbers for the same particle in every frame.
class ParticleDice {
public:
    ParticleDice(int seed, int index, int generation)
        : m_state(seed * 7919U + index * 104729U + generation * 1299709U) {}

    // At least 0 and below 1, from the hash's upper 16 bits. Each call moves the state on, so the
    // order of the calls in ParticleAt decides which property gets which number.
    float Next() {
        m_state += 0x9e3779b9U;
        std::uint32_t hash = (m_state ^ m_state >> 16) * 0x7feb352dU;
        hash = (hash ^ hash >> 15) * 0x846ca68bU;
        return static_cast<float>(hash >> 16) / 65536;
    }
    float Within(Spread spread) { return Lerp(spread.min, spread.max, Next()); }

private:
    std::uint32_t m_state;
};

struct Particle {
    Vec3 position;
    Vec3 heading;
    float size;
    float turn;  // degrees
    Color color;
    float presence;  // falls to 0 as it fades
};

// Gives nothing once the particle has outlived its own lifetime, which may be shorter than the
// style's maximum.
std::optional<Particle> ParticleAt(const ParticleStyle& style, int seed, int index, double time) {
    int generation = 0;
    if (style.loops) {
        // Staggers the births evenly over one longest lifetime. With 8 particles and a maximum of
        // 0.6 s, index 2 at 0.75 s has 1.25 + 0.25 = 1.5 cycles: generation 1, at an age of 0.3 s.
        // The generation also goes into the dice, so each rebirth looks different.
        const double cycles = time / style.lifetime.max + static_cast<double>(index) / style.count;
        generation = static_cast<int>(cycles);
        time = (cycles - generation) * style.lifetime.max;
    }
    ParticleDice dice(seed, index, generation);
    const auto age = static_cast<float>(time);
    const float life = age / dice.Within(style.lifetime);
    // Written this way round so that 0 / 0, from a lifetime of 0, also counts as dead.
    if (!(life < 1)) return std::nullopt;

    // Picks evenly between the cosines, not the angles, which would crowd the particles around the
    // axis.
    const float tilt = std::acos(dice.Within({std::cos(Radians(style.angle.min)), std::cos(Radians(style.angle.max))}));
    const float around = Radians(kGoldenAngle * static_cast<float>((seed + index + generation * style.count) % 360));
    const Vec3 heading = Quat(Vec3(0, 0, 1), Normalized(style.direction)) *
                         Vec3(std::sin(tilt) * std::cos(around), std::sin(tilt) * std::sin(around), std::cos(tilt));
    // The integral of a speed that decays exponentially. With a drag of 5, half a second counts as
    // about 0.18 s of travel, and it never exceeds 0.2 s.
    const float coasting = style.drag > 0 ? (1 - std::exp(-style.drag * age)) / style.drag : age;
    const float startRadius = dice.Within(style.startRadius);
    const float distance = startRadius + dice.Within(style.speed) * coasting;
    // The square root makes the start quick: a quarter of the way through the growth it is already
    // half the size.
    const float swelling = style.growTime > 0 ? std::sqrt(Clamp01(life / style.growTime)) : 1;
    const float spin = dice.Within(style.spin) * (index % 2 == 0 ? 1 : -1);
    // The turn's starting angle is drawn last, so skipping it when there is no spin shifts no
    // other value.
    return Particle{
        .position = heading * distance + style.gravity * (age * age / 2),
        .heading = heading,
        .size = dice.Within(style.size) * swelling * Lerp(1.f, style.endScale, life),
        .turn = spin == 0 ? 0 : 360 * dice.Next() + spin * age,
        .color = style.colors[(index + generation) % style.colors.size()],
        .presence = style.fadeTime > 0 ? Clamp01((1 - life) / style.fadeTime) : 1,
    };
}

}  // namespace

void ParticleEmitter::Play() {
    m_startTime = EngineTime();
    m_seed = ++Shared<EmitterCount>().played;
}

void ParticleEmitter::Submit(RenderQueue& queue) {
    const double time = EngineTime() - m_startTime - style.delay;
    // Colours are picked modulo their number, which must not be 0.
    if (time < 0 || style.colors.empty() || (!style.loops && time >= style.lifetime.max)) return;

    const Mat4 transform = queue.TransformOf(*this);
    // Quads are built in the queue's space, so the emitter's scale has to be applied by hand. It
    // is read from the x axis alone.
    const float scale = glm::length(Vec3(transform[0]));
    const Brush brush{.sprite = style.sprite ? style.sprite : GetStockSprite(StockSprite::SoftDisc)};
    // One list for the whole emitter, sorted at its origin. The pointer holds through the loop
    // because nothing there calls Blended again.
    DrawList* sprites = style.mesh ? nullptr : &queue.Blended(transform[3], style.sortingOrder);

    for (int index = 0; index < style.count; ++index) {
        const std::optional<Particle> particle = ParticleAt(style, m_seed, index, time);
        if (!particle) continue;
        if (sprites) {
            const Quat facing = queue.view().rotation * AngleAxis(particle->turn, {0, 0, 1});
            const float half = particle->size * scale / 2;
            const Vec3 centre = transform * Vec4(particle->position, 1);
            sprites->AddQuad(brush, QuadAround(centre, facing * Vec3(half, 0, 0), facing * Vec3(0, half, 0)),
                             particle->color * kWhite.WithAlpha(particle->presence));
        } else {
            const Mat4 turned =
                glm::rotate(glm::translate(transform, particle->position), Radians(particle->turn), particle->heading);
            // Opaque meshes can't fade, so presence shrinks them instead.
            const MeshInstance instance{glm::scale(turned, Vec3(particle->size * particle->presence)), particle->color};
            queue.AddOpaque(style.mesh, instance, Object().Layer());
        }
    }
}

void ParticleEmitter::OnEnable() {
    Drawable::OnEnable();
    Play();
}

}  // namespace engine
