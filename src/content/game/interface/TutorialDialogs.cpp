/*
 * Builds the tutorial dialogs, each with a small model board on which a hand acts out one move.
 * AddLesson() makes just a hidden dialog that keeps a builder; later the builder fills a child
 * object with the panel, the mock board, the models, the spots for the hand and, on top, the hand
 * itself. Three lessons share BuildMenuLesson() and differ only in their MenuLesson data, while
 * the one about targets has a builder of its own. The demonstration components receive all these
 * objects through their fields.
 */
#include "content/game/interface/TutorialDialogs.h"

#include "board/TileMap.h"
#include "content/art/ObstacleArt.h"
#include "content/art/ProjectileModels.h"
#include "content/art/PropModels.h"
#include "content/art/RozedModels.h"
#include "content/art/TowerModels.h"
#include "content/board/EffectTemplates.h"
#include "content/game/interface/DialogParts.h"
#include "content/game/interface/TileMenus.h"
#include "content/sounds/Sounds.h"
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/shapes/Shapes.h"
#include "ui/dialogs/SmallDialogs.h"
#include "ui/tutorials/Zi2TutorialDialog_BuildTower.h"
#include "ui/tutorials/Zi2TutorialDialog_DestroyObstacle.h"

namespace {

constexpr Vec2 kPictureSize{540, 400};
// The stage shows this much of the board over the 400 units of the picture's height, so one board
// unit is about 526 units on the canvas.
constexpr float kStageHeight = 0.76f;  // board units
constexpr Vec3 kStageCentre{0, 0, -0.03f};
constexpr Vec2 kHandAtRest{205, 10};
constexpr Vec2 kMenuOverTile{0, 135};

struct Turf {
    const char* name;
    Color light, dark, cliff;
};
constexpr Turf kMeadow{"Meadow", Rgb(0x8fd14f), Rgb(0x80c244), Rgb(0xa9744a)};
constexpr Turf kGarden{"Garden", Rgb(0xf7bcd0), Rgb(0xefa9c2), Rgb(0x8a4b3c)};

/// Three by three tiles on a slab of earth.
Shape MockIsland(const Turf& turf) {
    Shape island =
        Box({3 * kGameTileWH - 0.02f, 3 * kGameTileWH - 0.02f, 0.13f}, 0.02f).Painted(turf.cliff).At(0, 0, 0.085f);
    // Index 0 is tile (-1, -1), 4 is (0, 0) and 8 is (1, 1). Three is odd, so odd and even indices
    // alone give a chequered pattern. The tiles reach from z 0 to 0.04, which puts the ground's
    // surface at 0, with negative z upwards.
    for (int i = 0; i < 9; ++i) {
        const Vec3 centre = Vec3{i % 3 - 1, i / 3 - 1, 0} * kGameTileWH + Vec3{0, 0, 0.02f};
        island += Box({kGameTileWH, kGameTileWH, 0.04f}, 0.008f).Painted(i % 2 ? turf.dark : turf.light).At(centre);
    }
    return island;
}

/// What every tutorial dialog has: a mock board with a hand over it, a sentence, and a button.
struct MockBoard {
    SceneObject& picture;
    ModelStage& stage;
    SceneObject& okButton;

    SceneObject& Put(std::string_view name, Vec3 position) const {
        SceneObject& object = stage.Object().AddChild(name);
        object.SetLocalPosition(position);
        return object;
    }

    /// A place for the hand.
    RectTransform& Spot(Vec2 offset) const { return *Area(picture, "Spot", Vec2{0}).At(Anchor::Center, offset); }
    RectTransform& SpotOver(Vec3 position) const {
        // Turns the offset from the stage's centre into the axes of the view, drops the depth and
        // scales the rest to the canvas: 0.1 board units across the view become about 53. The
        // stage's rotation, centre and height must be final by then, because the spot does not
        // follow later changes.
        return Spot(Vec2{stage.rotation * (position - stage.centre)} * (kPictureSize.y / stage.height));
    }

