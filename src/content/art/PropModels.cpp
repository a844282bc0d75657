/*
 * Assembles the cookie jar, the doors, the presents and other props, and the marker for the
 * towers' target. Shapes are modelled with y up, so they are either made `Standing` or hung under
 * a stand that turns them to the sky. Parts that move by themselves are separate objects, and the
 * jar and door hand back pointers to them.
 */
#include "content/art/PropModels.h"

#include "content/art/ModelKit.h"
#include "content/art/toys/PropShapes.h"

using namespace toys;

namespace {

constexpr float kJarSize = 1.04f;
constexpr float kSmallTargetRadius = 0.125f;

Shape TargetRing() {
    // The layers rise by 0.4 each, so that they don't flicker through one another. The red band
    // leaves a white rim of 2.5 on both sides, and each pointer has its tip at 44, the inner edge,
    // and so points at the middle.
    const Shape ring = FlatRing(44, 56, 20).Painted(kSnow) + FlatRing(46.5f, 53.5f, 20).Painted(kCherry).At(0, 0.4f, 0);
    const Shape pointer = Flat(Polygon({{-10, 66}, {0, 44}, {10, 66}})).Painted(kCherry).At(0, 0.8f, 0);
    return (ring + pointer.Around(4)).Glowing();
}

/// Only what is in it has an outline, so that it stands out from the box.
void AddPresent(SceneObject& root, DoodadType type) {
    SceneObject& box = WithoutOutline(AddToy(root, NameOf(type), [=] { return PresentOf(type)->box.Standing(); }));
    // The contents hang under the box and move with it.
    AddToy(box, NameOf(type) + "Contents", [=] { return PresentOf(type)->contents.Standing(); });
    AddShadow(box, 42);
}

}  // namespace

JarParts BuildCookieJarModel(SceneObject& root) {
    JarParts parts;
    parts.bounceRoot = &root.AddChild("BounceRoot");
    // The turn and the size sit on the stand, which leaves `bounceRoot` unturned for whoever moves
    // it.
    SceneObject& stand = AddStand(*parts.bounceRoot);
    stand.SetLocalScale(kJarSize);
    AddShadow(stand, 50);
    AddToy(stand, "JarFittings", JarFittings);
    AddToy(stand, "JarGlass", JarGlass).Get<MeshRenderer>().blend = Blend::Transparent;
    for (const CookiePlace& place : JarCookiePlaces()) {
        // The cookies share one mesh, and the list keeps the order of `JarCookiePlaces`.
        parts.cookies.push_back(&AddToy(stand, "JarCookie", JarCookie, place.position));
        parts.cookies.back()->SetLocalEuler(place.angles);
    }
    return parts;
}

DoorParts BuildDoorModel(SceneObject& root, DoodadType type) {
    DoorParts parts;
    parts.whole = &root.AddChild("Door");
    AddShadow(*parts.whole, 42);
    AddToy(*parts.whole, NameOf(type) + "Frame", [=] { return DoorFrame(type).Standing(); });
    parts.leaf = &AddToy(*parts.whole, NameOf(type) + "Leaf", [=] { return DoorLeaf(type).Standing(); });
    return parts;
}

void BuildPropModel(SceneObject& root, DoodadType type) {
    // Presents are known by the prefix of their type's name, so a new kind needs that prefix to
    // get its box and contents.
    if (NameOf(type).starts_with("ePresent_")) return AddPresent(root, type);
    SceneObject& prop = AddToy(root, NameOf(type), [=] { return PropShape(type).Standing(); });
    if (type == DoodadType::ePlate_S_Flat || type == DoodadType::ePlate_L_Flat) WithoutOutline(prop);
    AddShadow(prop, type == DoodadType::ePlate_L_Flat ? 86 : 42);
}

void BuildTargetMarker(SceneObject& root, float radius) {
    const float size = radius / kSmallTargetRadius;
    SceneObject& stand = AddStand(root);
    // `AddToy` multiplies the place by `kUnit`, so the height in board units is divided by it
    // first.
    SceneObject& ring = WithoutOutline(AddToy(stand, "TargetRing", TargetRing, {0, kDecalHeight / kUnit, 0}));
    // The height is not scaled, which keeps the layers close to the ground at any radius.
    ring.SetLocalScale({size, 1, size});
    AddSpin(ring, 70);
    SceneObject& arrow = AddToy(stand, "TargetArrow", TargetArrow);
    arrow.Add<Animator>([&arrow, size](const Animator& animator) {
        // The absolute value makes two bounces of each swing, 2.2 a second. With a radius of 0.25
        // `size` is 2, so the arrow moves between 165 and 181 toy units up.
        const float bounce = 16 * std::abs(Swing(animator.Age(), 1.1f));
        arrow.SetLocalPosition(Vec3{0, 75 + 45 * size + bounce, 0.6f * bounce} * kUnit);
    });
}
