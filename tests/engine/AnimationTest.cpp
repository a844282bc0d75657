/*
 * Steps the engine and samples a curve to check that tweens give back the transform they disturb,
 * that clocks run on smoothly when their rate changes, and that a looping curve keeps to its keys.
 */
#include "EngineTest.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Curve.h"
#include "engine/animation/Tween.h"

namespace {

using Animation = EngineTest;

TEST_F(Animation, TweensLeaveNothingBehindHoweverTheyEnd) {
    SceneObject& object = NewObject();
    const auto atRest = [&] {
        return glm::distance(object.LocalScale(), Vec3{1}) + glm::length(object.LocalPosition()) < 1e-4f;
    };
    const auto start = [&] {
        PunchScale(object, {Vec3{1}, 1, 0, "punch"});
        ShakePosition(object, {{1, 1, 0}, 0.5f});
        Step(3);
        EXPECT_FALSE(atRest());
    };
    start();
    // Starts while the first pair is still running, so a displaced transform must not be taken for
    // the resting one.
    start();
    Step(40);
    EXPECT_TRUE(atRest());
    start();
    object.SetActive(false);
    EXPECT_TRUE(atRest());
}

TEST_F(Animation, AnAnimatorsClockChangesSpeedWithoutAJump) {
    auto& animator = NewObject().Add<Animator>();
    Step(30);
    animator.SetFloat("speed", 2);
    animator.SetTrigger("fire");
    Step(15);
    // 30 frames at speed 1 give 1, and 15 at speed 2 add another 1.
    EXPECT_NEAR(animator.Clock("speed"), 2, 1e-4f);
    EXPECT_NEAR(animator.Since("fire"), 0.5f, 1e-4f);
}

TEST(Curve, PassesThroughItsKeysWithoutOvershootAndLoops) {
    const Curve hop({{0, 0}, {0.2f, 0.9f}, {0.5f, 1}, {1, 0}}, Curve::Wrap::Loop);
    EXPECT_NEAR(hop.Evaluate(0.2f), 0.9f, 1e-5f);
    // 2.5 wraps to 0.5.
    EXPECT_NEAR(hop.Evaluate(2.5f), 1, 1e-5f);
    for (int i = 0; i <= 100; ++i) EXPECT_LE(hop.Evaluate(static_cast<float>(i) / 100), 1.00001f);
}

}  // namespace
