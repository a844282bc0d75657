#pragma once

#include <span>

#include "engine/render/Mesh.h"

namespace engine {

class MeshRenderer;
class SceneObject;

/// One mesh that looks like all of the renderers, tints included, in the space that `worldToLocal` leads to.
Mesh CombineMeshes(std::span<MeshRenderer* const> renderers, const Mat4& worldToLocal = Mat4(1));

/// The meshes that would show on `root` and below it, in its local space. `root` itself may be inactive.
Mesh CombineMeshes(SceneObject& root);

}  // namespace engine
