/*
 * Builds terrain and obstacles for a tileset in the current scene, flattens them into one mesh
 * with CombineMeshes and judges only the triangles that come out. Both tests take the tileset as
 * their parameter and run once for each value that AllOf lists. TearDown clears the engine
 * afterwards, so no objects carry over into the next run.
 */
#include <gtest/gtest.h>

#include "board/TileMap.h"
#include "board/tiles/TerrainCube.h"
#include "content/art/ObstacleArt.h"
#include "content/art/TerrainArt.h"
#include "engine/Engine.h"
#include "engine/render/CombineMeshes.h"

namespace {

class WorldArt : public testing::TestWithParam<Zi2Tileset> {
protected:
    void TearDown() override { engine::TearDown(); }
};

/// Whether a triangle of the turf faces the sky at that point.
bool IsTurfAt(const Mesh& mesh, Vec2 point) {
    // Each corner of a triangle is the start of one edge, so the depth test below covers all
    // three, and a side wall that reaches deeper than this does not count as turf.
    constexpr float kTurfDepth = 0.02f;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        bool inside = true;
        for (int k = 0; k < 3 && inside; ++k) {
            const Vec3 from = mesh.vertices[mesh.indices[i + k]].position,
                       to = mesh.vertices[mesh.indices[i + (k + 1) % 3]].position;
            // The point must lie to the right of each edge or on it. Only clockwise triangles can
            // meet that, so a face turned away is ignored, and the tolerance lets a point on a
            // shared edge count.
            inside = from.z < kTurfDepth && glm::cross(to - from, Vec3(point, 0) - from).z <= 1e-9f;
        }
        if (inside) return true;
    }
    return false;
}

TEST_P(WorldArt, TheTurfsEdgeIsUnbrokenAroundEveryKindOfCorner) {
    // Convex and concave corners, a straight run, a hole, and tiles that touch only at a corner.
    constexpr std::array<std::string_view, 4> kTiles{"###.", "#.#.", "###.", ".#.#"};
    // The range checks come first because Autotile asks about neighbours beyond the 4 x 4 pattern,
    // which count as not shown.
    const auto isShown = [&](int x, int y) { return x >= 0 && y >= 0 && x < 4 && y < 4 && kTiles[y][x] == '#'; };
    SceneObject& board = Scenes::Current().AddChild("Board");
    for (int tile = 0; tile < 16; ++tile) {
        const int x = tile % 4, y = tile / 4;
        auto& cube = board.AddChild("Cube").Add<TerrainCube>();
        cube.Object().SetLocalPosition(Vec3(x, y, 0) * kGameTileWH);
        BuildTerrainCube(cube, GetParam());
        cube.Autotile([&](int dx, int dy) { return isShown(x + dx, y + dy); });
        cube.EnableGroundFace(isShown(x, y), false, false);
    }
    const Mesh terrain = CombineMeshes(board);

    for (int tile = 0; tile < 16; ++tile) {
        const Vec2 centre(tile % 4, tile / 4);
        if (!isShown(tile % 4, tile / 4)) continue;
        for (float along : {-0.57f, -0.41f, -0.02f, 0.42f}) {
            // The offsets are one point turned by quarter turns. At 0.58 of a tile from the centre
            // it lies 0.08 past the tile's border, so the turf has to overhang.
            for (Vec2 offset : {Vec2(along, -0.58f), {0.58f, along}, {-along, 0.58f}, {-0.58f, -along}}) {
                EXPECT_TRUE(IsTurfAt(terrain, (centre + offset) * kGameTileWH))
                    << tile << " at " << offset.x << ", " << offset.y;
            }
        }
    }
    // This is the centre of tile (1, 1), which has shown tiles on all four sides.
    EXPECT_FALSE(IsTurfAt(terrain, Vec2(kGameTileWH))) << "the hole stays open";
}

TEST_P(WorldArt, ObstaclesKeepToTheirTilesAndTheirTriangles) {
    using enum DoodadType;
    for (DoodadType type : {eS1, eS2, eS3, eL1, eL2, eNonBuildableGround}) {
        SceneObject& obstacle = Scenes::Current().AddChild("Obstacle");
        BuildObstacleModel(obstacle, GetParam(), type);
        const Mesh mesh = CombineMeshes(obstacle);
        const bool isLarge = type == eL1 || type == eL2;
        // The farther side counts, so a model that sits off its origin cannot pass on its narrow
        // half.
        const float halfWidth = std::max(-mesh.CalculateBounds().min.x, mesh.CalculateBounds().max.x);
        const float fill = halfWidth / (isLarge ? kGameTileWH : kGameTileWH / 2);
        EXPECT_TRUE(fill > 0.55f && fill < 1.1f) << NameOf(type) << " fills " << fill;
        EXPECT_LE(mesh.TriangleCount(), isLarge ? 800 : 280) << NameOf(type);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWorld, WorldArt, testing::ValuesIn(AllOf<Zi2Tileset>()));

}  // namespace
