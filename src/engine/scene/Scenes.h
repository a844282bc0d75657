#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Shared.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// Scenes by name, which ignores letter case. Loading and unloading take effect between frames.
class Scenes {
public:
    /// `build` is handed the scene's root.
    static void Register(std::string_view name, Builder build);
    static bool Exists(std::string_view name);

    /// In place of every loaded scene. Scenes are quick to build, so this also serves as the background load.
    static void Load(std::string_view name);
    static void LoadOnTop(std::string_view name);
    static void Unload(std::string_view name);

    static bool IsLoaded(std::string_view name);
    /// True from a request until it has taken effect.
    static bool IsChanging();
    /// The roots of the loaded scenes, from the bottom up. Each is named after its scene.
    static std::vector<SceneObject*> Loaded();
    /// As Loaded(), followed by the root of the objects that survive a load.
    static std::vector<SceneObject*> AllRoots();
    /// Where an object without a parent goes: the bottom scene, or among the survivors when there is none.
    static SceneObject& Current();

    static SceneObject& Survivors();
    static void KeepAcrossLoads(SceneObject& object) { object.SetParent(Survivors(), true); }
};

// These search every scene, so keep what they find instead of asking each frame.

/// By name, or by a path such as "_Managers/Zi2GameManager" that may begin at any depth.
SceneObject* FindObject(std::string_view path, Search search = Search::Active);
SceneObject* FindWithTag(std::string_view tag);
std::vector<SceneObject*> FindAllWithTag(std::string_view tag);

template <class T>
std::vector<T*> FindComponents(Search search = Search::Active) {
    std::vector<T*> found;
    for (SceneObject* root : Scenes::AllRoots()) {
        const std::vector<T*> inScene = root->FindAllInChildren<T>(search);
        found.insert(found.end(), inScene.begin(), inScene.end());
    }
    return found;
}

template <class T>
T* FindComponent(Search search = Search::Active) {
    for (SceneObject* root : Scenes::AllRoots()) {
        if (T* component = root->FindInChildren<T>(search)) return component;
    }
    return nullptr;
}

/// The app-wide instance of a manager: made on first use on an object of its own, and kept across loads.
template <class T>
T& AppManager(std::string_view objectName) {
    struct Slot {
        Handle<T> manager;
    };
    Handle<T>& manager = Shared<Slot>().manager;
    if (!manager) Scenes::Survivors().AddChild(objectName, [&](SceneObject& object) { manager = object.Add<T>(); });
    return *manager;
}

}  // namespace engine
