/*
 * Lays out the game's models, icons and effects on one sheet under a fixed camera, so that they
 * can be compared at a glance. A shelf hands out cells from left to right and top to bottom, and
 * the show functions take turns filling it, so their order decides where each exhibit stands. The
 * models are built without their game logic, which is why some parts are switched on or off by
 * hand.
 */
#include "content/developer/ModelGallery.h"

#include "content/art/Effects.h"
#include "content/art/GiantModels.h"
#include "content/art/Icons.h"
#include "content/art/ModelKit.h"
#include "content/art/ProjectileModels.h"
#include "content/art/PropModels.h"
#include "content/art/RozedModels.h"
#include "content/art/TowerModels.h"
#include "content/art/toys/PropShapes.h"
#include "content/art/toys/TowerShapes.h"
#include "content/developer/DeveloperKit.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/widgets/SpriteFiles.h"

namespace {

constexpr int kColumns = 22;
// Centres the sheet and sizes the view, but doesn't limit the shelf. Raise it when new exhibits
// need more rows.
constexpr int kRows = 13;
constexpr Vec2 kCell{0.32f, 0.37f};
constexpr float kCameraPitch = -32.713f;
constexpr float kCameraDistance = 10;
constexpr float kRozedLean = 30;  // degrees towards the camera, as on the board
constexpr float kReplaySeconds = 1.5f;
constexpr int kTopLevel = 3;

/// Hands out places in reading order.
class Shelf {
public:
    explicit Shelf(SceneObject& root) : m_root(root) {}

    SceneObject& Next(int cells = 1) {
        // An exhibit is never split across rows: with 21 cells used, one of 2 cells skips the last
        // column and starts at 22. `cells` must not exceed `kColumns`.
        if (m_next % kColumns + cells > kColumns) NewRow();
        const int row = m_next / kColumns;
        // The middle of the cells taken across, and a little below the middle of the row. The
        // first place of 2 cells gives (1, 0.7), which lands at x = (1 - 11) * 0.32 = -3.2 and y =
        // (6.5 - 0.7) * 0.37 = 2.146.
        const Vec2 cell{m_next % kColumns + cells / 2.f, row + 0.7f};
        m_next += cells;
        SceneObject& place = m_root.AddChild("Exhibit");
        place.SetLocalPosition({(cell.x - kColumns / 2.f) * kCell.x, (kRows / 2.f - cell.y) * kCell.y, 0});
        return place;
    }

    // Rounds up to a multiple of `kColumns`: 23 becomes 44, while 22 stays 22, so a row that has
    // just begun isn't skipped.
    void NewRow() { m_next = (m_next + kColumns - 1) / kColumns * kColumns; }

private:
    SceneObject& m_root;
    int m_next = 0;
};

/// Shows a burst again and again.
class Replay final : public Component {
    void OnStart() override { StartTask(Repeat()); }

