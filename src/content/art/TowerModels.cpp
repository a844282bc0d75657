/*
 * Assembles a tower from a stand, a base and a head or saucers, and returns pointers to the pieces
 * that the game moves. Motion comes from poses added to the stand's animator: they turn its
 * triggers, flags and age into the place and size of the toys. The poses move a child below the
 * head, which leaves the head's own turn free for aiming.
 */
#include "content/art/TowerModels.h"

#include "content/art/Effects.h"
#include "content/art/ModelKit.h"
#include "content/art/toys/PowerTowerShapes.h"
#include "content/art/toys/TowerShapes.h"
#include "engine/animation/Curve.h"

using namespace toys;

namespace {

constexpr float kMuzzleReach = 48;
constexpr float kRecoilDistance = 13;
constexpr float kRecoilSeconds = 0.26f;
constexpr float kRecoilAttack = 0.15f;  // the part of the recoil in which it is thrown back
constexpr float kAppearSeconds = 0.3f;
constexpr float kRestingAim = 215;  // degrees; a barrel reads best from a little to the side
constexpr Vec3 kFuseTip{12, 84, 25};

/// Rises quickly to 1 after a shot, and settles back to 0.
float RecoilOf(const Animator& animator) {
    const float progress = animator.Since("Fire") / kRecoilSeconds;
    // The throw back takes 0.15 * 0.26 = 0.039 seconds, and the rest of the time goes to settling.
    // At a progress of 0.075 the recoil is 0.5.
    return progress < kRecoilAttack ? progress / kRecoilAttack : 1 - EaseInOut(InverseLerp(kRecoilAttack, 1, progress));
}

// Decides both the resting angle and the kick: towers that fail this test face straight ahead and
// are not pushed back by a shot.
bool Aims(TowerType type) {
    return HasLevels(type) && type != TowerType::PiggyBank && type != TowerType::PotOGold &&
           type != TowerType::Shuriken;
}

SceneObject& AddHiddenEffect(SceneObject& stand, const char* name, Effect effect, Vec3 place) {
    SceneObject& object = stand.AddChild(name);
    object.SetLocalPosition(place * kUnit);
    object.SetLocalEuler({90, 0, 0});
    BuildEffect(object, effect);
    object.SetActive(false);
    return object;
}

/// The head fires along +z and a toy faces -z, so the toy hangs in it turned round.
void AddHead(TowerParts& parts, SceneObject& stand, TowerType type, int level) {
    const std::string name = NameOf(type) + std::to_string(level);
    parts.head = &stand.AddChild("Head");
    // With 180 here and the toy's own 180 below, a tower that does not aim ends up facing as it
    // was modelled.
    parts.head->SetLocalEuler({0, Aims(type) ? kRestingAim : 180, 0});
    parts.muzzle = &parts.head->AddChild("Muzzle");
    parts.muzzle->SetLocalPosition(Vec3{0, kBarrelHeight, kMuzzleReach} * kUnit);

    SceneObject& toy = AddToy(*parts.head, name, [=] { return SeenFromAbove(TowerTopOf(type, level).head); });
    toy.SetLocalEuler({0, 180, 0});
    if (type == TowerType::Boomerang || type == TowerType::Crossbow || type == TowerType::PunchingGlove) {
        // A child of the toy, so it shares the recoil and the growth, yet a separate object that
        // can be hidden by itself.
        parts.loadedShot = &AddToy(toy, name + "Shot", [=] { return TowerTopOf(type, level).loadedShot; });
    }

    const float kick = Aims(type) ? kRecoilDistance * kUnit : 0;
    // The capture refers to the toy's object, not to a local variable, so the pose outlasts this
    // function but needs the toy to stay alive.
    parts.animator->AddPose([&toy, kick](const Animator& animator) {
        const float shiver = animator.GetBool("isFiring") ? 0.25f + 0.12f * Swing(animator.Age(), 11) : 0;
        const float recoil = RecoilOf(animator) + shiver;
        // Grows from 0.4 to full size in the first 0.3 seconds, passing it slightly before it
        // settles.
        const float size = 0.4f + 0.6f * EaseOutBack(animator.Age() / kAppearSeconds);
        // Shots leave along the head's +z, so the kick goes towards -z.
        toy.SetLocalPosition({0, 0, -kick * recoil});
        // At a recoil of 1 an aiming tower is scaled by 1.14, 0.92 and 0.86: shorter along the
        // barrel and wider across. One without a kick swells along z as well, to 1.14.
        toy.SetLocalScale(size *
                          Vec3{1 + 0.14f * recoil, 1 - 0.08f * recoil, 1 + (kick > 0 ? -0.14f : 0.14f) * recoil});
    });
}

// Sets neither a muzzle nor a loaded shot, so both stay null for this tower. The green saucer and
// pad start visible, the red ones hidden.
void AddUfoParts(TowerParts& parts, SceneObject& stand) {
    parts.head = &stand.AddChild("Head");
    SceneObject& hover = parts.head->AddChild("Hover");
    parts.redSaucer = &AddToy(hover, "RedSaucer", [] { return Saucer(kCherry).Tinted(Rgb(0xc8b4bc)); });
    parts.greenSaucer = &AddToy(hover, "GreenSaucer", [] { return Saucer(kLime); });
    parts.redBase = &AddToy(stand, "RedPad", [] { return LandingPad(kCherry); });
    parts.greenBase = &AddToy(stand, "GreenPad", [] { return LandingPad(kLime); });
    parts.chargeIndicator = &AddToy(stand, "PadBeacon", PadBeacon);
    parts.redSaucer->SetActive(false);
    parts.redBase->SetActive(false);
    parts.animator->AddPose([&hover](const Animator& animator) {
        const float charged = animator.Blend("isFullyCharged", 0.5f);
        // Without charge the saucer keeps a steady height; the lift and the bobbing both grow with
        // the blend.
        hover.SetLocalPosition({0, (kSaucerHeight + charged * (9 + 5 * Swing(animator.Age(), 0.7f))) * kUnit, 0});
        hover.SetLocalEuler({0, animator.Age() * 50, 0});
    });
}

void AddFanParts(TowerParts& parts, SceneObject& stand) {
    // The axle holds the tilt, so the piece on it can be turned about its own z axis without
    // losing it. Blades and needle get an axle each.
    const auto addOnAxle = [&](const char* name, const ShapeMaker& make, Vec3 place) {
        SceneObject& axle = stand.AddChild("Axle");
        axle.SetLocalPosition(place * kUnit);
        axle.SetLocalEuler({kFanTilt, 0, 0});
        return &AddToy(axle, name, make);
    };
    parts.fan = addOnAxle("FanBlades", FanBlades, kFanHub);
    parts.chargeIndicator = addOnAxle("FanNeedle", FanNeedle, kFanDial);
}

}  // namespace

