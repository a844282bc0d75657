#include "board/TileMap.h"
#include "board/effects/Motions.h"
#include "board/roads/RoadTile.h"
#include "board/roads/Zi2RoruzeOpenPath.h"
#include "board/roads/Zi2RoruzePath.h"
#include "board/tiles/MeshCombiner.h"
#include "board/tiles/TerrainCube.h"
#include "board/tiles/TileBounce.h"
#include "board/tiles/Zi2GameTile.h"
#include "content/art/Scenery.h"
#include "content/art/TerrainArt.h"
#include "content/art/worlds/WorldArt.h"
#include "content/board/GroundTemplates.h"
#include "content/board/SharedAssets.h"
#include "content/sounds/Sounds.h"
#include "core/input/rud_instantbutton3.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/SpriteFiles.h"
#include "engine/widgets/Text.h"

namespace {

constexpr std::string_view kFramePath = "GameTiles/Frame";
constexpr std::string_view kGhostPath = "GameTiles/Ghost";
constexpr std::string_view kPitPath = "GameTiles/Pit";
constexpr std::string_view kCracksPath = "GameTiles/Cracks";
constexpr std::string_view kCracksUnderTowerPath = "GameTiles/CracksUnderTower";
constexpr std::string_view kFallingBadgePath = "GameTiles/FallingBadge";
constexpr Vec3 kFallingBadgeCorner{-0.09f, 0.03f, -0.22f};  // beside the top of a tower, across from its upgrade sign
constexpr float kFallingBadgeSize = 0.14f;
constexpr float kDecalZ = -0.008f;
// The floor of a gap lies below the lips of the cliffs down it, and is wider than the gap, so that their rough faces
// meet it; they and the land around hide the rest. It is opaque, so that no world's cliffs or sky show through it.
constexpr float kPitDepth = 0.18f;  // board units
constexpr float kPitWidth = 1.3f;   // tiles
constexpr Color kPitColor = Rgb(0x1d2428);
constexpr Color kPitShadowColor = Rgb(0x111518);  // under the far cliff
constexpr float kTapDepth = 0.02f;
constexpr float kBackdropDepth = 0.3f;
constexpr float kBackdropSize = 2.9f;

constexpr Color kSelectedColor = Rgb(0xffffff);
constexpr Color kPathGlowColor = Rgb(0xfff27a);
constexpr Color kPhaseWarningColor = Rgb(0xfff0a0);
constexpr Color kFallWarningColor = Rgb(0xff9a3c);   // land that will fall
constexpr Color kFallingTowerColor = Rgb(0xff2e2e);  // and a tower on it, which falls with it
constexpr Color kDebugWallColor = Rgb(0xe8322b);

/// How far a point lies outside the frames' rounded square.
float OutsideFrame(Vec2 at) {
    constexpr float kCornerRadius = 0.3f;
    const Vec2 corner = glm::abs(at) - Vec2{0.95f - kCornerRadius};
    return glm::length(glm::max(corner, 0.f)) + std::min(std::max(corner.x, corner.y), 0.f) - kCornerRadius;
}

/// A bright rim and a faint middle.
Color FramePixel(Vec2 at) {
    const float outside = OutsideFrame(at);
    return kWhite.WithAlpha(InverseLerp(0, -0.04f, outside) * Lerp(0.28f, 1.f, InverseLerp(-0.19f, -0.14f, outside)));
}

/// The ghost of a tile. Its rim has an amber edge, to show against snow and pale skies too.
Color GhostPixel(Vec2 at) {
    const float outside = OutsideFrame(at);
    const Color rim = Lerp(kWhite, Rgb(0xd08040), InverseLerp(-0.09f, -0.06f, outside));
    return rim.WithAlpha(InverseLerp(0, -0.03f, outside) * Lerp(0.45f, 1.f, InverseLerp(-0.2f, -0.16f, outside)));
}

/// A zigzag through the tile, each point in the frames' square, with the width of the crack there.
struct CrackPoint {
    Vec2 at;
    float width;
};
constexpr std::array<std::array<CrackPoint, 4>, 4> kCracks{{
    {{{{-0.9f, 0.5f}, 0.02f}, {{-0.42f, 0.28f}, 0.06f}, {{-0.12f, 0.42f}, 0.07f}, {{0.18f, 0.04f}, 0.08f}}},
    {{{{0.18f, 0.04f}, 0.08f}, {{0.02f, -0.34f}, 0.06f}, {{0.42f, -0.58f}, 0.04f}, {{0.66f, -0.92f}, 0.01f}}},
    {{{{0.18f, 0.04f}, 0.06f}, {{0.55f, 0.2f}, 0.04f}, {{0.7f, 0.52f}, 0.03f}, {{0.92f, 0.62f}, 0.01f}}},
    {{{{-0.42f, 0.28f}, 0.045f}, {{-0.5f, -0.08f}, 0.035f}, {{-0.78f, -0.3f}, 0.02f}, {{-0.9f, -0.62f}, 0.01f}}},
}};

/// How far inside the nearest crack a point lies; negative outside.
float InsideCrack(Vec2 at) {
    float inside = -1;
    for (const auto& crack : kCracks) {
        for (size_t i = 1; i < crack.size(); ++i) {
            const Vec2 from = crack[i - 1].at;
            const Vec2 along = crack[i].at - from;
            const float t = std::clamp(glm::dot(at - from, along) / glm::dot(along, along), 0.f, 1.f);
            const float width = Lerp(crack[i - 1].width, crack[i].width, t);
            inside = std::max(inside, width - glm::length(at - (from + along * t)));
        }
    }
    return inside;
}

/// Land about to fall: dark cracks across it inside a rim that takes the colour of the warning, over a wash of it.
Color CracksPixel(Vec2 at, float wash) {
    const Color crack = Rgb(0x2a1608).WithAlpha(0.8f * InverseLerp(-0.015f, 0.01f, InsideCrack(at)));
    const float outside = OutsideFrame(at);
    const Color rim =
        kWhite.WithAlpha(InverseLerp(0, -0.04f, outside) * Lerp(wash, 1.f, InverseLerp(-0.19f, -0.12f, outside)));
    return crack.a > rim.a ? crack : rim;
}

/// Whether a point lies in a chunk of land, top up: a band of turf over rock that tapers below it. Grown by `margin`.
bool InChunk(Vec2 at, float margin) {
    constexpr float kTop = 0.22f, kTurf = 0.04f, kBottom = -0.42f, kHalfWidth = 0.56f, kTip = 0.1f;
    if (at.y > kTop + margin || at.y < kBottom - margin) return false;
    const float halfWidth = at.y >= kTurf ? kHalfWidth : Lerp(kTip, kHalfWidth, InverseLerp(kBottom, kTurf, at.y));
    return std::abs(at.x) <= halfWidth + margin;
}

/// The crack down the middle of the chunk, and how wide it gapes.
float CrackX(float y) {
    return 0.07f * std::sin(y * 14.f) - 0.02f;
}

/// A round sign for a tower that will fall with its land: a chunk of turf and rock, broken in two, drops away under
/// streaks that show which way it goes. No arrow, so that it is not taken for a lost upgrade.
Color FallingBadgePixel(Vec2 at) {
    const float radius = glm::length(at);
    constexpr Color kFace = Rgb(0xe8572b);
    constexpr Color kOutline = Rgb(0x3a1a0c);
    constexpr Color kTurf = Rgb(0x8fd14f);
    constexpr Color kTurfEdge = Rgb(0xb4e67c);
    constexpr Color kRock = Rgb(0xa9744a);
    constexpr Color kStratum = Rgb(0x87593a);
    constexpr float kOutlineWidth = 0.07f;
    constexpr float kGap = 0.05f;
    constexpr float kScale = 1.3f;  // of the chunk

    Color color = kFace;
    // Each half turns away from the crack as it falls, the right one further.
    for (const auto& [side, turn, drop] : {std::tuple{-1.f, 0.16f, 0.f}, std::tuple{1.f, -0.3f, 0.1f}}) {
        const Vec2 pivot{0.f, -0.42f};
        const Vec2 from = (at + Vec2{0, drop + 0.15f}) / kScale - pivot;
        const Vec2 local = Vec2{from.x * std::cos(turn) + from.y * std::sin(turn),
                                -from.x * std::sin(turn) + from.y * std::cos(turn)} +
                           pivot;
        const float beyondCrack = side * (local.x - CrackX(local.y));
        if (beyondCrack > kGap - kOutlineWidth && InChunk(local, kOutlineWidth)) color = kOutline;
        if (beyondCrack > kGap && InChunk(local, 0)) {
            const bool turf = local.y > 0.04f;
            const bool stratum = !turf && std::fmod(local.y + 1.f, 0.16f) < 0.035f;
            color = turf ? (local.y > 0.17f ? kTurfEdge : kTurf) : (stratum ? kStratum : kRock);
        }
    }
    // Streaks above the chunk, the way it came from.
    for (const float x : {-0.2f, 0.24f}) {
        const Vec2 nearest{x, std::clamp(at.y, x > 0 ? 0.3f : 0.4f, 0.64f)};
        if (glm::length(at - nearest) < 0.09f) color = kWhite;
    }
    const Color ring = Lerp(color, kWhite, InverseLerp(0.76f, 0.8f, radius));
    return ring.WithAlpha(InverseLerp(0.95f, 0.9f, radius));
}

/// The floor down a gap in the land, darkest under the far cliff, which the light reaches last.
Color PitPixel(Vec2 at) {
    return Lerp(kPitShadowColor, kPitColor, InverseLerp(0.6f, -0.4f, at.y));
}

SpriteRenderer& AddHiddenFrame(SceneObject& tile, std::string_view name, Color color) {
    SceneObject& object = tile.AddChild(name);
    object.SetActive(false);
    object.SetLocalPosition({0, 0, kDecalZ});
    auto& frame = object.Add<SpriteRenderer>();
    frame.sprite = FindSprite(kFramePath);
    frame.size = Vec2{kGameTileWH};
    frame.color = color;
    return frame;
}

void AddMarkers(Zi2GameTile& tile, Zi2Tileset tileset) {
    tile.selectedEffect = AddHiddenFrame(tile.Object(), "Selected", kSelectedColor).Object();
    auto& pulse = tile.selectedEffect->Add<Pulsate>();
    pulse.pulseSpeed = 6;
    pulse.pulseRange = 0.05f;

    // Where the land stands in the sea, a gap shows the water.
    if (!ArtOf(tileset).cliff.standsInSea) {
        SpriteRenderer& pit = AddHiddenFrame(tile.Object(), "Pit", kWhite);
        pit.sprite = FindSprite(kPitPath);
        pit.size = Vec2{kPitWidth * kGameTileWH};
        pit.Object().SetLocalPosition({0, 0, kPitDepth});
        tile.pitShade = pit.Object();
    }

    SpriteRenderer& warning = AddHiddenFrame(tile.Object(), "Phase Warning", kPhaseWarningColor);
    warning.sprite = FindSprite(kGhostPath);
    warning.Object().Add<Animator>(
        [&warning](const Animator& animator) { warning.color.a = 0.65f + 0.2f * std::sin(animator.Age() * 3); });
    tile.phaseWarningGlowSprite = warning.Object();

    // It flashes red under a tower, whose coins come back but which has to be built again elsewhere, and the tower
    // shows a sign. Each tile turns its cracks its own way.
    SceneObject& fallWarning = tile.Object().AddChild("Fall Warning");
    fallWarning.SetActive(false);
    tile.phaseFallWarningSprite = fallWarning;
    SpriteRenderer& cracks = AddHiddenFrame(fallWarning, "Cracks", kFallWarningColor);
    cracks.Object().SetActive(true);
    cracks.Object().Add<Animator>([&cracks, &tile, plain = FindSprite(kCracksPath),
                                   underTower = FindSprite(kCracksUnderTowerPath)](const Animator& animator) {
        constexpr int kTurns = 4;
        constexpr int kTurnStride = 3;  // tiles in a row
        const bool carriesTower = tile.myTower != nullptr;
        const float beat = std::sin(animator.Age() * (carriesTower ? 7.f : 3.f));
        cracks.sprite = carriesTower ? underTower : plain;
        cracks.color = (carriesTower ? kFallingTowerColor : kFallWarningColor).WithAlpha(0.8f + 0.2f * beat);
        cracks.Object().SetLocalEuler({0, 0, 360.f / kTurns * static_cast<float>(tile.ID * kTurnStride % kTurns)});
    });

    auto& badge =
        BillboardSign(fallWarning, "Falling Tower", kFallingBadgePath, kFallingBadgeSize, kFallingBadgeCorner);
    // It sinks, quicker and quicker, and starts again, as the land will.
    badge.Object().Add<Animator>([&badge, &tile](const Animator& animator) {
        constexpr float kDrop = 0.02f;   // board units
        constexpr float kPeriod = 0.9f;  // seconds
        const float t = std::fmod(animator.Age(), kPeriod) / kPeriod;
        badge.color.a = tile.myTower ? 1.f : 0.f;
        badge.Object().SetLocalPosition(kFallingBadgeCorner + Vec3{0, 0, kDrop * t * t});
    });

    tile.glowSprite = AddHiddenFrame(tile.Object(), "Path Glow", kPathGlowColor);
    tile.glowFadeInTime = 0.15f;
    tile.glowFadeHoldTime = 0.1f;
    tile.glowFadeOutTime = 0.4f;
}

void AddDebugDisplay(Zi2GameTile& tile) {
    constexpr float kUnits = 100;  // across the tile
    constexpr float kWallWidth = 8;

    SceneObject& display = tile.Object().AddChild("Debug Display");
    display.SetActive(false);
    display.SetLocalPosition({0, 0, 2 * kDecalZ});
    display.SetLocalScale(kGameTileWH / kUnits);
    display.Add<RectTransform>().SetSize(Vec2{kUnits});
    display.Add<Canvas>().inWorldSpace = true;
    tile.debugDisplay = display;

    tile.pathDebugText = display.AddChild("Distance").Add<Text>("", 38);
    tile.pathDebugText->outlineWidth = 0.1f;
    const auto addWall = [&](Vec2 side, Vec2 size) {
        SceneObject& wall = display.AddChild("Wall");
        wall.Add<RectTransform>().Place(side).SetSize(size);
        wall.Add<Image>(nullptr, kDebugWallColor);
        return &wall;
    };
    tile.blockUpImage = addWall(Anchor::Top, {kUnits, kWallWidth});
    tile.blockDownImage = addWall(Anchor::Bottom, {kUnits, kWallWidth});
    tile.blockLeftImage = addWall(Anchor::Left, {kWallWidth, kUnits});
    tile.blockRightImage = addWall(Anchor::Right, {kWallWidth, kUnits});
}

/// On an object of its own, so that a press does not swell the tile and its tower.
void AddTapArea(SceneObject& tile) {
    SceneObject& area = tile.AddChild("Tap Area");
    area.SetLayer(kTapLayer);
    area.Add<Collider>().AsBox({kGameTileWH, kGameTileWH, kTapDepth}, {0, 0, kTapDepth / 2});
    auto& button = area.Add<rud_instantbutton3>();
    button.targetObject = tile;
    button.releaseMessageName = &kOnRelease;
    button.buttonReleasedSound = ClipOf(Sound::TileRelease);
    button.buttonPressedSound = ClipOf(Sound::TilePress);
}

void BuildTile(SceneObject& root, Zi2Tileset tileset) {
    auto& tile = root.Add<Zi2GameTile>();
    SceneObject& cube = root.AddChild("Terrain Cube");
    cube.SetLayer(kTerrainLayer);
    cube.Add<TerrainCubeBounce>();
    tile.myTerrainCube = cube.Add<TerrainCube>();
    BuildTerrainCube(*tile.myTerrainCube, tileset);
    AddMarkers(tile, tileset);
    AddDebugDisplay(tile);
    AddTapArea(root);
}

void BuildRoadPiece(SceneObject& root, Zi2Tileset tileset, RoadPiece piece) {
    root.SetLayer(kRoadLayer);
    auto& road = root.Add<RoadTile>();
    road.surface = AddModel(root, "Surface", RoadMesh(tileset, piece)).Object();
    road.oilSprite = AddModel(*road.surface, "Oil", OilMesh(piece)).Object();
}

/// A plain card under the island.
void BuildBackdrop(SceneObject& root, Zi2Tileset tileset) {
    root.SetLocalPosition({0, 0, kBackdropDepth});
    auto& card = root.Add<SpriteRenderer>();
    card.sprite = FindSprite(kFramePath);
    card.size = Vec2{kBackdropSize};
    card.color = LookOf(tileset).sky.top;
}

std::string RoadPiecePath(Zi2Tileset tileset, RoadPiece piece) {
    return fmt::format("Zi2_AllRoads/{}/Piece{}", NameOf(tileset), ToInt(piece));
}

PerRoadPiece<const Template*> RoadPiecesOf(Zi2Tileset tileset) {
    PerRoadPiece<const Template*> prefabs;
    for (RoadPiece piece : kRoadPieces) prefabs[piece] = LoadTemplate(RoadPiecePath(tileset, piece));
    return prefabs;
}

}  // namespace

