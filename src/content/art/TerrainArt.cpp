/*
 * Models the ground cube, the roads and the oil in code, and hangs the cube's pieces below its
 * object. Cliff pieces are strips between stations, and neighbouring pieces fit because they end
 * in stations with the same place, direction and seed. The builder gives the cube variant 0 of its
 * tops and sides; a component added last then swaps in variants chosen by the tile's position.
 * Roads and oil follow one centre line for a piece, so that they cover the same path.
 */
#include "content/art/TerrainArt.h"

#include "board/tiles/TerrainCube.h"
#include "content/art/worlds/Landforms.h"
#include "content/art/worlds/WorldKit.h"
#include "engine/render/MeshRenderer.h"

using namespace worldkit;

namespace {

// Pieces are modelled for the side that faces -y and the corner at its left end, and turned for the other three.

constexpr int kSideVariants = 9;
constexpr int kFringedSides = 6;
constexpr std::array kCragLengths{1.3f, 2.1f, 1.5f, 2.7f, 1.1f};  // tiles
constexpr int kTopVariants = 24;
constexpr int kSpeckledTops = 14;
// Brightness of a dark top against 1 for a light one.
constexpr float kDarkTile = 0.945f;
constexpr float kJoint = 0.27f;  // where a side ends and its plug begins, in tiles from the middle
constexpr float kRoadLift = 0.01f;
constexpr int kBorderSeed = 0;
constexpr int kJointSeed = 1;
constexpr Vec2 kSouth{0, -1};
constexpr Vec2 kWest{-1, 0};
constexpr Vec2 kCorner{-0.5f, -0.5f};

using PieceField = Handle<SceneObject> TerrainCube::*;

// Pointers to members, so that one loop can fill the matching fields of the four sides. The index
// of a quarter is also its number of quarter turns.
struct Quarter {
    PieceField side, startPlug, endPlug, corner, outsideCorner;
};

/// Clockwise from the side that faces -y.
constexpr std::array<Quarter, 4> kQuarters{{
    {&TerrainCube::m_bottomSide, &TerrainCube::m_plug_LL_Down, &TerrainCube::m_plug_LR_Down, &TerrainCube::m_corner_LL,
     &TerrainCube::m_outsideCorner_LL},
    {&TerrainCube::m_leftSide, &TerrainCube::m_plug_UL_Left, &TerrainCube::m_plug_LL_Left, &TerrainCube::m_corner_UL,
     &TerrainCube::m_outsideCorner_UL},
    {&TerrainCube::m_topSide, &TerrainCube::m_plug_UR_Up, &TerrainCube::m_plug_UL_Up, &TerrainCube::m_corner_UR,
     &TerrainCube::m_outsideCorner_UR},
    {&TerrainCube::m_rightSide, &TerrainCube::m_plug_LR_Right, &TerrainCube::m_plug_UR_Right, &TerrainCube::m_corner_LR,
     &TerrainCube::m_outsideCorner_LR},
}};

// The station where a plug meets a corner. Corner() ends in the same values: its last direction,
// at 270 degrees, is south.
Station Border(float x) {
    return {{x, -0.5f}, kSouth, kBorderSeed, 0.6f};
}

// The station where a plug meets a side. Side() must keep it at both ends, or gaps open beside the
// plugs.
Station Joint(float x) {
    return {{x, -0.5f}, kSouth, kJointSeed, 0};
}

Shape Top(const WorldArt& world, bool isDark, int variant) {
    const Color color = Shade(world.ground, (isDark ? kDarkTile : 1) + 0.008f * Wobble(variant));
    // A narrow strip from the edge at 0.5 in to 0.44, a little darker at the outside; four of them
    // frame the flat middle.
    const Shape rim = Face({{-0.5f, 0, -0.5f}, {-0.44f, 0, -0.44f}, {0.44f, 0, -0.44f}, {0.5f, 0, -0.5f}})
                          .Gradient(Shade(color, 0.965f), color, {0, 0, 1});
    Shape top = Flat({{-0.44f, -0.44f}, {0.44f, -0.44f}, {0.44f, 0.44f}, {-0.44f, 0.44f}}, color) + rim.Around(4);
    // Variants 0 to 13 get a speck, and 14 to 23 stay plain.
    if (variant < kSpeckledTops)
        top += world.speck(variant).Scaled(1.2f).At(0.22f * Wobble(variant, 1), 0.004f, 0.22f * Wobble(variant, 2));
    return top;
}

Shape Side(const WorldArt& world, int variant) {
    // Moves just the two inner stations. The ends stay at the joints, so one variant can replace
    // another beside the same plugs.
    const float shift = 0.06f * Wobble(variant);
    Shape side = BoardCliff(world, {Joint(-kJoint),
                                    {{shift - 0.1f, -0.5f}, kSouth, 10 + variant, 0.9f},
                                    {{shift + 0.1f, -0.5f}, kSouth, 10 + variant, 1},
                                    Joint(kJoint)});
    if (variant < kFringedSides) side += world.fringe(variant).At(0.14f * Wobble(variant, 1), -0.01f, -0.59f);
    if (!world.cliff.standsInSea) {
        // The lengths repeat after five variants: variant 7 takes index 2, which is 1.5 tiles.
        side += Crag(world, 0.5f, kCragLengths[variant % kCragLengths.size()], variant)
                    .Scaled(1, 1, 0.8f)
                    .At(0, 0.4f - kCliffDepth, -0.16f);
    }
    return side;
}

Shape Corner(const WorldArt& world) {
    std::vector<Station> stations;
    // The place stays at the tile's corner while the direction swings from west to south, so the
    // strip fans round a single point.
    for (Vec3 out : ArcPath(1, 180, 270, 3)) stations.push_back({kCorner, out, kBorderSeed, 0.6f});
    return BoardCliff(world, stations);
}

Shape OutsideCorner(const WorldArt& world) {
    // Fills the inner angle between two neighbouring tiles. The strip starts 0.23 west of the
    // corner, at x = -0.73, which is where the western neighbour's side ends: -1 + 0.27. It
    // finishes at y = -0.73 on the southern neighbour in the same way.
    const float reach = 0.5f - kJoint;
    return BoardCliff(world, {{kCorner + reach * kWest, kSouth, kJointSeed},
                              {kCorner, kSouth + kWest, kJointSeed},
                              {kCorner + reach * kSouth, kWest, kJointSeed}});
}

MeshPtr TopMesh(Zi2Tileset tileset, bool isDark, int variant) {
    return WorldMesh(tileset, isDark ? "dark top" : "top", variant,
                     [&] { return OnBoard(Top(ArtOf(tileset), isDark, variant)); });
}

MeshPtr SideMesh(Zi2Tileset tileset, int variant) {
    return WorldMesh(tileset, "side", variant, [&] { return OnBoard(Side(ArtOf(tileset), variant)); });
}

/// Chooses a cube's details by where its tile has been put, so that the ground has no pattern and is the same each
/// time.
class TerrainVariety final : public Component {
public:
    explicit TerrainVariety(Zi2Tileset tileset) : m_tileset(tileset) {}

private:
    // Reads the position once, so the tile must have a parent and be in its place before this
    // runs.
    void OnStart() override {
        const Vec3 place = Object().Parent()->LocalPosition();
        const auto choose = [&](int count, int which) {
            // Adding 1 keeps the number from being negative for noise down to -1, as a negative
            // remainder would be no variant. Noise of 0.25 gives 1250, which is top 2 of 24 or
            // side 8 of 9.
            return static_cast<int>((Noise(place, which) + 1) * 1000) % count;
        };
        const auto& cube = Get<TerrainCube>();
        cube.m_groundFace->Get<MeshRenderer>().mesh = TopMesh(m_tileset, false, choose(kTopVariants, 0));
        // The same draw as for the light top, so both faces of a tile carry the same variant.
        cube.m_groundFaceDark->Get<MeshRenderer>().mesh = TopMesh(m_tileset, true, choose(kTopVariants, 0));
        for (int i = 0; i < 4; ++i)
            (cube.*kQuarters[i].side)->Get<MeshRenderer>().mesh = SideMesh(m_tileset, choose(kSideVariants, 1 + i));
    }

