/*
 * Builds the templates of obstacles, presents, plates, doors and the other things that stand on
 * the board, and registers each under its resource path. A doodad's builder makes the model first
 * and then adds a Zi2Obstacle, either through AddBreakable, with hit points, coins and a collider,
 * or through AddFixture, which towers can't target. After that it changes the flags in which its
 * kind differs from that default. World obstacles get one template for each tileset, while the
 * other kinds share one across all worlds.
 */
#include "board/doodads/SmashedPig.h"
#include "board/doodads/SpawnSpot.h"
#include "board/doodads/Sweaters.h"
#include "board/doodads/TheDoor.h"
#include "board/doodads/Zi2CookieJar.h"
#include "board/doodads/Zi2NoSmoking.h"
#include "board/doodads/Zi2Obstacle.h"
#include "content/art/ObstacleArt.h"
#include "content/art/PropModels.h"
#include "content/board/DoodadTuning.h"
#include "content/board/EffectTemplates.h"
#include "content/board/GroundTemplates.h"
#include "core/balance/TowerData.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/SpriteFiles.h"

namespace {

using enum DoodadType;

// These look different in each tileset, so they are registered once per tileset and not under
// DoodadPath.
constexpr std::array kWorldObstacles{eS1, eS2, eS3, eL1, eL2, eNonBuildableGround};

struct Bulk {
    std::string_view markerPath;
    float markerRadius;
    float hitRadius;  // a little less than it covers, so that straight shots get past along a row of them
    float healthBarHeight;
};

// A tile is 0.25 wide, so a line along the edge of a row of small obstacles runs 0.125 from their
// centres and clears the 0.09 hit sphere by 0.035. Along large ones, 0.25 from the centre, it
// clears by 0.05.
constexpr Bulk kSmall{"Doodads/TargetMarker", 0.125f, 0.09f, 0.24f};
constexpr Bulk kLarge{"Doodads/LargeTargetMarker", 0.25f, 0.2f, 0.38f};

constexpr Vec3 kSignTowardsCamera{0, -0.16f, -0.24f};  // clear of the model that it is put on
constexpr int kSignSortingOrder = 10;                  // over the board's other pictures
constexpr float kNoSmokingSignSize = 0.2f;
constexpr float kSpawnSignSize = 0.11f;  // tells the editor's doors with waves of their own from the default one
constexpr float kDoorLaunchSpeed = 5;
constexpr Vec3 kDoorSpin{420, 260, 150};
constexpr float kSecondsBetweenSweaterCrackles = 1.7f;

// Sets up what breakables and fixtures share, and leaves the hit points and the collider to the
// caller. Rubble is only the first choice of explosion, as presents and doors replace it
// afterwards.
Zi2Obstacle& AddObstacle(SceneObject& root, DoodadType type) {
    auto& obstacle = root.Add<Zi2Obstacle>();
    obstacle.doodadType = type;
    obstacle.isLarge = IsLargeDoodad(type);
    const Bulk& bulk = obstacle.isLarge ? kLarge : kSmall;
    obstacle.targetedEffectPrefab = LoadTemplate(bulk.markerPath);
    obstacle.myExplosionPrefab = EffectTemplate(Effect::Rubble);
    obstacle.healthBarAttachPoint = root.AddChild("Health Bar Point");
    // Up from the board is negative z, so the point sits 0.24 above a small obstacle and 0.38
    // above a large one.
    obstacle.healthBarAttachPoint->SetLocalPosition({0, 0, -bulk.healthBarHeight});
    return obstacle;
}

/// Lets shots touch it. Call it last, as children take their parent's layer.
void AddHitArea(const Zi2Obstacle& obstacle) {
    obstacle.Object().SetLayer(kObstacleLayer);
    obstacle.Object().Add<Collider>().AsSphere((obstacle.isLarge ? kLarge : kSmall).hitRadius);
}

/// Something that the towers can be set on.
Zi2Obstacle& AddBreakable(SceneObject& root, DoodadType type) {
    Zi2Obstacle& obstacle = AddObstacle(root, type);
    // The result of the search is dereferenced at once, so a type that is built through here needs
    // a row in kDoodadTuning.
    const DoodadTuning& tuning = *std::ranges::find(kDoodadTuning, type, &DoodadTuning::type);
    obstacle.SetHealth(tuning.hitPoints);
    obstacle.cashValue = tuning.coins;
    AddHitArea(obstacle);
    return obstacle;
}

/// Something that is there to stay, and that shots fly past.
Zi2Obstacle& AddFixture(SceneObject& root, DoodadType type) {
    Zi2Obstacle& obstacle = AddObstacle(root, type);
    // Fixtures have no row in the tuning table, so they take the hit points that a spawn spot has
    // by default.
    obstacle.SetHealth(SpawnSpotDef{}.hp);
    obstacle.notTargetable = true;
    obstacle.doesntCountAsDoodad = true;
    return obstacle;
}

void BuildWorldObstacle(SceneObject& root, Zi2Tileset tileset, DoodadType type) {
    BuildObstacleModel(root, tileset, type);
    // Ground of this kind leaves paths open and, having no collider, lets shots through as well.
    // The other types in kWorldObstacles can be destroyed and keep the obstacle's default for
    // pathing.
    if (type == eNonBuildableGround) {
        AddFixture(root, type).doesntBlockPathing = true;
    } else {
        AddBreakable(root, type);
    }
}

void BuildFlatPlate(SceneObject& root, DoodadType type) {
    BuildPropModel(root, type);
    Zi2Obstacle& plate = AddBreakable(root, type);
    plate.isFlatPlate = true;
    plate.doesntBlockPathing = true;
}

// A wall that towers can't target. AddFixture gives it no collider, so it needs a hit area of its
// own for shots to have something to run into.
void BuildRaisedPlate(SceneObject& root, DoodadType type) {
    BuildPropModel(root, type);
    Zi2Obstacle& wall = AddFixture(root, type);
    wall.blocksProjectiles = true;
    AddHitArea(wall);
}

// spawnThisOnDeath holds what comes out of the broken present, and spawnKind says whether that is
// a tower, a pickup or another obstacle. AddBreakable has to run before the confetti is set,
// because it would put the rubble back.
Zi2Obstacle& AddPresent(SceneObject& root, DoodadType type, std::string_view contents, Zi2Obstacle::SpawnKind kind) {
    BuildPropModel(root, type);
    Zi2Obstacle& present = AddBreakable(root, type);
    present.myExplosionPrefab = EffectTemplate(Effect::Confetti);
    present.spawnThisOnDeath = LoadTemplate(contents);
    present.spawnKind = kind;
    return present;
}

void BuildSweaterPresent(SceneObject& root, DoodadType type) {
    AddPresent(root, type, DoodadPath(eSweater), Zi2Obstacle::SpawnKind::Obstacle).isSweaterPresent = true;
}

void BuildSweater(SceneObject& root, DoodadType type) {
    // The model is a child so that the animation can overwrite its rotation and position without
    // moving the root, which carries the obstacle and its scripts.
    SceneObject& model = root.AddChild("Model");
    BuildPropModel(model, type);
    AddFixture(root, type);
    root.Add<Animator>([&model](const Animator& animator) {
        // The sine runs at 22 radians a second, about 3.5 swings, and the blend scales it with the
        // rubbing. At full strength the model tilts 9 degrees and shifts 0.008 either way.
        const float rub = animator.Blend("Rubbing", 0.3f) * std::sin(animator.Age() * 22);
        model.SetLocalEuler({0, 0, rub * 9});
        model.SetLocalPosition({rub * 0.008f, 0, 0});
    });
    auto& sweater = root.Add<Zi2Sweater>();
    sweater.m_sparkToastPrefab = LoadTemplate(kSparkPickupPath);
    sweater.m_spawnInterval = kSecondsBetweenSweaterSparks;
    root.Add<Sweater>().secondsBetweenRubs = kSecondsBetweenSweaterCrackles;
}

void BuildSmashedPig(SceneObject& root, DoodadType type) {
    BuildPropModel(root, type);
    AddBreakable(root, type).doesntCountAsDoodad = true;
    root.Add<SmashedPig>();
}

SpriteRenderer& AddSign(SceneObject& root, std::string_view icon, float size) {
    return BillboardSign(root, "Picture", icon, size, kSignTowardsCamera);
}

void BuildDoor(SceneObject& root, DoodadType type) {
    const DoorParts parts = BuildDoorModel(root, type);
    SceneObject& launchPad = root.AddChild("Launch Pad");
    launchPad.SetLocalEuler({-90, 0, 0});
    parts.leaf->SetParent(launchPad, true);

    // Only the indestructible door is a fixture. The other two start with the hit points and coins
    // from kDoodadTuning.
    Zi2Obstacle& door = type == eSpawnSpot_IndestructibleDoor ? AddFixture(root, type) : AddBreakable(root, type);
    door.doesntBlockPathing = true;
    door.myExplosionPrefab = EffectTemplate(Effect::Explosion);
    door.m_doorGeo = parts.leaf;
    door.launchSpeed = kDoorLaunchSpeed;
    door.rotateSpeed = kDoorSpin;

    // The default door stays out of the doodad count and gets no SpawnSpot. The other two become
    // spawn spots that know their type, with a wave sign that is hidden until something switches
    // it on.
    if (type == eSpawnSpot_DefaultDoor) {
        door.isTheDoor = true;
        door.doesntCountAsDoodad = true;
        root.Add<TheDoor>();
    } else {
        auto& spot = root.Add<SpawnSpot>();
        spot.spawnSpotType = type;
        spot.myDebugDisplay = AddSign(root, "Icons/wave", kSpawnSignSize).Object();
        spot.myDebugDisplay->SetActive(false);
    }
}

void BuildCookieJar(SceneObject& root, DoodadType type) {
    const JarParts parts = BuildCookieJarModel(root);
    AddFixture(root, type).doesntBlockPathing = true;
    auto& jar = root.Add<Zi2CookieJar>();
    jar.m_cookies.assign(parts.cookies.begin(), parts.cookies.end());
    jar.m_bounceRoot = parts.bounceRoot;
    jar.m_cookieExplosionPrefab = EffectTemplate(Effect::CookieBurst);
    // Pairs of time and height: three hops to 1, 0.35 and 0.1, each landing back on 0, the last at
    // 0.9.
    jar.bounceCurve = {{0, 0}, {0.18f, 1}, {0.42f, 0}, {0.56f, 0.35f}, {0.72f, 0}, {0.81f, 0.1f}, {0.9f, 0}};
}

void BuildNoSmokingSign(SceneObject& root) {
    root.Add<Zi2NoSmoking>().m_myImage = AddSign(root, "Icons/no", kNoSmokingSignSize);
}

void Register(std::initializer_list<DoodadType> types, void (*build)(SceneObject&, DoodadType)) {
    // The lambda copies build and type, so each template remembers its own type even where one
    // builder serves several, as with the doors.
    for (DoodadType type : types) RegisterTemplate(DoodadPath(type), [=](SceneObject& root) { build(root, type); });
}

// The builder keeps its own copy of the path, since the caller's string may be a temporary that is
// gone by the time the builder runs.
void RegisterPresent(DoodadType type, const std::string& contents, Zi2Obstacle::SpawnKind kind) {
    RegisterTemplate(DoodadPath(type), [=](SceneObject& root) { AddPresent(root, type, contents, kind); });
}

}  // namespace

