/*
 * Looks scenes up by name in Resources and passes loads and unloads to the shared SceneGraph as
 * requests, which leave the loaded scenes untouched until they are applied. The searches take the
 * roots from the bottom scene up with the survivors last, so the first match in that order wins.
 */
#include "engine/scene/Scenes.h"

#include <algorithm>

#include "engine/Resources.h"
#include "engine/scene/SceneGraph.h"
#include "platform/Log.h"

namespace engine {
namespace {

// An unknown name is logged and queues nothing.
void Request(SceneGraph::Change change, std::string_view name) {
    if (const auto* scene = Resources::Find<SceneRecipe>(name)) {
        Shared<SceneGraph>().Request(change, *scene);
    } else {
        platform::LogError("Scene not found! ({})", name);
    }
}

}  // namespace

void Scenes::Register(std::string_view name, Builder build) {
    Resources::Register<SceneRecipe>(name,
                                     [recipe = SceneRecipe{std::string(name), std::move(build)}] { return recipe; });
}

bool Scenes::Exists(std::string_view name) {
    return Resources::Find<SceneRecipe>(name) != nullptr;
}

void Scenes::Load(std::string_view name) {
    Request(SceneGraph::Change::Replace, name);
}

void Scenes::LoadOnTop(std::string_view name) {
    Request(SceneGraph::Change::Add, name);
}

void Scenes::Unload(std::string_view name) {
    Request(SceneGraph::Change::Unload, name);
}

bool Scenes::IsLoaded(std::string_view name) {
    const auto* scene = Resources::Find<SceneRecipe>(name);
    const auto& loaded = Shared<SceneGraph>().Loaded();
    // Compares with the registered spelling, since the lookup ignores letter case: for a scene
    // registered as "Menu", asking for "menu" still matches its root.
    return scene &&
           std::any_of(loaded.begin(), loaded.end(), [&](const auto& root) { return root->Name() == scene->name; });
}

bool Scenes::IsChanging() {
    return Shared<SceneGraph>().HasRequests();
}

std::vector<SceneObject*> Scenes::Loaded() {
    std::vector<SceneObject*> roots;
    for (const auto& root : Shared<SceneGraph>().Loaded()) roots.push_back(root.get());
    return roots;
}

std::vector<SceneObject*> Scenes::AllRoots() {
    std::vector<SceneObject*> roots = Loaded();
    roots.push_back(&Survivors());
    return roots;
}

SceneObject& Scenes::Current() {
    const auto& loaded = Shared<SceneGraph>().Loaded();
    return loaded.empty() ? Survivors() : *loaded.front();
}

SceneObject& Scenes::Survivors() {
    return Shared<SceneGraph>().Survivors();
}

namespace {

// Tries the path from this object, then from each child in turn. The object itself is not
// compared, so FindObject() does not return the root of a scene.
SceneObject* FindBelow(const SceneObject& parent, std::string_view path, Search search) {
    SceneObject* direct = parent.FindChild(path);
    if (direct && (search == Search::All || direct->IsActiveInScene())) return direct;
    for (SceneObject& child : parent.Children()) {
        if (search == Search::Active && !child.IsActiveInScene()) continue;
        // FindChild() reports only the first child of that name, so when that one is hidden, an
        // active sibling of the same name is found here.
        if (child.Name() == path) return &child;
        if (SceneObject* found = FindBelow(child, path, search)) return found;
    }
    return nullptr;
}

}  // namespace

SceneObject* FindObject(std::string_view path, Search search) {
    for (SceneObject* root : Scenes::AllRoots()) {
        if (SceneObject* found = FindBelow(*root, path, search)) return found;
    }
    return nullptr;
}

SceneObject* FindWithTag(std::string_view tag) {
    const std::vector<SceneObject*> found = FindAllWithTag(tag);
    return found.empty() ? nullptr : found.front();
}

std::vector<SceneObject*> FindAllWithTag(std::string_view tag) {
    std::vector<SceneObject*> found;
    for (SceneObject* root : Scenes::AllRoots()) {
        // Visit() starts at the root itself, so a tagged root counts, and by default it passes
        // over hidden branches.
        root->Visit([&](SceneObject& object) {
            if (object.Tag() == tag) found.push_back(&object);
        });
    }
    return found;
}

}  // namespace engine