    /// Last, so that it lies over everything.
    void AddHand(TutorialDemonstration& demonstration) const {
        demonstration.m_tutorialHandAwayLocation = Spot(kHandAtRest);
        demonstration.m_tutorialHand = PointingHand(picture).rect();
    }
};

MockBoard AddMockBoard(SceneObject& root, std::string_view title, std::string_view text, const Turf& turf) {
    SceneObject& panel = WoodPanel(root, title, {.ribbon = Secondary});
    const auto picture = Area(panel, "Demonstration", kPictureSize);
    Backing(picture, Surface::Rounded, Rgb(0xa8dcfa));
    const auto stage = ModelPicture(picture, "MockBoard", kPictureSize);
    stage->height = kStageHeight;
    stage->centre = kStageCentre;
    // The turf's name is part of the mesh's name, so that meadow and garden do not share one mesh.
    AddModel(stage->Object(), "Island",
             SharedMesh(fmt::format("MockIsland/{}", turf.name), [&turf] { return MockIsland(turf); }));

    Paragraph(panel, text, TextStyle::Body, kPictureSize.x);
    RectTransform& frame = FrameOf(panel).rect();
    frame.anchoredPosition = Vec2{frame.anchoredPosition->x, kButtonSize / 2};
    // GenericDialog sits on the parent because root is the child that BuiltWhenShown adds. It is
    // looked up now, while the panel is built, so this works only beneath a dialog made by
    // AddLesson().
    const auto ok =
        TextButton(
            ButtonsBelow(panel),
            {"OK", Primary, [&dialog = root.Parent()->Get<GenericDialog>()] { dialog.Hide(); }, {}, "TutorialOk"})
            .Size(280, 0);
    return {picture, *stage, ok};
}

struct MenuLesson {
    std::string_view title;
    std::string_view text;
    const Turf& turf;
    const char* buttonIcon;
    Tone buttonTone;
    TowerType tower;
    int levelBefore;  // 0 for no tower
    int levelAfter;
    Effect poof = Effect::WhitePoof;
};

SceneObject* AddTower(const MockBoard& board, TowerType type, int level) {
    // Level 0 leaves the field null, as for the old tower in the building lesson and the new one
    // in the heart bomb lesson.
    if (level == 0) return nullptr;
    SceneObject& tower = board.Put("Tower", Vec3{0});
    const TowerParts parts = BuildTowerModel(tower, type, level);
    if (type == TowerType::Blaster) parts.head->SetLocalEuler({0, 120, 0});
    return &tower;
}

void BuildMenuLesson(SceneObject& root, const MenuLesson& lesson) {
    const MockBoard board = AddMockBoard(root, lesson.title, lesson.text, lesson.turf);
    auto& demonstration = root.Add<Zi2TutorialDialog_BuildTower>();
    demonstration.m_okButton = board.okButton;
    demonstration.m_tutorialHandMoveDurationA = 0.7f;
    demonstration.m_tutorialHandMoveDurationB = 0.5f;
    demonstration.m_tutorialHandMoveDurationC = 0.4f;

    demonstration.m_oldTower = AddTower(board, lesson.tower, lesson.levelBefore);
    demonstration.m_newTower = AddTower(board, lesson.tower, lesson.levelAfter);
    demonstration.m_poofAttachPoint = board.Put("Poofs", Vec3{0});
    demonstration.m_whitePoofPrefab = EffectTemplate(lesson.poof);

    // A ring of four sides is a square frame, and the turn by 45 degrees brings its sides in line
    // with the tiles. It lies 0.004 above the ground, since two surfaces in the same plane would
    // flicker.
    const auto highlight =
        SharedMesh("MockHighlight", [] { return FlatRing(0.145f, 0.172f, 4).Turned(0, 45, 0).Glowing().Standing(); });
    demonstration.m_tileSelectedEffect = AddModel(board.Put("Highlight", {0, 0, -0.004f}), "Frame", highlight).Object();
    demonstration.m_buildMenu =
        MockMenuButton(board.picture, lesson.buttonIcon, lesson.buttonTone).At(Anchor::Center, kMenuOverTile);
    demonstration.m_tutorialHandCubeLocation = board.SpotOver(Vec3{0});
    // The same offset as the mock button, so that the hand lands on it; the two must change
    // together.
    demonstration.m_tutorialHandBuildButtonLocation = board.Spot(kMenuOverTile);
    board.AddHand(demonstration);
}

Zi2TutorialDialog_DestroyObstacle::Laser AddLaser(const MockBoard& board, Vec3 tower, Vec3 target) {
    // Points the shot along the line to its target. From the tower at (-0.23, 0) to the rock at
    // (0.21, -0.26) the way is (0.44, -0.26), which turns the shot by about -31 degrees. Tower and
    // target must differ, since a way of no length has no direction.
    const Vec3 way = Normalized(target - tower);
    SceneObject& shot = board.Put("Laser", tower);
    shot.SetLocalEuler({0, 0, Degrees(std::atan2(way.y, way.x))});
    BuildProjectileModel(shot, TowerType::Blaster, 1);
    return {shot, board.Put("From", tower + way * kGameTileWH / 2.f), board.Put("To", target)};
}

void BuildTargetLesson(SceneObject& root) {
    constexpr Vec3 kTower{-0.23f, 0, 0};
    constexpr Vec3 kRozed{0.02f, 0.22f, 0};
    constexpr Vec3 kRock{0.21f, -0.26f, 0};

    const MockBoard board =
        AddMockBoard(root, "Pick a Target", "Tap an obstacle and your towers shoot it. Tap it again to stop.", kMeadow);
    auto& demonstration = root.Add<Zi2TutorialDialog_DestroyObstacle>();
    const TowerParts blaster = BuildTowerModel(board.Put("Blaster", kTower), TowerType::Blaster, 1);
    demonstration.m_blasterPivot = blaster.head;
    demonstration.m_blasterAnimator = blaster.animator;
    demonstration.m_muzzleFlashAttachPoint = blaster.muzzle;
    demonstration.m_muzzleFlashPrefab = EffectTemplate(Effect::MuzzleFlash);
    demonstration.m_impactPrefab = EffectTemplate(Effect::BlasterSplat);
    demonstration.m_fireSound = ClipOf(Sound::BlasterFire);
    demonstration.m_laserToRock = AddLaser(board, kTower, kRock);
    demonstration.m_laserToRozed = AddLaser(board, kTower, kRozed);

    SceneObject& rozed = board.Put("Rozed", kRozed);
    BuildRozedShadow(rozed, RozedType::eNormal1);
    SceneObject& turnBase = rozed.AddChild("TurnBase");
    // The right-hand rotation acts first: 115 degrees about the model's own upright axis, then -90
    // about x to stand it on the board. The shadow hangs on the parent and so is not turned.
    turnBase.SetLocalRotation(Euler({-90, 0, 0}) * Euler({0, 115, 0}));
    BuildRozedModel(turnBase, Zi2Tileset::eWorld1, RozedType::eNormal1);

    BuildObstacleModel(board.Put("Rock", kRock), Zi2Tileset::eWorld1, DoodadType::eS1);
    demonstration.m_obstacleTargetedEffect = board.Put("Marker", kRock);
    BuildTargetMarker(*demonstration.m_obstacleTargetedEffect, kGameTileWH / 2);
    demonstration.m_tutorialHandObstacleLocation = board.SpotOver(kRock + Vec3{0, 0, -0.05f});
    board.AddHand(demonstration);
}

/// Most levels show no tutorial, so its models are not made until it is shown.
class BuiltWhenShown final : public Component {
public:
    explicit BuiltWhenShown(Builder build) : m_build(std::move(build)) {}

private:
    // Runs once, when the component is created, so the dialog has to start hidden for the work to
    // wait.
    void OnCreate() override { Object().AddChild("Lesson", m_build); }

