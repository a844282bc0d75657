/*
 * Checks trigger contacts and spatial queries on a handful of colliders. The tests place targets,
 * move or step a tiny trigger, and compare what ContactLog wrote down, in order, with what lay on
 * the way.
 */
#include "EngineTest.h"
#include "engine/physics/Physics.h"

using testing::ElementsAre;

namespace {

constexpr int kTargetLayer = 8;

class ContactLog final : public Component {
public:
    std::vector<std::string> contacts;
    bool hidesOnContact = false;

private:
    void OnCreate() override {
        Listen(kTriggerContact, [this](const Contact& contact) {
            contacts.push_back(contact.other.Object().Name() + (contact.entered ? " enter" : " stay"));
            // Switches the object off in the middle of its own contact report, so contacts further
            // along the same path must not follow.
            if (hidesOnContact) Object().SetActive(false);
        });
    }
};

class Colliders : public EngineTest {
protected:
    static Collider& Target(std::string_view name, Vec3 position, int layer = kTargetLayer) {
        SceneObject& object = NewObject(name);
        object.SetLayer(layer);
        object.SetLocalPosition(position);
        return object.Add<Collider>().AsSphere(0.1f);
    }
    static ContactLog& Shot() {
        SceneObject& object = NewObject("shot");
        object.Add<Collider>().AsSphere(0.01f).TriggerOn(MaskOf(kTargetLayer));
        return object.Add<ContactLog>();
    }
};

TEST_F(Colliders, AFastTriggerTouchesAllThatLiesOnItsWayInOrder) {
    // Created before the nearer target, so the expected order can only come from the path. The
    // target beside the path is 0.2 away, more than the two radii of 0.1 and 0.01 together.
    Target("far", {6, 0, 0}).AsBox(Vec3{0.1f});
    Target("near", {3, 0, 0});
    Target("beside", {4, 0.2f, 0});
    Target("other layer", {5, 0, 0}, 9);
    ContactLog& piercing = Shot();
    ContactLog& spent = Shot();
    spent.hidesOnContact = true;
    // Lets both shots be seen at the origin first, which gives the flight to x = 10 its start.
    Step();
    piercing.Object().SetLocalPosition({10, 0, 0});
    spent.Object().SetLocalPosition({10, 0, 0});
    Step();
    EXPECT_THAT(piercing.contacts, ElementsAre("near enter", "far enter"));
    EXPECT_THAT(spent.contacts, ElementsAre("near enter"));

    // Handed out again elsewhere, it has not flown the way between.
    spent.Object().SetActive(true);
    spent.Object().SetLocalPosition({0, 0, 0});
    Step();
    EXPECT_EQ(spent.contacts.size(), 1u);
}

TEST_F(Colliders, AContactIsReportedOnEnteringAndWhileStaying) {
    // The log sits on the target, although only the shot is set up as a trigger: the touched side
    // is told as well.
    const ContactLog& target = Target("target", {0, 0, 0}).Object().Add<ContactLog>();
    Shot();
    Step(2);
    EXPECT_THAT(target.contacts, ElementsAre("shot enter", "shot stay"));
}

TEST_F(Colliders, QueriesRespectLayersScaleAndRotation) {
    Target("other layer", {0, 0, 1}, 9);
    Target("behind", {0, 0, 9});
    Collider& plank = Target("plank", {0, 1, 5}).AsBox({1, 0.1f, 0.2f});
    // The turn stands the plank's long side upright. Scaled to 3, it spans y from -0.5 to 2.5 and
    // so crosses the ray at y = 0, and its front lies at 5 - 0.6 / 2 = 4.7.
    plank.Object().SetLocalEuler({0, 0, 90});
    plank.Object().SetLocalScale(3);

    const auto hit = Physics::Raycast({{0, 0, 0}, {0, 0, 1}}, MaskOf(kTargetLayer));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &plank);
    EXPECT_NEAR(hit->distance, 4.7f, 1e-4f);
    EXPECT_THAT(Physics::OverlapSphere({0, 0, 3}, 2, MaskOf(kTargetLayer)), ElementsAre(&plank));
    EXPECT_FALSE(Physics::Raycast({{1, 1, 0}, {0, 0, 1}}, kAllLayers));
}

}  // namespace