SpriteRenderer& BillboardSign(SceneObject& parent, std::string_view name, std::string_view icon, float size,
                              Vec3 position) {
    SceneObject& picture = parent.AddChild(name);
    picture.SetLocalPosition(position);
    auto& image = picture.Add<SpriteRenderer>();
    image.sprite = FindSprite(icon);
    image.size = Vec2{size};
    image.billboard = true;
    image.sortingOrder = kSignSortingOrder;
    return image;
}

// Registration and AssignGroundAssets both take their paths from here, which keeps the two in
// step.
std::string DoodadPath(DoodadType type) {
    return "Doodads/" + NameOf(type);
}

void RegisterDoodadTemplates() {
    for (Zi2Tileset tileset : AllOf<Zi2Tileset>()) {
        for (DoodadType type : kWorldObstacles) {
            // The tileset's name goes in twice: tileset X and type Y give
            // Zi2Obstacles/X/X_YPrefab.
            RegisterTemplate(fmt::format("Zi2Obstacles/{0}/{0}_{1}Prefab", NameOf(tileset), NameOf(type)),
                             [=](SceneObject& root) { BuildWorldObstacle(root, tileset, type); });
        }
    }

    for (const PresentTower& row : kPresentTowers)
        RegisterPresent(row.present, TowerData::TowerPrefabPath(row.tower), Zi2Obstacle::SpawnKind::Tower);
    for (const PresentPickup& row : kPresentPickups)
        RegisterPresent(row.present, std::string{row.pickup}, Zi2Obstacle::SpawnKind::Toast);
    // This present has no row in the two tables above, because it holds an obstacle and also needs
    // its isSweaterPresent flag set.
    Register({ePresent_Sweater}, BuildSweaterPresent);
    Register({eSweater}, BuildSweater);
    Register({ePlate_S_Flat, ePlate_L_Flat}, BuildFlatPlate);
    Register({ePlate_S_Raised}, BuildRaisedPlate);
    Register({eSmashedPiggyBank}, BuildSmashedPig);
    Register({eSpawnSpot_Door, eSpawnSpot_IndestructibleDoor, eSpawnSpot_DefaultDoor}, BuildDoor);
    Register({eCookieJar}, BuildCookieJar);

    // The lambda takes a copy of bulk, as the list that is looped over doesn't outlive the loop.
    for (const Bulk& bulk : {kSmall, kLarge}) {
        RegisterTemplate(bulk.markerPath, [=](SceneObject& root) { BuildTargetMarker(root, bulk.markerRadius); });
    }
    RegisterTemplate(kNoSmokingPath, BuildNoSmokingSign);
}
