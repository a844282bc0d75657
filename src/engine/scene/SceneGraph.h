#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// A registered scene.
struct SceneRecipe {
    std::string name;
    Builder build;
};

/// Owns the loaded scenes, and does what has to wait for the gap between two frames.
/// Game code uses it through Scenes.h.
class SceneGraph {
public:
    enum class Change { Replace, Add, Unload };

    SceneGraph();

    void Request(Change change, const SceneRecipe& scene) { m_requests.push_back({change, &scene}); }
    bool HasRequests() const { return !m_requests.empty(); }
    void ApplyRequests();

    /// The root of the objects that survive a load.
    SceneObject& Survivors() const { return *m_survivors; }
    /// The scene that was loaded in place of the others, then those added on top.
    const std::vector<std::unique_ptr<SceneObject>>& Loaded() const { return m_loaded; }

    void DestroyAtEndOfFrame(SceneObject& object) { m_doomed.emplace_back(object); }
    void FreeAtEndOfFrame(std::shared_ptr<void> remains) { m_remains.push_back(std::move(remains)); }
    void EndFrame();
    void DestroyEverything();

private:
    struct PendingChange {
        Change change;
        const SceneRecipe* scene;
    };

    void Load(const SceneRecipe& scene);
    void Unload(size_t index);

    std::unique_ptr<SceneObject> m_survivors;
    std::vector<std::unique_ptr<SceneObject>> m_loaded;
    std::vector<PendingChange> m_requests;
    std::vector<Handle<SceneObject>> m_doomed;
    std::vector<std::shared_ptr<void>> m_remains;
};

}  // namespace engine
