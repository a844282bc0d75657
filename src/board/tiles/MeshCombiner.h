#pragma once

#include "engine/Prelude.h"

namespace engine {
class MeshRenderer;
}

/// On the parent of all tiles. It merges their terrain cubes, so that the ground is drawn as two meshes.
class MeshCombiner final : public Component {
public:
    /// Merges the pieces that are switched on, and hides the cubes.
    void CombineMeshes();
    void ShowCombinedMeshes(bool show);
    /// Shows the cubes again in place of the merged meshes.
    void ShowSeperateGameCubeMeshes();

    Handle<MeshRenderer> m_lightMeshRenderer;  // everything but the dark top faces
    Handle<MeshRenderer> m_darkMeshRenderer;
};