void RegisterTileTemplates() {
    RegisterSprite(kFramePath, [] { return Sprite::FromFormula(std::string{kFramePath}, 128, FramePixel); });
    RegisterSprite(kGhostPath, [] { return Sprite::FromFormula(std::string{kGhostPath}, 128, GhostPixel); });
    RegisterSprite(kPitPath, [] { return Sprite::FromFormula(std::string{kPitPath}, 64, PitPixel); });
    RegisterSprite(kFallingBadgePath,
                   [] { return Sprite::FromFormula(std::string{kFallingBadgePath}, 128, FallingBadgePixel); });
    for (const auto& [path, wash] : {std::pair{kCracksPath, 0.2f}, std::pair{kCracksUnderTowerPath, 0.5f}}) {
        RegisterSprite(path, [path, wash] {
            return Sprite::FromFormula(std::string{path}, 128, [wash](Vec2 at) { return CracksPixel(at, wash); });
        });
    }
    for (Zi2Tileset tileset : AllOf<Zi2Tileset>()) {
        RegisterTemplate(fmt::format("GameTiles/{}_GameTilePrefab", NameOf(tileset)),
                         [=](SceneObject& root) { BuildTile(root, tileset); });
        RegisterTemplate(fmt::format("roruzeprefabs/{0}/BGSprite_{0}", NameOf(tileset)),
                         [=](SceneObject& root) { BuildBackdrop(root, tileset); });
        for (RoadPiece piece : kRoadPieces) {
            RegisterTemplate(RoadPiecePath(tileset, piece),
                             [=](SceneObject& root) { BuildRoadPiece(root, tileset, piece); });
        }
        RegisterTemplate(fmt::format("Zi2_AllRoads/OpenPath_Zi2_{}_Prefab", NameOf(tileset)), [=](SceneObject& root) {
            root.Add<Zi2RoruzeOpenPath>().roadTilePrefabs = RoadPiecesOf(tileset);
        });
    }
    RegisterTemplate(kDoorRoadPath, [](SceneObject& root) {
        root.Add<Zi2RoruzePath>().roadTilePrefabs = RoadPiecesOf(Zi2Tileset::eWorld1);
    });
}

void AddMeshCombiner(SceneObject& tilesGroup) {
    auto& combiner = tilesGroup.Add<MeshCombiner>();
    combiner.m_lightMeshRenderer = AddModel(tilesGroup, "Light Terrain", nullptr);
    combiner.m_darkMeshRenderer = AddModel(tilesGroup, "Dark Terrain", nullptr);
    combiner.m_lightMeshRenderer->Object().SetLayer(kTerrainLayer);
    combiner.m_darkMeshRenderer->Object().SetLayer(kTerrainLayer);
    combiner.ShowCombinedMeshes(false);
}
