/*
 * Builds what towers fire: flying shots, each in a plain and a powered look, and a beam with
 * glowing ends. Both looks of a shot are made at once under one tilting base, and the caller
 * switches between them by their active flags. The beam's pieces start inactive, and its core
 * copies the beam's line, so the caller sets the points on the beam alone.
 */
#include "content/art/ProjectileModels.h"

#include "content/art/Effects.h"
#include "content/art/ModelKit.h"
#include "content/art/TowerModels.h"
#include "content/art/toys/ShotShapes.h"
#include "engine/render/TrailRenderer.h"

using namespace toys;

namespace {

constexpr Color kBeamColor = Rgb(0xffd83a);

SceneObject& AddLook(SceneObject& tiltBase, TowerType type, int level, bool isPowered) {
    const ShotLook look = ShotLookOf(type);
    // Shots that look the same at each level use level 1 in the mesh name, and so share one mesh.
    const int shapeLevel = look.changesWithLevel ? level : 1;
    // A powered shot of level 2 is 1.24 * 1.2 = 1.488 times the modelled size.
    const float size = (1 + 0.12f * static_cast<float>(level)) * (isPowered ? 1.2f : 1);

    SceneObject& holder = tiltBase.AddChild(isPowered ? "Powered" : "Plain");
    // The right-hand turn applies first and takes the model's y to -z, the sky. The second then
    // takes the model's -z to +x, the way the shot flies.
    holder.SetLocalRotation(Euler({0, 0, 90}) * Euler({-90, 0, 0}));
    holder.SetLocalScale(size);
    SceneObject& shot =
        AddToy(holder, "Flying" + NameOf(type) + std::to_string(shapeLevel), [&] { return look.shape(shapeLevel); });
    if (look.spin != 0) AddSpin(shot, look.spin);

    const Color trailColor = isPowered ? kSpark : look.trail;
    auto& trail = holder.Add<TrailRenderer>();
    trail.length = isPowered ? 0.24f : 0.17f;
    trail.style = {.startWidth = 0.045f * size,
                   .endWidth = 0.008f,
                   .startColor = trailColor.WithAlpha(0.75f),
                   .endColor = trailColor.WithAlpha(0),
                   .sprite = GetStockSprite(StockSprite::Streak)};
    if (isPowered) {
        shot.Get<MeshRenderer>().flash = Lighter(kSpark, 0.5f).WithAlpha(0.8f);
        AddGlow(holder, kSpark.WithAlpha(0.7f), 0.18f);
        // Hidden last, so that a new shot shows its plain look until the caller swaps them.
        holder.SetActive(false);
    }
    return holder;
}

/// The beam's white heart, which follows the line that the tower aims.
void AddBeamCore(LineRenderer& beam, float width) {
    auto& core = beam.Object().AddChild("Core").Add<LineRenderer>();
    core.style = {
        .startWidth = width * 0.5f, .endWidth = width * 0.35f, .sprite = beam.style.sprite, .sortingOrder = 1};
    // Points and space are copied again at each update, because the aim may move. The two widths
    // swing in opposition: the start runs between 0.88 and 1.12 of `width` while the end runs
    // between 1.45 and 1.15.
    core.Object().Add<Animator>([&beam, &core, width](const Animator& animator) {
        core.points = beam.points;
        core.useWorldSpace = beam.useWorldSpace;
        beam.style.startWidth = width * (1 + 0.12f * Swing(animator.Age(), 9));
        beam.style.endWidth = width * (1.3f - 0.15f * Swing(animator.Age(), 9));
    });
}

}  // namespace

ProjectileParts BuildProjectileModel(SceneObject& root, TowerType type, int level) {
    ProjectileParts parts;
    parts.tiltBase = &root.AddChild("TiltBase");
    // The sky is towards -z, so a negative z lifts the shot off the ground.
    parts.tiltBase->SetLocalPosition({0, 0, -kShotHeight});
    AddShadow(*parts.tiltBase, 11);
    parts.plain = &AddLook(*parts.tiltBase, type, level, false);
    parts.powered = &AddLook(*parts.tiltBase, type, level, true);
    return parts;
}

BeamParts BuildBeam(SceneObject& root, int level) {
    const BeamParts parts{&root.AddChild("Beam"), &root.AddChild("BeamStart"), &root.AddChild("BeamEnd")};
    auto& beam = parts.beam->Add<LineRenderer>();
    beam.style = {.startColor = kBeamColor,
                  .endColor = kBeamColor.WithAlpha(0.8f),
                  .sprite = GetStockSprite(StockSprite::Streak)};
    // The style must be set before this call, since the core takes over its sprite. The beam's
    // widths are left to the core's animation; at level 1 they swing about a base of 0.073.
    AddBeamCore(beam, 0.055f + 0.018f * static_cast<float>(level));
    AddGlow(*parts.start, Lighter(kBeamColor, 0.6f), 0.17f);
    AddGlow(*parts.end, Lighter(kBeamColor, 0.6f), 0.2f);
    BuildEffect(*parts.end, Effect::BeamSparks);
    for (SceneObject* piece : {parts.beam, parts.start, parts.end}) piece->SetActive(false);
    return parts;
}
