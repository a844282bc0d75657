/*
 * Builds the floating islands that stand for worlds, challenges and levels, the doors on them, and
 * the tile sprites of level previews. Each island is described by a plan in tiles, which one
 * routine turns into a mesh scaled to the wanted width, with shadows under its ornaments. A
 * level's island takes its ornaments from the obstacles counted on its map. Shapes are modelled
 * with y up, while objects are placed in x and y with the sky towards -z, so a place's y becomes
 * the shape's z.
 */
#include "content/art/IslandArt.h"

#include "content/art/ModelKit.h"
#include "content/art/PropModels.h"
#include "content/art/RozedModels.h"
#include "content/art/TowerModels.h"
#include "content/art/worlds/Landforms.h"
#include "content/art/worlds/WorldKit.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/MeshRenderer.h"

using namespace worldkit;

namespace {

constexpr int kLevelIslandVariants = 3;

/// One of the world's obstacles, 0 to 2 small and 3 to 4 large, somewhere on an island.
struct Ornament {
    int obstacle;
    Vec2 place;  // tiles
    float scale = 1;
};

struct IslandPlan {
    const char* name;
    int variant;
    // Includes the lip and, in the sea, the lagoon, which `radius` leaves out.
    float width;   // of the finished model
    float radius;  // tiles
    float depth;   // tiles
    std::vector<Ornament> ornaments;
    bool hasRoad = false;
};

Shape WindingRoad(const WorldArt& world) {
    const std::vector<Vec3> path =
        CurvePath({{-0.9f, -2.35f, 0}, {-0.7f, -1.3f, 0}, {0.3f, -0.55f, 0}, {0.95f, 0.4f, 0}}, 4);
    std::vector<Station> stations;
    for (std::size_t i = 0; i < path.size(); ++i) {
        // The direction runs from the previous point to the next, or from the point itself at
        // either end, so the road bends evenly. The path needs at least two points, or the
        // direction has no length.
        const Vec3 along = Normalized(path[std::min(i + 1, path.size() - 1)] - path[i == 0 ? 0 : i - 1]);
        // The direction turned a quarter to the right: (0, 1) gives (1, 0).
        stations.push_back({path[i], {along.y, -along.x}});
    }
    return Road(world, stations, 14);
}

Shape IslandShape(const WorldArt& world, const IslandPlan& plan) {
    Shape island = FloatingIsland(world, plan.radius, plan.depth, plan.variant + 1);
    if (plan.hasRoad) island += WindingRoad(world);
    // The index must be 0 to 4 here, where 3 and 4 pick the two large obstacles. The empty code -1
    // has to be filtered out before.
    for (const auto& [obstacle, place, scale] : plan.ornaments) {
        island +=
            (obstacle < 3 ? world.small[obstacle] : world.large[obstacle - 3])().Scaled(scale).At(place.x, 0, place.y);
    }
    // The number grows with the radius: 2.6 gives 10 pieces of each sort, 2.1 gives 8 and 1 gives
    // 4.
    const int details = static_cast<int>(4 * plan.radius);
    for (int i = 0; i < details; ++i) {
        const float angle = 360.f * (i + 0.3f * Wobble(i, plan.variant)) / details;
        // Moved out to the rim before it is turned, so that the turn carries it round the island's
        // centre and keeps the same side outwards.
        island += world.fringe(i)
                      .Scaled(1.2f)
                      .At(0, 0, (world.cliff.standsInSea ? 0.2f : 0.03f) - plan.radius)
                      .Turned(0, angle, 0);
        // Slightly above the ground, so that a flat speck does not flicker against the turf.
        const Vec3 place =
            AngleAxis(angle + 15, {0, 1, 0}) * Vec3(0, 0.004f, plan.radius * (0.72f + 0.12f * Wobble(i, 7)));
        island += world.speck(i).Scaled(1.3f).At(place);
    }
    return island;
}

void BuildIsland(SceneObject& root, Zi2Tileset tileset, const IslandPlan& plan) {
    const float rim = kLipWidth + (ArtOf(tileset).cliff.standsInSea ? kLagoonWidth : 0);
    // The size of one tile in the finished model, such that island and rim together are `width`
    // across.
    const float tile = plan.width / (2 * (plan.radius + rim));
    // Name and variant tell the meshes of a world apart, so two plans that differ in shape must
    // differ in one of them. The function refers to `plan` and is valid only during this call.
    AddModel(root, "Island", WorldMesh(tileset, plan.name, plan.variant, [&] {
                 return IslandShape(ArtOf(tileset), plan).Scaled(tile).Standing();
             }));
    for (const Ornament& ornament : plan.ornaments) {
        auto& shadow = root.Add<BlobShadow>();
        shadow.offset = Vec3(ornament.place, 0) * tile;
        // In tiles before the last factor: a large ornament of scale 1.15 gets 0.7 * 1.15 = 0.805.
        shadow.radius = (ornament.obstacle < 3 ? 0.36f : 0.7f) * ornament.scale * tile;
    }
}

/// Roruze on their way down the road to the jar, and a tower that has them in its sights.
void AddRaid(SceneObject& root, Zi2Tileset tileset) {
    // Matches the world island's width of 1.3 and radius of 2.6 with a rim of about 0.19: 1.3 / (2
    // * 2.79). It is not taken from the plan, so it has to change along with those numbers.
    constexpr float kTile = 0.233f;
    constexpr float kTowardsJar = 112;  // degrees
    // One tower for each world, indexed by the tileset's number, which must be 0 to 7.
    constexpr TowerType kTowers[] = {TowerType::Blaster,    TowerType::Glue,         TowerType::Crossbow,
                                     TowerType::Flashlight, TowerType::JackOBlaster, TowerType::PunchingGlove,
                                     TowerType::Boomerang,  TowerType::PotOGold};
    const auto place = [&root](const char* name, Vec2 tiles, float scale) -> SceneObject& {
        SceneObject& spot = root.AddChild(name);
        spot.SetLocalPosition(Vec3(tiles * kTile, 0));
        spot.SetLocalScale(scale);
        return spot;
    };
    const auto addRozed = [&](RozedType type, Vec2 tiles) {
        SceneObject& spot = place("Rozed", tiles, 1.15f);
        // The shadow belongs to the spot and not to the turned base, so it stays flat on the
        // ground.
        BuildRozedShadow(spot, type);
        SceneObject& turnBase = AddStand(spot).AddChild("TurnBase");
        turnBase.SetLocalEuler({0, kTowardsJar, 0});
        BuildRozedModel(turnBase, tileset, type);
    };

    // These places and the jar's follow the path in `WindingRoad` and have to move with it.
    addRozed(RozedType::eNormal2, {0.72f, -0.05f});
    addRozed(RozedType::eNormal1, {-0.02f, -0.85f});
    BuildCookieJarModel(place("Jar", {-0.8f, -2.05f}, 0.78f));
    const TowerParts tower = BuildTowerModel(place("Tower", {-1.65f, -0.85f}, 1.05f), kTowers[ToInt(tileset)], 2);
    // Not every tower has a head that turns.
    if (tower.head) tower.head->SetLocalEuler({0, 110, 0});
}

struct DoorLook {
    Color frame, leaf, glow;
    Shape emblem;
};

DoorLook LookOf(IslandDoor kind) {
    const Shape star = Extrusion(StarOutline(0.2f, 0.1f), 0.08f, 0.03f);
    const Shape crown = Extrusion({{-0.17f, -0.12f},
                                   {0.17f, -0.12f},
                                   {0.22f, 0.14f},
                                   {0.09f, 0.03f},
                                   {0, 0.18f},
                                   {-0.09f, 0.03f},
                                   {-0.22f, 0.14f}},
                                  0.08f, 0.02f);
    const Shape hourglass = Lathe({{0, -0.17f}, {0.14f, -0.17f}, {0.03f, 0}, {0.14f, 0.17f}, {0, 0.17f}}, 8);
    switch (kind) {
        case IslandDoor::StarChallenge: return {kCream, Rgb(0x3f8fe0), Rgb(0xffa81e), star};
        case IslandDoor::MasteryChallenge: return {Rgb(0xffdc7a), Rgb(0xd03f58), Rgb(0xc44cff), crown};
        // Leaves the switch for the return below, which also serves as the fallback.
        case IslandDoor::WorldRestart: break;
    }
    return {Rgb(0xc3c6cf), Rgb(0x7b4fd0), Rgb(0xd8b8ff), hourglass};
}

/// A doorway's shape: upright sides under a half circle.
std::vector<Vec3> Archway(float radius, float sideHeight) {
    // Runs from the right foot up, over the arch and down to the left foot. With radius 0.38 and
    // sides of 0.85 the top is at 1.23. The path stays open at the bottom, as a frame needs; a
    // polygon closes it with the threshold.
    std::vector<Vec3> path{{radius, 0, 0}};
    for (Vec3 point : ArcPath(radius, 0, 180, 8)) path.push_back(point + Vec3(0, sideHeight, 0));
    path.emplace_back(-radius, 0, 0);
    return path;
}

/// A preview's light squares, a step above the world's ground so that the board's shape reads on the island's own
/// turf. Every other square is darkened to 70 % of it, so each is saturated enough that its darker tone is still the
/// same ground in the shade, not grey.
Color PreviewGround(Zi2Tileset tileset) {
    switch (tileset) {
        case Zi2Tileset::eWorld2: return Rgb(0xf7cc78);
        case Zi2Tileset::eWorld3: return Rgb(0xc6c65e);
        case Zi2Tileset::eWorld4: return Rgb(0xf8dc94);
        case Zi2Tileset::eWorld5: return Rgb(0x92a66a);  // light enough that its shade is no black
        case Zi2Tileset::eWorld6: return Rgb(0xa6d0f5);  // blue enough that its shade is ice, not grey
        case Zi2Tileset::eWorld7: return Rgb(0xf8aecb);
        case Zi2Tileset::eWorld8: return Rgb(0x7ddc93);
        default: return Rgb(0xa4de66);
    }
}

}  // namespace