TowerParts BuildTowerModel(SceneObject& root, TowerType type, int level) {
    // Towers without levels share base 0, whatever level is passed.
    const int baseLevel = HasLevels(type) ? level : 0;
    SceneObject& stand = AddStand(root);
    AddShadow(stand, 47);
    WithoutOutline(AddToy(stand, "TowerBase" + std::to_string(baseLevel), [=] { return TowerBase(baseLevel); }));

    TowerParts parts;
    // Must be set before the head or the saucers are added, because they add their poses through
    // it.
    parts.animator = &stand.Add<Animator>();
    if (type == TowerType::UFO) {
        AddUfoParts(parts, stand);
    } else {
        AddHead(parts, stand, type, level);
    }
    if (type == TowerType::Whirlwind) AddFanParts(parts, stand);
    if (type == TowerType::HeartBomb)
        parts.fuseFlame = &AddHiddenEffect(stand, "FuseFlame", Effect::FuseSpark, kFuseTip);
    if (!HasLevels(type) && type != TowerType::Battery) {
        parts.readyMarker = &AddHiddenEffect(stand, "ReadyMarker", Effect::ReadySparkle, Vec3{0});
    }
    return parts;
}

SceneObject& BuildRangeCircle(SceneObject& root) {
    constexpr int kPixels = 512;
    // In units of the radius. The picture is 2 units wide, so a pixel is 2/512 and this softens an
    // edge over one and a half pixels.
    constexpr float kEdge = 3.f / kPixels;
    const auto paint = [](Vec2 point) {
        const float radius = glm::length(point);
        // The sixth power keeps the middle faint: the alpha is 0.16 there, still below 0.17 at
        // half the radius, and 0.42 at the rim.
        const Color fill = Rgb(0x8fe3ff).WithAlpha(0.16f + 0.26f * std::pow(radius, 6.f));
        const Color inside = Lerp(fill, kWhite, InverseLerp(0.965f - kEdge, 0.965f, radius));
        // Leaves a white ring between 0.965 and 0.988, with blue outside it.
        const Color edged = Lerp(inside, Rgb(0x1f6fc0), InverseLerp(0.988f - kEdge, 0.988f, radius));
        return edged.WithAlpha(edged.a * InverseLerp(1, 1 - kEdge, radius));
    };
    SceneObject& circle = root.AddChild("RangeCircle");
    // Towards the sky, to lie above the ground.
    circle.SetLocalPosition({0, 0, -2 * kDecalHeight});
    auto& picture = circle.Add<SpriteRenderer>();
    picture.sprite = FormulaSprite("RangeCircle", kPixels, paint);
    picture.size = {2, 2};
    return circle;
}
