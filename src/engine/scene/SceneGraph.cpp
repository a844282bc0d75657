/*
 * Queues scene changes and doomed objects during a frame, and carries them out when
 * ApplyRequests() and EndFrame() are called. Unloading destroys a scene at once but only parks its
 * memory in m_remains, which EndFrame() empties last, after the doomed objects have added theirs.
 */
#include "engine/scene/SceneGraph.h"

#include <algorithm>

#include "engine/Shared.h"
#include "engine/scene/TaskRunner.h"

namespace engine {

SceneGraph::SceneGraph() : m_survivors(std::make_unique<SceneObject>("Survivors")) {
    m_survivors->m_isSceneRoot = true;
    m_survivors->RefreshActivity();
}

void SceneGraph::ApplyRequests() {
    if (m_requests.empty()) return;
    // The list is emptied first, so a request made while a scene is built or destroyed waits for
    // the next call.
    const auto requests = std::exchange(m_requests, {});
    // Whatever was asked for before the last replacement would be replaced unseen.
    size_t first = 0;
    // For Add A, Replace B, Add C this gives 1, and A is never built.
    for (size_t i = 0; i < requests.size(); ++i) {
        if (requests[i].change == Change::Replace) first = i;
    }
    for (size_t i = first; i < requests.size(); ++i) {
        const SceneRecipe& scene = *requests[i].scene;
        if (requests[i].change == Change::Replace) {
            while (!m_loaded.empty()) Unload(m_loaded.size() - 1);
        }
        if (requests[i].change != Change::Unload) {
            Load(scene);
            continue;
        }
        const auto newest = std::find_if(m_loaded.rbegin(), m_loaded.rend(),
                                         [&](const auto& root) { return root->Name() == scene.name; });
        // Turns the reverse iterator into an index: the last of three roots gives 3 - 1 = 2.
        if (newest != m_loaded.rend()) Unload(m_loaded.rend() - newest - 1);
    }
}

void SceneGraph::EndFrame() {
    // Destroying one object may doom more.
    for (size_t i = 0; i < m_doomed.size(); ++i) {
        if (SceneObject* object = m_doomed[i]) object->DestroyNow();
    }
    m_doomed.clear();
    Shared<TaskRunner>().FreeEnded();
    std::exchange(m_remains, {}).clear();
}

void SceneGraph::DestroyEverything() {
    while (!m_loaded.empty()) Unload(m_loaded.size() - 1);
    // The newest go first, and a manager that is used while they go is simply made and destroyed again.
    while (m_survivors->ChildCount() > 0) m_survivors->Child(m_survivors->ChildCount() - 1).DestroyNow();
    EndFrame();
}

void SceneGraph::Load(const SceneRecipe& scene) {
    SceneObject& root = *m_loaded.emplace_back(std::make_unique<SceneObject>(scene.name));
    root.m_isSceneRoot = true;
    root.Assemble(scene.build);
}

void SceneGraph::Unload(size_t index) {
    auto root = std::move(m_loaded[index]);
    m_loaded.erase(m_loaded.begin() + static_cast<std::ptrdiff_t>(index));
    root->DestroyNow();
    // A root has no parent to be detached from, so DestroyNow() leaves handing it over to this
    // line.
    FreeAtEndOfFrame(std::move(root));
}

}  // namespace engine
