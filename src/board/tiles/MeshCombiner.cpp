/*
 * Gathers the renderers of all terrain cubes into a light and a dark list, merges each list into
 * one mesh and switches the cubes off. Showing the separate cubes reverses the switching but keeps
 * the merged meshes.
 */
#include "board/tiles/MeshCombiner.h"

#include "board/tiles/TerrainCube.h"
#include "engine/render/CombineMeshes.h"
#include "engine/render/MeshRenderer.h"

namespace {

void Merge(const std::vector<MeshRenderer*>& pieces, MeshRenderer& into) {
    // The pieces are brought into the target's own space, because its world matrix is applied
    // again when it is drawn.
    into.mesh = std::make_shared<Mesh>(engine::CombineMeshes(pieces, glm::inverse(into.Object().WorldMatrix())));
}

}  // namespace

void MeshCombiner::CombineMeshes() {
    std::vector<MeshRenderer*> light;
    std::vector<MeshRenderer*> dark;
    for (TerrainCube* cube : Object().FindAllInChildren<TerrainCube>(Search::All)) {
        // The search starts at the cube, so it finds the pieces of one that an earlier merge has hidden.
        for (MeshRenderer* piece : cube->Object().FindAllInChildren<MeshRenderer>()) {
            (&piece->Object() == cube->m_groundFaceDark ? dark : light).push_back(piece);
        }
        // Switched off only after its pieces are collected.
        cube->Object().SetActive(false);
    }
    Log("Combining {} Meshes", light.size());
    Merge(light, *m_lightMeshRenderer);
    Merge(dark, *m_darkMeshRenderer);
    ShowCombinedMeshes(true);
}

void MeshCombiner::ShowCombinedMeshes(bool show) {
    m_lightMeshRenderer->Object().SetActive(show);
    m_darkMeshRenderer->Object().SetActive(show);
}

void MeshCombiner::ShowSeperateGameCubeMeshes() {
    ShowCombinedMeshes(false);
    // Search::All is needed here, since the cubes are switched off.
    for (TerrainCube* cube : Object().FindAllInChildren<TerrainCube>(Search::All)) cube->Object().SetActive(true);
}
