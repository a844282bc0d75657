#include "content/art/ObstacleArt.h"

#include "content/art/worlds/WorldArt.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/MeshRenderer.h"

namespace {

constexpr float kSmallShadow = 0.105f;
constexpr float kLargeShadow = 0.215f;

bool IsLarge(DoodadType type) {
    return type == DoodadType::eL1 || type == DoodadType::eL2;
}

Shape ObstacleShape(const WorldArt& world, DoodadType type) {
    if (type == DoodadType::eNonBuildableGround) return world.barren();
    if (IsLarge(type)) return world.large.at(ToInt(type) - ToInt(DoodadType::eL1))();
    return world.small.at(ToInt(type) - ToInt(DoodadType::eS1))();
}

bool IsUnderside(Vec3, Vec3 normal) {
    return normal.y < -0.7f;
}

}  // namespace

void BuildObstacleModel(SceneObject& root, Zi2Tileset tileset, DoodadType type) {
    AddModel(root, "Model", WorldMesh(tileset, "obstacle", ToInt(type), [&] {
                 return OnBoard(ObstacleShape(ArtOf(tileset), type).Without(IsUnderside));
             }));
    if (type == DoodadType::eNonBuildableGround) return;
    root.AddChild("Shadow").Add<BlobShadow>().radius = IsLarge(type) ? kLargeShadow : kSmallShadow;
}
