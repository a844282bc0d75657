/*
 * Adds short offsets to an object's scale or position and takes them out again. The public
 * functions pair a channel with a shape and pass both to the object's Tweens component, which is
 * added on demand, advances its effects on each update and disables itself once none are left. An
 * effect remembers what it has added so far, so that effects can overlap one another and other
 * movement.
 */
#include "engine/animation/Tween.h"

#include <string>
#include <vector>

#include "engine/FrameClock.h"
#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"

namespace engine {
namespace {

constexpr float kPunchSwings = 3;
constexpr float kPunchDamping = 9;
const Vec3 kShakeRates{71, 89, 59};  // radians per second; unrelated, so that the shake looks random

enum class Channel { Scale, Position };

/// The share of the amount to add, from the seconds elapsed and the progress from 0 to 1.
using Shape = Vec3 (*)(float seconds, float progress);

Vec3 Punch(float, float progress) {
    // Damping leaves about 0.0001 of the amount at the end, so removing the effect there does not
    // show.
    return Vec3{std::sin(progress * kPunchSwings * 2 * kPi) * std::exp(-kPunchDamping * progress)};
}

Vec3 Shake(float seconds, float progress) {
    // The swing follows seconds, not progress, so a longer shake is no slower; progress only fades
    // it out.
    return glm::sin(kShakeRates * seconds) * (1 - progress);
}

Vec3 Pop(float, float progress) {
    // Runs from 1 to 0, and a little below 0 on the way, because the object starts at the full
    // offset and settles at its own scale.
    return Vec3{1 - EaseOutBack(progress)};
}

class Tweens final : public Component {
public:
    void Start(Channel channel, Shape shape, const Tween& tween) {
        // Has to come before the new effect is added, which would match the name as well. Effects
        // without a name pile up.
        if (!tween.name.empty()) Stop(tween.name);
        // Advancing by 0 applies the first offset at once, so that a pop is not drawn at its final
        // scale before the next update.
        Advance(m_effects.emplace_back(
                    Effect{channel, shape, tween.amount, tween.duration, -tween.delay, std::string(tween.name)}),
                0);
        SetEnabled(true);
    }

    void Stop(std::string_view name) {
        // Effects that are cut short give back their offset, so a restarted tween begins from a
        // clean base.
        EndIf([&](const Effect& effect) { return effect.name == name; });
    }

    /// The scale without what the effects add to it.
    Vec3 RestingScale() const {
        Vec3 scale = Object().LocalScale();
        for (const Effect& effect : m_effects) {
            if (effect.channel == Channel::Scale) scale -= effect.added;
        }
        return scale;
    }

private:
    struct Effect {
        Channel channel;
        Shape shape;
        Vec3 amount;
        float duration;
        float elapsed;
        std::string name;
        Vec3 added{0};
    };

    void OnUpdate() override {
        for (Effect& effect : m_effects) Advance(effect, FrameTime());
        // Runs after the advance, so an effect that has just reached its duration is taken out in
        // the same update.
        EndIf([](const Effect& effect) { return effect.elapsed >= effect.duration; });
        if (m_effects.empty()) SetEnabled(false);
    }

    void OnDisable() override {
        EndIf([](const Effect&) { return true; });
    }

    void Advance(Effect& effect, float seconds) {
        effect.elapsed += seconds;
        // Elapsed time starts at minus the delay. Until it passes 0 the shape is held at its
        // start: nothing for a punch or a shake, the full offset for a pop.
        const float elapsed = std::max(effect.elapsed, 0.f);
        Apply(effect, effect.amount * effect.shape(elapsed, InverseLerp(0, effect.duration, elapsed)));
    }

    void Apply(Effect& effect, Vec3 added) {
        // Only the difference from the last offset is applied: going from 0.2 to 0.3 moves the
        // object by 0.1, and whatever else moved it meanwhile is kept.
        const Vec3 change = added - std::exchange(effect.added, added);
        if (effect.channel == Channel::Scale) {
            Object().SetLocalScale(Object().LocalScale() + change);
        } else {
            Object().SetLocalPosition(Object().LocalPosition() + change);
        }
    }

    template <class Predicate>
    void EndIf(Predicate ends) {
        // Offsets are withdrawn first, while the effects still exist. The predicate is asked again
        // for the erasing and must give the same answers.
        for (Effect& effect : m_effects) {
            if (ends(effect)) Apply(effect, Vec3{0});
        }
        std::erase_if(m_effects, ends);
    }

    std::vector<Effect> m_effects;
};

void Start(SceneObject& object, Channel channel, Shape shape, const Tween& tween) {
    if (object.IsActiveInScene()) object.GetOrAdd<Tweens>().Start(channel, shape, tween);
}

}  // namespace

void PunchScale(SceneObject& object, const Tween& tween) {
    Start(object, Channel::Scale, Punch, tween);
}

void ShakeScale(SceneObject& object, const Tween& tween) {
    Start(object, Channel::Scale, Shake, tween);
}

void ShakePosition(SceneObject& object, const Tween& tween) {
    Start(object, Channel::Position, Shake, tween);
}

void ScaleFrom(SceneObject& object, const Tween& tween) {
    const Tweens* running = object.Find<Tweens>();
    Tween offset = tween;
    // At a resting scale of 2 and an amount of 0.5 the offset is -1, so the object starts at 1 and
    // pops to 2. Measuring without running effects keeps a restart half-way from taking a passing
    // scale as its goal.
    offset.amount = (running ? running->RestingScale() : object.LocalScale()) * (tween.amount - 1.f);
    Start(object, Channel::Scale, Pop, offset);
}

}  // namespace engine
