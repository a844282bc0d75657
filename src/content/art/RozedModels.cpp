/*
 * Builds a walking rozed from a body, two feet and a full set of hidden hats, and drives it with
 * one animation. The figure turns as a whole while body and feet move inside it, and the hats hang
 * on the body and so follow its sway. Position, rotation and scale are set afresh at each update,
 * so outside changes to them don't last.
 */
#include "content/art/RozedModels.h"

#include "content/art/ModelKit.h"
#include "content/art/toys/Costumes.h"
#include "content/art/toys/RozedShapes.h"

using namespace toys;

namespace {

constexpr float kBodyHeight = kRozedRadius + 1;
constexpr float kHeadroom = 92;
constexpr float kHop = 4;
constexpr float kStride = 9;
constexpr float kSway = 9;     // degrees
constexpr float kGlance = 42;  // degrees

struct Limbs {
    SceneObject* figure;
    SceneObject* body;
    SceneObject* feet[2];
};

/// A rozed that walks across the screen turns towards the player, since its face is what tells it apart.
void Glance(SceneObject& figure) {
    // `across` is 1 when walking to the right of the screen, which gives -48 degrees, and -1 to
    // the left, which gives -132. Straight up or down the screen leaves -90, the plain walking
    // direction.
    const float across = figure.Parent()->Right().x;
    figure.SetLocalEuler({0, -90 + kGlance * across, 0});
}

void Waddle(const Limbs& limbs, float steps) {
    // One sway from side to side and back takes two steps, while the hop comes once a step. At
    // step 0 the body is upright, highest and stretched to 1.04; at step 0.5 it leans fully, is
    // lowest and is squashed to 0.94.
    const float sway = std::sin(kPi * steps);
    const float hop = std::abs(std::cos(kPi * steps));
    limbs.body->SetLocalPosition(Vec3{0, kBodyHeight + kHop * hop, 0} * kUnit);
    limbs.body->SetLocalEuler({0, 0, kSway * sway});
    limbs.body->SetLocalScale({1.05f - 0.08f * hop, 0.94f + 0.1f * hop, 1});

    float side = 1;
    for (SceneObject* foot : limbs.feet) {
        // The cosine has opposite signs for the two feet, so at most one is off the ground.
        const float lift = std::max(0.f, side * std::cos(kPi * steps));
        foot->SetLocalPosition(Vec3{side * 15, 7 * lift, -5 - side * kStride * sway} * kUnit);
        side = -side;
    }
}

}  // namespace

RozedParts BuildRozedModel(SceneObject& turnBase, Zi2Tileset tileset, RozedType type) {
    const RozedLook look = RozedLookOf(type);
    Limbs limbs{};
    limbs.figure = &turnBase.AddChild("Figure");
    limbs.figure->SetLocalScale(look.Scale());
    limbs.body = &AddToy(*limbs.figure, NameOf(tileset) + NameOf(type), [=] { return RozedBody(tileset, type); });
    for (SceneObject*& foot : limbs.feet) {
        foot = &AddToy(*limbs.figure, "RozedFoot", RozedFoot);
        // All rozeds share one foot mesh, so the fur's colour comes in as a tint.
        foot->Get<MeshRenderer>().tint = Darker(look.fur, 0.35f);
    }

    RozedParts parts;
    parts.height = kHeadroom * look.Scale().y * kUnit;
    // `limbs` is copied into the animation, so its pointers must all be set by now.
    parts.animator = &limbs.figure->Add<Animator>([limbs, pace = look.stepsPerSecond](const Animator& animator) {
        Glance(*limbs.figure);
        Waddle(limbs, animator.Clock("GameSpeed") * pace);
    });
    // This needs the hat types to be consecutive; a hat's index in the list is its type less
    // `Hat_Party`.
    for (int hat = ToInt(HatType::Hat_Party); hat <= ToInt(HatType::Hat_Pimp); ++hat) {
        const auto make = [hat] { return OnHead(Hat(static_cast<HatType>(hat))); };
        parts.hats.push_back(&AddToy(*limbs.body, "Hat" + std::to_string(hat), make));
        parts.hats.back()->SetActive(false);
    }
    return parts;
}

void BuildRozedShadow(SceneObject& root, RozedType type) {
    // The shadow follows the width of the rozed, whereas `height` follows its y scale.
    AddShadow(root, kRozedRadius * RozedLookOf(type).Scale().x);
}
