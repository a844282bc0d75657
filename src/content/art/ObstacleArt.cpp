/*
 * Builds the models of a world's obstacles for the board, and y-up figures of them for pictures.
 * Both take their shape from the world's art through `ObstacleShape`. On the board the shape is
 * laid over by `OnBoard`, cached by tileset and type, and then gets extras that depend on its
 * size.
 */
#include "content/art/ObstacleArt.h"

#include "board/doodads/SeeThrough.h"
#include "content/art/worlds/WorldArt.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/MeshRenderer.h"

namespace {

constexpr float kSmallShadow = 0.105f;
constexpr float kLargeShadow = 0.215f;
constexpr float kMostTurn = 20;  // degrees
constexpr float kMostGrowth = 0.07f;

/// Turns and sizes a model a little by where it stands, so that a row of them doesn't look stamped out.
class NaturalPose final : public Component {
    void OnStart() override {
        // The noise is taken from the position, so the root must be in place before this starts.
        // The same place gives the same pose again.
        const Vec3 place = Object().Position();
        Object().SetLocalEuler({0, 0, kMostTurn * Noise(place, 0)});
        Object().SetLocalScale(1 + kMostGrowth * Noise(place, 1));
    }
};

bool IsLarge(DoodadType type) {
    return type == DoodadType::eL1 || type == DoodadType::eL2;
}

Shape ObstacleShape(const WorldArt& world, DoodadType type) {
    // Barren ground has to be caught first, since the lines below take an index as the distance
    // from `eL1` or `eS1`: `eL2` gives 1.
    if (type == DoodadType::eNonBuildableGround) return world.barren();
    if (IsLarge(type)) return world.large.at(ToInt(type) - ToInt(DoodadType::eL1))();
    return world.small.at(ToInt(type) - ToInt(DoodadType::eS1))();
}

// True for faces within about 45 degrees of straight down, which the board never shows.
bool IsUnderside(Vec3, Vec3 normal) {
    return normal.y < -0.7f;
}

}  // namespace

void BuildObstacleModel(SceneObject& root, Zi2Tileset tileset, DoodadType type) {
    const auto build = [&] { return OnBoard(ObstacleShape(ArtOf(tileset), type).Without(IsUnderside)); };
    MeshRenderer& renderer = AddModel(root, "Model", WorldMesh(tileset, "obstacle", ToInt(type), build));
    SceneObject& model = renderer.Object();
    // Barren ground lies flat, so it goes without pose, fading and shadow.
    if (type == DoodadType::eNonBuildableGround) return;
    if (IsLarge(type)) {
        root.Add<SeeThrough>().m_model = renderer;
    } else {
        // The pose goes on the model and not on `root`, which leaves the shadow unturned.
        model.Add<NaturalPose>();
    }
    root.AddChild("Shadow").Add<BlobShadow>().radius = IsLarge(type) ? kLargeShadow : kSmallShadow;
}

Mesh ObstacleFigure(Zi2Tileset tileset, DoodadType type) {
    return ObstacleShape(ArtOf(tileset), type);
}

Mesh ObstacleHeapFigure() {
    return kMeadow.small[1]().Scaled(0.85f).At(0.22f, 0, 0.3f) + kMeadow.small[0]().Scaled(0.8f).At(-0.32f, 0, 0.12f) +
           kOceanIsland.small[2]().Scaled(0.8f).At(0.02f, 0, -0.3f);
}