void BuildWorldIsland(SceneObject& root, Zi2Tileset tileset) {
    // The five ornaments are the world's five obstacles, once each.
    BuildIsland(root, tileset,
                {.name = "world island",
                 .variant = 0,
                 .width = 1.3f,
                 .radius = 2.6f,
                 .depth = 4.2f,
                 .ornaments = {{3, {-1.05f, 1.05f}, 1.15f},
                               {4, {1.15f, 0.95f}, 1.05f},
                               {0, {-2.1f, 0.35f}, 0.85f},
                               {1, {0.55f, -1.9f}, 0.85f},
                               {2, {-0.6f, 0.1f}, 0.75f}},
                 .hasRoad = true});
    AddRaid(root, tileset);
}

void BuildChallengeIsland(SceneObject& root, Zi2Tileset tileset) {
    // The only ornament is about 0.78 from the centre of an island of radius 1, so the middle
    // stays open.
    BuildIsland(root, tileset,
                {.name = "challenge island",
                 .variant = 0,
                 .width = 0.5f,
                 .radius = 1,
                 .depth = 1.9f,
                 .ornaments = {{1, {0.72f, -0.3f}, 0.5f}}});
}

IslandDressing DressingOf(const Zi2LevelDef& def, int number) {
    constexpr int kKinds = 5;  // eS1 to eL2
    std::array<int, kKinds> counts{};
    for (int x = 0; x < def.mapWidth; ++x) {
        for (int y = 0; y < def.mapHeight; ++y) {
            // Obstacles become 0 to 4, in the order of the enum. Anything else on the map falls
            // outside that range and is not counted.
            const int kind = ToInt(def.doodadArray.ValueOr(x, y, DoodadType::eNone)) - ToInt(DoodadType::eS1);
            if (kind >= 0 && kind < kKinds) ++counts[kind];
        }
    }
    // Returns -1 if none of the kinds occurs. On a tie the lower kind wins, because a later one
    // must be strictly more common.
    const auto mostCommon = [&](int first, int last, std::initializer_list<int> besides = {}) {
        int best = -1;
        for (int kind = first; kind <= last; ++kind) {
            if (counts[kind] > 0 && std::ranges::find(besides, kind) == besides.end() &&
                (best < 0 || counts[kind] > counts[best]))
                best = kind;
        }
        return best;
    };
    const int small = mostCommon(0, 2);
    const int large = mostCommon(3, 4);
    // A map without obstacles gets two small ones picked by its number: 4 gives 1 and 2, with the
    // third slot empty. The number must not be negative, since the remainder would be too.
    if (small < 0 && large < 0) return {.layout = number, .ornaments = {number % 3, (number + 1) % 3, -1}};
    const int second = mostCommon(0, 2, {small});
    const int third = second < 0 ? -1 : mostCommon(0, 2, {small, second});
    // A lone small kind fills two slots, and a third small kind stands in for a missing large one.
    // Counts of {0, 4, 0, 1, 3} give {1, 1, 4}, and {5, 2, 2, 0, 0} give {0, 1, 2}. With large
    // obstacles only, the first two slots stay at -1.
    return {.layout = number, .ornaments = {small, second < 0 ? small : second, large >= 0 ? large : third}};
}

