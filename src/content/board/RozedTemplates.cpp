/*
 * Registers the roruze in every tileset, each as a full figure and as a flat one, along with their
 * tap target, marker, whirl and hook. BuildRozed copies the tuning into the Zi2Rozed first,
 * because AddFigure and GiveVoice read the type from there. BuildFlatRozed runs the same build and
 * then squashes the result, so a change to the full figure reaches both.
 */
#include "board/roruze/RozedTapTarget.h"
#include "board/roruze/Tornado.h"
#include "board/roruze/Zi2Rozed.h"
#include "content/art/GiantModels.h"
#include "content/art/PropModels.h"
#include "content/art/RozedModels.h"
#include "content/board/CombatTemplates.h"
#include "content/board/CombatTuning.h"
#include "content/board/EffectTemplates.h"
#include "content/sounds/Sounds.h"
#include "core/input/rud_instantbutton3.h"
#include "engine/physics/Collider.h"

namespace {

constexpr float kTurnRate = 540;  // degrees per second
constexpr float kTapRadius = 0.11f;
constexpr float kTapHeight = 0.08f;
constexpr float kMarkerRadius = 0.125f;
constexpr float kFlatThickness = 0.15f;

bool IsBoss(RozedType type) {
    // Relies on the order of the enum: eBossSlow and everything after it count as bosses, so an
    // ordinary type has to be declared before it.
    return ToInt(type) >= ToInt(RozedType::eBossSlow);
}

// Nests the figure as TiltBase, Platter, TurnBase, Model, so that tilting, whirling and heading
// can each turn a node of their own without overwriting the others.
void AddFigure(Zi2Rozed& rozed, Zi2Tileset tileset) {
    BuildRozedShadow(rozed.Object(), rozed.rozedType);
    rozed.myTiltBase = rozed.Object().AddChild("TiltBase");
    // The figure is built with +y up, while the board lies in x and y; this turn stands it on the
    // board.
    rozed.myTiltBase->SetLocalEuler({0, 90, -90});

    RozedPlatter& platter = rozed.platter;
    platter.m_UFOWhirlwindSpinPlatter = rozed.myTiltBase->AddChild("Platter");
    platter.m_UFOMaxHeight = 0.14f;
    platter.m_UFOUpSpeed = 0.4f;
    platter.m_UFODownSpeed = 0.7f;
    platter.m_UFOSpinSpeed = 600;

    // The turn base walks along its +z, and the model along its own +x.
    rozed.myTurnBase = platter.m_UFOWhirlwindSpinPlatter->AddChild("TurnBase");
    SceneObject& model = rozed.myTurnBase->AddChild("Model");
    model.SetLocalEuler({0, -90, 0});
    const RozedParts parts = BuildRozedModel(model, tileset, rozed.rozedType);
    rozed.myHats.assign(parts.hats.begin(), parts.hats.end());

    // Hangs from the platter, not the turn base, so it rises with the figure but does not swing
    // round with its heading. It lies on the platter's own axis, at the height of the model.
    rozed.healthBarAttachPoint = platter.m_UFOWhirlwindSpinPlatter->AddChild("Overhead");
    rozed.healthBarAttachPoint->SetLocalPosition({0, parts.height, 0});
}

void GiveVoice(Zi2Rozed& rozed) {
    // Bosses get no silly death sounds; that list keeps its default.
    if (IsBoss(rozed.rozedType)) {
        rozed.battleCry = ClipsOf({Sound::BossBattleCry});
        rozed.deathSounds = ClipsOf({Sound::BossDeath});
    } else {
        rozed.battleCry = ClipsOf({Sound::BattleCry1, Sound::BattleCry2, Sound::BattleCry3});
        rozed.deathSounds = ClipsOf({Sound::Death1, Sound::Death2, Sound::Death3});
        rozed.sillyDeathSounds = ClipsOf({Sound::SillyDeath1, Sound::SillyDeath2});
    }
}

void BuildRozed(SceneObject& root, Zi2Tileset tileset, const RozedTuning& tuning) {
    auto& rozed = root.Add<Zi2Rozed>();
    rozed.rozedType = tuning.type;
    rozed.hpMultiplier = tuning.hpMultiplier;
    rozed.speedMultiplier = tuning.speedMultiplier;
    rozed.cashMultiplier = tuning.cashMultiplier;
    rozed.bedPoints = tuning.bedPoints;
    rozed.explodeOnDeath = IsBoss(tuning.type);
    rozed.isMegaboss = tuning.type == RozedType::eMegaboss;
    rozed.movement.maxTurnRate = kTurnRate;
    rozed.slowEffectPrefab = EffectTemplate(Effect::Slowed);
    AddFigure(rozed, tileset);
    GiveVoice(rozed);

    root.SetTag("Rozed");
    root.SetLayer(kRozedLayer);
    root.Add<Collider>().AsSphere(tuning.radius);
}

/// The same figure, pressed to a cut-out.
void BuildFlatRozed(SceneObject& root, Zi2Tileset tileset, const RozedTuning& tuning) {
    BuildRozed(root, tileset, tuning);
    // The shadow and the collider belong to the root, outside the tilt base, so they keep their
    // full shape. The tilt base exists only once BuildRozed has run.
    root.Get<Zi2Rozed>().myTiltBase->SetLocalScale({kFlatThickness, 1, 1});
}

void BuildTapTarget(SceneObject& root) {
    root.SetLayer(kTapLayer);
    // The centre is raised, so the sphere reaches from -0.03 to 0.19 along y.
    root.Add<Collider>().AsSphere(kTapRadius, {0, kTapHeight, 0});
    root.Add<RozedTapTarget>();
    auto& button = root.Add<rud_instantbutton3>();
    button.targetObject = root;
    button.pressMessageName = &kOnTap;  // by the release it has walked on
    button.buttonPressedSound = ClipOf(Sound::TilePress);
}

}  // namespace

void RegisterRozedTemplates() {
    for (Zi2Tileset tileset : AllOf<Zi2Tileset>()) {
        for (const RozedTuning& tuning : kRozedTuning) {
            RegisterTemplate(Zi2Rozed::PrefabPath(tileset, tuning.type),
                             [tileset, &tuning](SceneObject& root) { BuildRozed(root, tileset, tuning); });
            // The added false selects the path of the flat figure; the two paths must differ for
            // both templates to be found.
            RegisterTemplate(Zi2Rozed::PrefabPath(tileset, tuning.type, false),
                             [tileset, &tuning](SceneObject& root) { BuildFlatRozed(root, tileset, tuning); });
        }
    }
    RegisterTemplate(kRozedTapTargetPath, BuildTapTarget);
    RegisterTemplate(kRozedMarkerPath, [](SceneObject& root) { BuildTargetMarker(root, kMarkerRadius); });
    RegisterTemplate(kRozedWhirlPath, BuildWhirlModel);
    RegisterTemplate(kRozedHookPath, [](SceneObject& root) { root.Add<RozedHook>(); });
}