    Builder m_build;
};

SceneObject& AddLesson(SceneObject& parent, Builder build) {
    SceneObject& root = AddHiddenDialog(parent, "TutorialDialog");
    // Has to be there before the lesson is built, as its OK button looks for GenericDialog on this
    // object.
    root.Add<GenericDialog>();
    root.Add<BuiltWhenShown>(std::move(build));
    return root;
}

SceneObject& AddLesson(SceneObject& parent, const MenuLesson& lesson) {
    // Captured by copy, since the lesson is a temporary of the caller and is gone when the builder
    // runs.
    return AddLesson(parent, [lesson](SceneObject& root) { BuildMenuLesson(root, lesson); });
}

}  // namespace

void BuildTutorialDialogs(SceneObject& parent, GameCommonManager& gcm) {
    gcm.m_tutorial_howToBuild = AddLesson(parent, {"Build a Tower", "Tap an empty tile, then tap the tower you want.",
                                                   kMeadow, "UI/biBlaster", Neutral, TowerType::Blaster, 0, 1});
    gcm.m_tutorial_howToUpgrade =
        AddLesson(parent, {"Upgrade a Tower", "Tap a tower, then tap the arrow to make it stronger.", kMeadow,
                           "UI/biUpgrade", Secondary, TowerType::Blaster, 1, 2});
    // Goes from level 1 to 0, so no tower is left after the poof, which is the large pink one
    // instead of the default.
    gcm.m_tutorial_heartBomb =
        AddLesson(parent, {"Heart Bombs", "Tap a heart bomb, then light it to blast everything nearby.", kGarden,
                           "UI/biActivate", Secondary, TowerType::HeartBomb, 1, 0, Effect::LargePinkPoof});
    gcm.m_tutorial_howToTarget = AddLesson(parent, BuildTargetLesson);
}