void BuildLevelIsland(SceneObject& root, Zi2Tileset tileset, const IslandDressing& dressing) {
    constexpr int kCodes = 6;  // an ornament's code: none, or one of the five obstacles
    const int layout = std::abs(dressing.layout) % kLevelIslandVariants;
    // Layout 1 mirrors the places from left to right. Layouts 0 and 2 share them but differ in
    // variant, which also shapes the island.
    const float side = layout == 1 ? -1 : 1;
    int variant = layout;
    for (int slot = 0, weight = kLevelIslandVariants; slot < 3; ++slot, weight *= kCodes) {
        // Packs layout and ornaments into one number like digits, so that no two dressings share a
        // mesh. Layout 2 with {1, 1, 4} gives 2 + 3 * 2 + 18 * 2 + 108 * 5 = 584. This holds only
        // while each ornament is between -1 and 4.
        variant += weight * (dressing.ornaments[slot] + 1);
    }
    constexpr Vec2 kPlaces[] = {{-1.72f, 0.5f}, {1.75f, -0.2f}, {0.7f, 1.75f}};
    constexpr float kSmallScales[] = {0.8f, 0.68f, 0.72f};
    constexpr float kLargeScale = 0.42f;
    IslandPlan plan{.name = "level island", .variant = variant, .width = 1, .radius = 2.1f, .depth = 3.4f};
    for (int slot = 0; slot < 3; ++slot) {
        const int obstacle = dressing.ornaments[slot];
        if (obstacle < 0) continue;
        plan.ornaments.push_back(
            {obstacle, kPlaces[slot] * Vec2(side, 1), obstacle < 3 ? kSmallScales[slot] : kLargeScale});
    }
    BuildIsland(root, tileset, plan);
}