    Zi2Tileset m_tileset;
};

// Gives the centre line of a piece. Along the line, the direction of a station points to the right
// of the way of travel, in the straights and the curves alike.
std::vector<Station> RoadLine(RoadPiece piece) {
    const bool east = IsOpenOn(piece, Direction::eRight), west = IsOpenOn(piece, Direction::eLeft);
    // Open on both sides runs along x, and open on neither runs along y. What remains has one of
    // the two and is drawn as a curve, up if it is open there and otherwise down.
    if (east && west) return {{{-0.5f, 0}, kSouth}, {{0.5f, 0}, kSouth}};
    if (!east && !west) return {{{0, 0.5f}, kWest}, {{0, -0.5f}, kWest}};

    // A quarter circle about a corner of the tile, pushed out so that it passes nearer the tile's centre.
    const bool north = IsOpenOn(piece, Direction::eUp);
    const Vec2 pivot(east ? 0.5f : -0.5f, north ? 0.5f : -0.5f);
    // For a piece open up and right the pivot is (0.5, 0.5), and the arc from 180 to 270 degrees
    // leads from (0, 0.5) to (0.5, 0), the middles of the two edges.
    const float start = north ? (east ? 180 : 270) : (east ? 90 : 0);
    std::vector<Station> line;
    for (Vec3 out : ArcPath(1, start, start + 90, 6))
        line.push_back({pivot + Vec2(out) * (0.5f + 0.28f * out.x * out.x * out.y * out.y), out});
    return line;
}

Mesh UnderRoadObject(const Shape& shape) {
    // The sky is towards -z, so a positive z lowers the mesh by as much as its object is raised,
    // back to the ground.
    return Shape(OnBoard(shape)).At(0, 0, kRoadLift);
}

}  // namespace

