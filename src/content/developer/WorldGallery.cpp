/*
 * Builds developer scenes that show each world's art: a sample board, all the islands on one
 * screen, and a lineup of obstacles and towers in colour or as silhouettes. The board is drawn
 * from a map of characters, which BuildTile turns into ground, roads and obstacles one cell at a
 * time. Lineup scenes refer to each other by name, and LineupName makes those names for both
 * registering and loading, so the two cannot drift apart. Builders run only when a scene is
 * opened, which is why registration copies the world and style into them.
 */
#include "content/developer/WorldGallery.h"

#include <fmt/format.h>

#include "board/TileMap.h"
#include "board/tiles/TerrainCube.h"
#include "content/art/IslandArt.h"
#include "content/art/ObstacleArt.h"
#include "content/art/Scenery.h"
#include "content/art/TerrainArt.h"
#include "content/art/TowerModels.h"
#include "content/art/toys/TowerShapes.h"
#include "content/art/worlds/WorldArt.h"
#include "content/developer/DeveloperKit.h"
#include "content/kit/Kit.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelStage.h"

namespace {

// From the top row down. Digits are obstacles (a large one at its lower left tile), x is barren, letters are roads.
constexpr std::array<std::string_view, 7> kBoard{
    "  ......1",  //
    "--w3.4.0.",  //
    "2.|.  ...",  //
    ".0a-w .x.",  //
    " x..|1...",  //
    " 12.a----",  //
    " ..  .2. ",
};
constexpr std::string_view kRoadSymbols = "-a|bcw";  // in the order of RoadPiece
// Taken from the top row alone, so every row must be just as long. Reading past the end of a
// shorter one would be undefined.
constexpr int kWidth = kBoard[0].size();
constexpr int kHeight = kBoard.size();
// Counted from the bottom, like y: row 1 is the second line from the end, where the corner and the
// four straight pieces after it get oil.
constexpr int kOiledRow = 1;
constexpr Vec3 kEye{0, -3.87f, -5.75f};
constexpr float kPitch = -32.713f;

// The map is written from the top down but y grows upwards, so the row is flipped: (8, 6) reads
// the last character of the first line, '1'. Places outside the board read as blank, which lets
// Autotile ask about neighbours beyond the edge and find no ground there.
char SymbolAt(int x, int y) {
    return x < 0 || y < 0 || x >= kWidth || y >= kHeight ? ' ' : kBoard[kHeight - 1 - y][x];
}

void BuildTile(SceneObject& tile, Zi2Tileset tileset, int x, int y) {
    const char symbol = SymbolAt(x, y);
    // The halves are whole numbers, 4 and 3. Since both sides are odd, x runs from -4 to 4 and y
    // from -3 to 3, and the middle tile sits exactly on the origin.
    tile.SetLocalPosition(Vec3(x - kWidth / 2, y - kHeight / 2, 0) * kGameTileWH);
    auto& cube = tile.AddChild("Cube").Add<TerrainCube>();
    BuildTerrainCube(cube, tileset);
    cube.Autotile([&](int dx, int dy) { return SymbolAt(x + dx, y + dy) != ' '; });
    // Blank cells get a cube as well, but without its ground face. The sum of x and y alternates
    // between even and odd from tile to tile, which makes a chequered pattern.
    cube.EnableGroundFace(symbol != ' ', (x + y) % 2 == 0, false);

    SceneObject& occupant = tile.AddChild("Occupant");
    // The position in kRoadSymbols is also the index into kRoadPieces: '|' is found at 2 and so
    // takes piece 2. Symbols that are not roads give npos and skip the block.
    if (const std::size_t road = kRoadSymbols.find(symbol); road != std::string_view::npos) {
        // Lifts the road slightly towards the camera, so that it does not lie in the same plane as
        // the ground and flicker.
        occupant.SetLocalPosition({0, 0, -0.01f});
        AddModel(occupant, "Road", RoadMesh(tileset, kRoadPieces[road]));
        if (y == kOiledRow) AddModel(occupant, "Oil", OilMesh(kRoadPieces[road]));
    }
    if (symbol == 'x') BuildObstacleModel(occupant, tileset, DoodadType::eNonBuildableGround);
    // The digit is the numeric value of the DoodadType, so this depends on the order of that enum.
    // A '.' or a blank matches none of these cases and leaves the occupant empty.
    if (symbol >= '0' && symbol <= '4') BuildObstacleModel(occupant, tileset, static_cast<DoodadType>(symbol - '0'));
    // A large obstacle covers two tiles each way, so half a tile up and to the right puts its
    // middle on the corner the four share. Nothing reserves the other three, so the map has to
    // leave them as plain ground.
    if (symbol == '3' || symbol == '4') occupant.SetLocalPosition({kGameTileWH / 2, kGameTileWH / 2, 0});
}

void BuildSampleBoard(SceneObject& root, Zi2Tileset tileset) {
    SceneObject& eye = root.AddChild("Camera");
    eye.SetLocalPosition(kEye);
    eye.SetLocalEuler({kPitch, 0, 0});
    eye.Add<Camera>().fieldOfView = 20;

    const WorldLook look = LookOf(tileset);
    auto& environment = root.Add<Environment>();
    environment.sky = look.sky;
    environment.ambientLight = look.ambient;
    SceneObject& sun = root.AddChild("Sun");
    sun.SetLocalRotation(SunRotation());
    sun.Add<Light>().color = look.generalLight;
    BuildClouds(root.AddChild("Clouds"), tileset);
    if (tileset == Zi2Tileset::eWorld4) BuildOcean(root.AddChild("Ocean"));

    for (int x = 0; x < kWidth; ++x) {
        for (int y = 0; y < kHeight; ++y) BuildTile(root.AddChild("Tile"), tileset, x, y);
    }
}

// Returns the object inside the stage and not the picture, so that whatever the caller builds
// there is what the picture shows.
SceneObject& AddStage(SceneObject& canvas, Vec2 anchor, float size, float unitsHigh) {
    ModelStage& stage = *ModelPicture(canvas, "Island", Vec2(size)).At(anchor);
    stage.height = unitsHigh;
    return stage.Object();
}

void BuildIslands(SceneObject& root) {
    BuildMenuSky(root, Zi2Tileset::eWorld1);
    SceneObject& canvas = SafeCanvas(root);
    for (Zi2Tileset tileset : AllOf<Zi2Tileset>()) {
        const int index = ToInt(tileset);
        // Four islands to a row: the remainder divided by 3 spreads them over 0, 1/3, 2/3 and 1.
        // Index 5, for example, lands at 1/3 in the lower row.
        BuildWorldIsland(AddStage(canvas, {index % 4 / 3.f, index < 4 ? 1 : 0.42f}, 330, 1.4f), tileset);

        SceneObject& small = AddStage(canvas, {index / 7.f, 0.02f}, 190, index % 2 == 0 ? 1.1f : 0.8f);
        if (index % 2 == 0) {
            BuildLevelIsland(small, tileset, index);
        } else {
            BuildChallengeIsland(small, tileset);
            // The odd indices 1, 3, 5 and 7 give doors 1, 0, 2 and 1, so each of the three values
            // turns up. Only index 7 stands open, with its portal shown and its leaf swung round.
            const IslandDoorParts door = BuildIslandDoor(small, static_cast<IslandDoor>(index % 3));
            door.portal->SetActive(index == 7);
            door.leaf->SetLocalEuler({0, 0, index == 7 ? -119 : 0});
        }
    }
}

// The lineup: a world's obstacles above every tower at each of its looks, to judge their outlines side by side.
constexpr int kTowersInARow = 12;
constexpr float kLineupSpacing = 0.33f;  // board units between towers
constexpr float kLineupRowGap = 0.42f;   // board units between rows
constexpr float kLineupTop = 1.4f;       // rows above the middle of the picture
constexpr float kLineupEyeDistance = 10;
constexpr float kLineupHalfHeight = 1.12f;  // board units
constexpr int kTopLevel = 3;
constexpr float kLineupChoicesWidth = 1400;
/// Each obstacle's column: the large ones need two.
constexpr std::array<std::pair<DoodadType, float>, 5> kObstacleColumns{{{DoodadType::eS1, 1.5f},
                                                                        {DoodadType::eS2, 3},
                                                                        {DoodadType::eS3, 4.5f},
                                                                        {DoodadType::eL1, 7.5f},
                                                                        {DoodadType::eL2, 10}}};
constexpr Color kSilhouette = Rgb(0x2a2a38);
constexpr Color kSilhouetteGround = Rgb(0xe8e4d8);
constexpr Color kSilhouetteBase = Rgb(0xb4b0a8);  // lighter, so that the toy on it keeps its own outline

void BuildLineup(SceneObject& root, Zi2Tileset tileset, bool asSilhouettes) {
    SceneObject& eye = root.AddChild("Camera");
    eye.SetLocalEuler({kPitch, 0, 0});
    // The rotation must be set first, because Forward is read from it. Backing away along that
    // direction keeps the origin in the centre of the picture; the camera is orthographic, so the
    // distance does not affect the size of anything.
    eye.SetLocalPosition(-kLineupEyeDistance * eye.Forward());
    auto& camera = eye.Add<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = kLineupHalfHeight;
    camera.background = Camera::Background::Color;
    camera.backgroundColor = asSilhouettes ? kSilhouetteGround : ArtOf(tileset).ground;
    const WorldLook look = LookOf(tileset);
    root.Add<Environment>().ambientLight = look.ambient;
    SceneObject& sun = root.AddChild("Sun");
    sun.SetLocalRotation(SunRotation());
    sun.Add<Light>().color = look.generalLight;

    // Column 5.5 is the middle of twelve, so column 0 lands at -5.5 * 0.33 = -1.815. Rows count
    // downwards from 1.4 above the middle: row 0 lies at 0.588 and row 1 at 0.168. Columns may be
    // fractions, which the wider obstacles make use of.
    const auto place = [&](float column, int row) -> SceneObject& {
        SceneObject& spot = root.AddChild("Exhibit");
        spot.SetLocalPosition(
            {(column - (kTowersInARow - 1) / 2.f) * kLineupSpacing, (kLineupTop - row) * kLineupRowGap, 0});
        return spot;
    };
    for (const auto& [type, column] : kObstacleColumns) BuildObstacleModel(place(column, 0), tileset, type);
    // Counts exhibits across all the types, so a tower's levels may wrap onto the next row. Number
    // 13 goes to column 1 of row 2, as row 0 belongs to the obstacles.
    int next = 0;
    for (const TowerType type : AllOf<TowerType>()) {
        // These two values are part of the enum but have no model to show.
        if (type == TowerType::None || type == TowerType::numTypes) continue;
        for (int level = 1; level <= (toys::HasLevels(type) ? kTopLevel : 1); ++level, ++next) {
            BuildTowerModel(place(static_cast<float>(next % kTowersInARow), 1 + next / kTowersInARow), type, level);
        }
    }
    if (!asSilhouettes) return;
    // Has to come after everything is placed, because it repaints whatever renderers it finds
    // under the root at that moment.
    for (MeshRenderer* renderer : root.FindAllInChildren<MeshRenderer>(Search::All)) {
        // The base is recognised by its object's name alone, so renaming it where the tower models
        // are built would turn it as dark as the toy.
        const bool isBase = renderer->Object().Name().starts_with("TowerBase");
        renderer->flash = isBase ? kSilhouetteBase : kSilhouette;
        renderer->outlined = false;
    }
    // A soft shadow on the pale ground would blur the very outline that is being judged.
    for (BlobShadow* shadow : root.FindAllInChildren<BlobShadow>(Search::All)) shadow->SetEnabled(false);
}

std::string LineupName(Zi2Tileset tileset, bool asSilhouettes) {
    return fmt::format("{}{}", asSilhouettes ? "ObstacleSilhouettes" : "ObstacleLineup", ToInt(tileset) + 1);
}

/// The lineup with buttons that lead to the other worlds' and to the silhouettes.
void BuildLineupWithChoices(SceneObject& root, Zi2Tileset tileset, bool asSilhouettes) {
    BuildLineup(root, tileset, asSilhouettes);
    std::vector<ButtonSpec> choices;
    for (const Zi2Tileset world : AllOf<Zi2Tileset>()) {
        // Copied into the button's action, since this string is gone at the end of the loop's
        // turn, long before a tap.
        const std::string scene = LineupName(world, asSilhouettes);
        choices.push_back({fmt::format("World {}", ToInt(world) + 1), world == tileset ? Primary : Neutral,
                           [scene] { Scenes::Load(scene); }});
    }
    // Keeps the world and swaps only the style, so the same models can be compared in both.
    const std::string other = LineupName(tileset, !asSilhouettes);
    choices.push_back({asSilhouettes ? "Colours" : "Silhouettes", Secondary, [other] { Scenes::Load(other); }});
    ToolButtons(SafeCanvas(root), choices, kLineupChoicesWidth).At(Anchor::Bottom, {0, 4});
}

}  // namespace

void RegisterWorldGallery() {
    for (Zi2Tileset tileset : AllOf<Zi2Tileset>()) {
        RegisterDeveloperScene(fmt::format("WorldGallery{}", ToInt(tileset) + 1),
                               [=](SceneObject& root) { BuildSampleBoard(root, tileset); });
        for (const bool asSilhouettes : {false, true}) {
            // Registered without a place in the developer menu. Only the first world's coloured
            // lineup is listed, below, and its buttons lead to the rest.
            Scenes::Register(LineupName(tileset, asSilhouettes),
                             [=](SceneObject& root) { BuildLineupWithChoices(root, tileset, asSilhouettes); });
        }
    }
    RegisterDeveloperScene("IslandGallery", BuildIslands);
    ListInDeveloperMenu(LineupName(Zi2Tileset::eWorld1, false));
}