void BuildLevelIsland(SceneObject& root, Zi2Tileset tileset, int variant) {
    variant = std::abs(variant) % kLevelIslandVariants;
    // Variants 0, 1 and 2 give the ornaments {0, 1, 3}, {1, 2, 4} and {2, 0, 3}; a variant of 4 is
    // the same as 1.
    BuildLevelIsland(root, tileset, {.layout = variant, .ornaments = {variant, (variant + 1) % 3, 3 + variant % 2}});
}

IslandDoorParts BuildIslandDoor(SceneObject& root, IslandDoor kind) {
    constexpr float kHalfWidth = 0.38f;  // tiles, as is the height
    constexpr float kSideHeight = 0.85f;
    const auto part = [&](const char* name, const std::function<Shape(const DoorLook&)>& shape) -> SceneObject& {
        // The kind is part of the key because each kind has its own colours and emblem.
        const std::string key = std::string("island door ") + name + std::to_string(static_cast<int>(kind));
        return AddModel(root, name, SharedMesh(key, [&] { return OnBoard(shape(LookOf(kind))); })).Object();
    };
    const std::vector<Vec3> arch = Archway(kHalfWidth, kSideHeight);
    const std::vector<Vec2> opening(arch.begin(), arch.end());

    part("Frame", [&](const DoorLook& look) {
        // Wider than the opening by 0.04, so that the tube runs around the leaf's edge.
        return Tube(Archway(kHalfWidth + 0.04f, kSideHeight), 0.1f, 0.1f).Painted(look.frame).Grounded() +
               Block({1.1f, 0.08f, 0.55f}, look.frame);
    });
    SceneObject& leaf = part("Leaf", [&](const DoorLook& look) {
        const Shape fittings = look.emblem.At(0, 0.8f, -0.07f) + Bead(0.05f, kWhite).At(0.24f, 0.42f, -0.07f);
        // Shifted by half its width, so that the object's origin lies on the leaf's left edge and
        // turning the object swings it like a door on its hinge.
        return (Extrusion(opening, 0.08f, 0.02f).Painted(look.leaf).Grounded() + fittings.Painted(kGold).Glowing(0.4f))
            .At(kHalfWidth, 0, 0);
    });
    // Undoes the shift above, with a tile as a quarter of a unit: 0.38 tiles are 0.095.
    leaf.SetLocalPosition({-kHalfWidth / 4, -0.008f, 0});
    SceneObject& portal = part("Portal", [&](const DoorLook& look) {
        const Shape light = Polygon(opening).Gradient(Lerp(look.glow, kWhite, 0.6f), look.glow);
        return (light + look.emblem.Scaled(1.2f).At(0, 0.65f, -0.05f)).Glowing().At(0, 0, 0.04f);
    });
    // Hidden until the caller activates it through the returned pointer.
    portal.SetActive(false);
    return {&leaf, &portal};
}

