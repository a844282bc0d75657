#pragma once

#include <deque>

#include "engine/Prelude.h"

/// Hidden instances of one template, handed out oldest first. It grows when it runs empty.
class GameObjectPool final : public Component {
public:
    /// Fills the pool. One that is placed in a scene does so by itself.
    void PoolManagerPostInit();

    /// Shows an instance and sends kPoolGet to it and its children.
    SceneObject& Get();
    /// Takes back what Get handed out, once.
    void Put(SceneObject& returningObj);

    int startingPoolSize = 4;
    const Template* gameObjectPrefab = nullptr;
    Handle<SceneObject> parentGameObject;  // of the waiting instances; the pool's own object when empty

private:
    void OnStart() override { PoolManagerPostInit(); }

    SceneObject& Home() const { return parentGameObject ? *parentGameObject : Object(); }
    SceneObject& MakeHiddenInstance() const;
    SceneObject& TakeInstance();

    std::deque<Handle<SceneObject>> gameObjects;
    bool m_filled = false;
};

/// Tells an object that it has been handed out, and by which pool.
inline constexpr Message<GameObjectPool*> kPoolGet{"PoolGet"};