void BuildTerrainCube(TerrainCube& cube, Zi2Tileset tileset) {
    const WorldArt& world = ArtOf(tileset);
    const auto add = [&](PieceField field, const char* name, MeshPtr mesh, int quarter) {
        SceneObject& piece = AddModel(cube.Object(), name, std::move(mesh)).Object();
        // The pieces are modelled for the side that faces -y; each further quarter turns them
        // clockwise to the next side in the table.
        piece.SetLocalEuler({0, 0, -90.f * quarter});
        piece.SetActive(false);
        cube.*field = piece;
    };
    const MeshPtr startPlug = WorldMesh(tileset, "plug", 0, [&] {
        return OnBoard(BoardCliff(world, {Border(-0.5f), Joint(-kJoint)}));
    });
    const MeshPtr endPlug = WorldMesh(tileset, "plug", 1, [&] {
        return OnBoard(BoardCliff(world, {Joint(kJoint), Border(0.5f)}));
    });
    const MeshPtr corner = WorldMesh(tileset, "corner", 0, [&] { return OnBoard(Corner(world)); });
    const MeshPtr outsideCorner = WorldMesh(tileset, "corner", 1, [&] { return OnBoard(OutsideCorner(world)); });
    // A first mesh for the four sides, replaced when the variety component starts.
    const MeshPtr side = SideMesh(tileset, 0);

    add(&TerrainCube::m_groundFace, "Top", TopMesh(tileset, false, 0), 0);
    add(&TerrainCube::m_groundFaceDark, "DarkTop", TopMesh(tileset, true, 0), 0);
    for (int i = 0; i < 4; ++i) {
        add(kQuarters[i].side, "Side", side, i);
        add(kQuarters[i].startPlug, "Plug", startPlug, i);
        add(kQuarters[i].endPlug, "Plug", endPlug, i);
        add(kQuarters[i].corner, "Corner", corner, i);
        add(kQuarters[i].outsideCorner, "OutsideCorner", outsideCorner, i);
    }
    // Must sit on the cube's own object, since it looks up the TerrainCube there and takes the
    // parent as the tile.
    cube.Object().Add<TerrainVariety>(tileset);
}

MeshPtr RoadMesh(Zi2Tileset tileset, RoadPiece piece) {
    return WorldMesh(tileset, "road", static_cast<int>(piece),
                     [&] { return UnderRoadObject(Road(ArtOf(tileset), RoadLine(piece), 4)); });
}

MeshPtr OilMesh(RoadPiece piece) {
    // Oil looks the same in each tileset, so the piece alone names the mesh.
    return SharedMesh("oil" + std::to_string(ToInt(piece)), [&] { return UnderRoadObject(OilSlick(RoadLine(piece))); });
}
