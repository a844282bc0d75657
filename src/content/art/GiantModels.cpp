/*
 * Assembles the giant UFO, the giant spider, the tornado and the small whirl from toy shapes hung
 * on scene objects. The UFO and the spider move by animator poses worked out from the animator's
 * age, except the spider's heading, which follows how far it has moved between frames. The poses
 * hold references to child objects, so those children must live as long as the animator.
 */
#include "content/art/GiantModels.h"

#include "content/art/ModelKit.h"
#include "content/art/toys/PowerTowerShapes.h"
#include "engine/animation/Curve.h"

using namespace toys;

namespace {

// In the units that shapes are drawn in. A position set on an object needs the factor `kUnit`,
// which the shapes leave out.
constexpr float kUfoHeight = 260;
constexpr float kUfoSize = 2.1f;
constexpr float kSpiderSize = 2.4f;
// Long legs carry the giant over the heads of the roruze.
constexpr float kSpiderLegLength = 1.8f;
constexpr float kSpiderLift = 19;
constexpr float kSpiderStepHz = 3.5f;
constexpr float kArrivalSeconds = 0.4f;

Shape TractorBeam() {
    const Shape cone = Lathe({{80, 4}, {26, kUfoHeight - 20}}, 16)
                           .Gradient(kLime.WithAlpha(0.12f), Lighter(kLime, 0.6f).WithAlpha(0.6f));
    // The pool's rim meets the foot of the cone: both have radius 80 at height 4.
    const Shape pool = FlatRing(30, 80, 16, kLime.WithAlpha(0), Lighter(kLime, 0.5f).WithAlpha(0.7f)).At(0, 4, 0);
    return (cone + pool).Glowing();
}

void AddFunnel(SceneObject& stand, Vec3 size) {
    SceneObject& funnel = AddToy(stand, "Funnel", Funnel);
    funnel.Get<MeshRenderer>().blend = Blend::Transparent;
    funnel.SetLocalScale(size);
    AddSpin(funnel, 760);
}

/// Turns an object that has y up, and its face towards -z, the way that it has moved since the last frame.
Animator::Pose FacingItsWay(SceneObject& object) {
    // `last` lives in the pose between frames. The first call has no earlier place, so the
    // movement is zero and the heading stays. The parent's rotation is taken out because the
    // result is set as a local rotation.
    return [&object, last = std::optional<Vec3>{}](const Animator&) mutable {
        const Vec3 here = object.Position();
        const Vec3 moved = glm::inverse(object.Parent()->Rotation()) * (here - last.value_or(here));
        last = here;
        if (glm::length(moved) < 1e-4f) return;
        const Quat wanted = Euler({0, Degrees(std::atan2(-moved.x, -moved.z)), 0});
        // Each call closes a quarter of the remaining angle: 90 degrees off becomes 67.5, then
        // about 50.6.
        object.SetLocalRotation(glm::slerp(object.LocalRotation(), wanted, 0.25f));
    };
}

}  // namespace

void BuildGiantUfoModel(SceneObject& root) {
    SceneObject& stand = AddStand(root);
    AddShadow(stand, 75);
    AddToy(stand, "TractorBeam", TractorBeam).Get<MeshRenderer>().blend = Blend::Transparent;
    SceneObject& saucer = AddToy(stand, "GiantSaucer", [] { return Saucer(kLime, 2); });
    stand.Add<Animator>([&saucer](const Animator& animator) {
        const float age = animator.Age();
        saucer.SetLocalPosition({0, (kUfoHeight * EaseOut(age / kArrivalSeconds) + 8 * Swing(age, 0.9f)) * kUnit, 0});
        // The spin comes first and the tilt after it, so the tilt is not carried round with the
        // spin.
        saucer.SetLocalRotation(Euler({7 * Swing(age, 0.6f), 0, 7 * Swing(age + 0.4f, 0.6f)}) *
                                Euler({0, age * 220, 0}));
        saucer.SetLocalScale(1 + (kUfoSize - 1) * EaseOutBack(age / kArrivalSeconds));
    });
}

void BuildGiantSpiderModel(SceneObject& root) {
    SceneObject& spider = AddStand(root).AddChild("Spider");
    spider.SetLocalScale(kSpiderSize);
    AddShadow(spider, 36);
    auto& animator = spider.Add<Animator>(FacingItsWay(spider));
    SceneObject& body = AddToy(spider, "GiantSpiderBody", [] { return SpiderBody(2); });
    // Two bobs for each leg cycle, one for the step of either set of legs.
    animator.AddPose([&body](const Animator& clock) {
        body.SetLocalPosition({0, (kSpiderLift + 1.5f * Swing(clock.Age(), 2 * kSpiderStepHz)) * kUnit, 0});
    });
    for (const int set : {0, 1}) {
        SceneObject& legs = AddToy(spider, "SpiderLegs" + std::to_string(set),
                                   [=] { return SpiderLegs(set).Scaled(1, kSpiderLegLength, 1); });
        animator.AddPose([&legs, set](const Animator& clock) {
            const float phase = 2 * kPi * kSpiderStepHz * clock.Age() + kPi * static_cast<float>(set);
            // At phase 0 the set is 5 up and swinging towards -z, the front; at a quarter turn it
            // lands at -6, then slides back along the ground to 6. Half a turn between the sets
            // keeps one down while the other is raised.
            legs.SetLocalPosition(Vec3{0, 5 * std::max(0.f, std::cos(phase)), -6 * std::sin(phase)} * kUnit);
        });
    }
}

void BuildTornadoModel(SceneObject& root) {
    SceneObject& stand = AddStand(root);
    AddShadow(stand, 45);
    AddFunnel(stand, {1.4f, 2, 1.4f});
    AddFunnel(stand, {0.9f, 1.8f, 0.9f});
}

void BuildWhirlModel(SceneObject& tiltBase) {
    // No stand is added here, because `tiltBase` already has y up.
    AddFunnel(tiltBase, {1.2f, 0.95f, 1.2f});
    AddFunnel(tiltBase, {0.75f, 0.85f, 0.75f});
}