SpritePtr PreviewTileSprite(Zi2Tileset tileset) {
    // Nearly square, so that the tiles join into one chequered board.
    const Color light = PreviewGround(tileset);
    return Sprite::FromFormula(std::string(NameOf(tileset)) + " preview tile", 32, [=](Vec2 point) {
        // The distance from the edge of a rounded square, negative inside, with half width 0.8 +
        // 0.17 = 0.97 and corners of radius 0.17. At (0.97, 0) it is 0, and in the middle it is
        // -0.17.
        const float outside = glm::length(glm::max(glm::abs(point) - 0.8f, 0.f)) - 0.17f;
        // The colour darkens towards the border and has its full shade from -0.02 outwards. The
        // opacity falls from 1 at -0.03 to 0 at 0.03, which smooths the edge.
        return Lerp(light, Shade(light, 0.9f), InverseLerp(-0.2f, -0.02f, outside))
            .WithAlpha(InverseLerp(0.03f, -0.03f, outside));
    });
}

SpritePtr PreviewCliffSprite(Zi2Tileset tileset) {
    const Color face = ArtOf(tileset).cliff.face;
    return Sprite::FromFormula(std::string(NameOf(tileset)) + " preview cliff", 32, [=](Vec2 point) {
        // Half width 0.75 + 0.25 = 1, a little wider and rounder than the ground tile.
        const float outside = glm::length(glm::max(glm::abs(point) - 0.75f, 0.f)) - 0.25f;
        return face.WithAlpha(InverseLerp(0.03f, -0.03f, outside));
    });
}