    Task Repeat() {
        while (true) {
            co_await Seconds(kReplaySeconds);
            // Switching the effect off and on starts it afresh. It must be the first child and
            // exist before the first wait is over.
            Object().Child(0).SetActive(false);
            Object().Child(0).SetActive(true);
        }
    }
};

void AddStage(SceneObject& root) {
    SceneObject& eye = root.AddChild("Camera");
    eye.SetLocalEuler({kCameraPitch, 0, 0});
    // Backs away along its own line of sight, so the middle of the sheet stays in the middle of
    // the view whatever the pitch.
    eye.SetLocalPosition(-kCameraDistance * eye.Forward());
    auto& camera = eye.Add<Camera>();
    camera.orthographic = true;
    // Half the height of the view, about 2.21. Half the sheet is 2.405, which the pitch shortens
    // to about 2.02, so a small margin remains.
    camera.orthographicSize = kRows * kCell.y * 0.46f;
    camera.background = Camera::Background::Color;
    camera.backgroundColor = Rgb(0x8fc45f);

    root.Add<Environment>();
    SceneObject& sun = root.AddChild("Sun");
    sun.SetLocalRotation(LookRotation({0.45f, 0.4f, 0.8f}));
    sun.Add<Light>();
}

RozedParts ShowRozed(SceneObject& place, Zi2Tileset tileset, RozedType type, float heading) {
    BuildRozedShadow(place, type);
    SceneObject& turnBase = place.AddChild("TurnBase");
    // The right-hand turn applies first: the model turns about its own upright axis and is then
    // leaned. Swapped, the heading would change the direction of the lean.
    turnBase.SetLocalRotation(Euler({kRozedLean - 90, 0, 0}) * Euler({0, heading, 0}));
    return BuildRozedModel(turnBase, tileset, type);
}

void ShowRoruze(Shelf& shelf) {
    constexpr float kTowardsCamera = 90;
    for (const Zi2Tileset tileset : AllOf<Zi2Tileset>()) {
        for (const RozedType type : AllOf<RozedType>()) {
            if (type != RozedType::eNone) ShowRozed(shelf.Next(), tileset, type, kTowardsCamera);
        }
    }
    // Stops before `Hat_Pimp`, so that hat isn't shown. The number doubles as the index into the
    // model's hats.
    for (int hat = 0; hat < ToInt(HatType::Hat_Pimp); ++hat) {
        ShowRozed(shelf.Next(), Zi2Tileset::eWorld1, RozedType::eNormal1, kTowardsCamera).hats.at(hat)->SetActive(true);
    }
    for (const Zi2Tileset tileset : AllOf<Zi2Tileset>()) {
        // Gives headings of 180, 270 and 360 degrees in turn, so the row shows the model from
        // other sides than the ones above.
        ShowRozed(shelf.Next(), tileset, RozedType::eNormal2, 90.f * static_cast<float>(ToInt(tileset) % 3 + 2));
    }
    const auto showMarked = [&](const Builder& addMark) {
        SceneObject& place = shelf.Next();
        ShowRozed(place, Zi2Tileset::eWorld1, RozedType::eNormal3, 0);
        addMark(place.AddChild("Mark"));
    };
    showMarked([](SceneObject& mark) { BuildEffect(mark, Effect::Slowed); });
    showMarked([](SceneObject& mark) { BuildTargetMarker(mark, 0.125f); });
    showMarked([](SceneObject& mark) { BuildWhirlModel(AddStand(mark)); });
}

void ShowTowers(Shelf& shelf) {
    for (const TowerType type : AllOf<TowerType>()) {
        if (type == TowerType::None || type == TowerType::numTypes) continue;
        // A tower without levels is shown once, at level 1.
        for (int level = 1; level <= (toys::HasLevels(type) ? kTopLevel : 1); ++level) {
            const TowerParts parts = BuildTowerModel(shelf.Next(), type, level);
            // Other towers have no flame, hence the test. It is switched on here because no bomb
            // is running to light it.
            if (parts.fuseFlame) parts.fuseFlame->SetActive(true);
        }
    }
}

void ShowShots(Shelf& shelf) {
    using enum TowerType;
    for (const TowerType type : {Blaster, Glue, Boomerang, Shuriken, Crossbow, JackOBlaster, PunchingGlove}) {
        BuildProjectileModel(shelf.Next(), type, 1);
    }
    // Shows the powered look, which the loop above leaves out, by swapping the two variants by
    // hand.
    const ProjectileParts powered = BuildProjectileModel(shelf.Next(), Blaster, kTopLevel);
    powered.plain->SetActive(false);
    powered.powered->SetActive(true);
}

void ShowProps(Shelf& shelf) {
    for (const DoodadType type : AllOf<DoodadType>()) {
        if (type == DoodadType::eCookieJar) {
            BuildCookieJarModel(shelf.Next());
        } else if (toys::PropShape(type).mesh().TriangleCount() > 0) {
            // Props whose shape has no triangles are passed over without using up a cell. The flat
            // plate is given two.
            BuildPropModel(shelf.Next(type == DoodadType::ePlate_L_Flat ? 2 : 1), type);
        }
    }
    BuildDoorModel(shelf.Next(), DoodadType::eSpawnSpot_DefaultDoor).leaf->SetActive(false);
}

void ShowPortraits(Shelf& shelf) {
    for (const TowerType type : AllOf<TowerType>()) {
        // Unlike in ShowTowers(), `None` isn't skipped, so it takes a cell as well.
        if (type == TowerType::numTypes) continue;
        SceneObject& place = shelf.Next().AddChild("Portrait");
        // Slightly towards the camera, which stands on the side of negative z.
        place.SetLocalPosition({0, 0, -0.1f});
        auto& picture = place.Add<SpriteRenderer>();
        picture.sprite = FindSprite(TowerIconPath(type));
        picture.size = Vec2{kCell.x * 0.9f};
        picture.billboard = true;
    }
    shelf.NewRow();
}

void ShowEffects(Shelf& shelf) {
    // Counts through the enumeration from 0, so an effect placed after `FuseSpark` won't appear
    // here.
    for (int index = 0; index <= ToInt(Effect::FuseSpark); ++index) {
        const auto effect = static_cast<Effect>(index);
        // These two are made to be scaled to a tower's range, so they are shrunk to stay near
        // their two cells.
        const bool isScaledToRange = effect == Effect::Pulse || effect == Effect::HeartExplosion;
        SceneObject& place = shelf.Next(2);
        place.SetLocalScale(isScaledToRange ? 0.4f : 1);
        place.Add<Replay>();
        BuildEffect(place.AddChild("Effect"), effect);
    }
}

void BuildGallery(SceneObject& root) {
    AddStage(root);
    Shelf shelf(root);
    for (const auto show : {ShowRoruze, ShowTowers, ShowShots, ShowProps, ShowPortraits, ShowEffects}) show(shelf);
    // Each giant gets three cells, and the shelf starts a new row if fewer are left.
    for (const auto build : {BuildGiantSpiderModel, BuildTornadoModel, BuildGiantUfoModel}) build(shelf.Next(3));
}

}  // namespace

void RegisterModelGallery() {
    RegisterDeveloperScene("ModelGallery", BuildGallery);
}
