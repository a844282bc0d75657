/*
 * Keeps hidden instances in a queue: Get takes from the front and Put adds to the back. An empty
 * queue makes Get build a new instance, which joins the queue once it is put back.
 */
#include "core/pools/GameObjectPool.h"

void GameObjectPool::PoolManagerPostInit() {
    // The flag makes filling happen once, whether the first Get or OnStart comes first.
    if (std::exchange(m_filled, true)) return;
    for (int i = 0; i < startingPoolSize; ++i) gameObjects.emplace_back(MakeHiddenInstance());
}

SceneObject& GameObjectPool::Get() {
    SceneObject& instance = TakeInstance();
    instance.SetActive(true);
    instance.Broadcast(kPoolGet, this);
    return instance;
}

void GameObjectPool::Put(SceneObject& returningObj) {
    returningObj.SetActive(false);
    if (returningObj.Parent() != &Home()) returningObj.SetParent(Home());
    gameObjects.emplace_back(returningObj);
}

/// Hidden from the start, so that nothing sounds or registers itself before it is handed out.
SceneObject& GameObjectPool::MakeHiddenInstance() const {
    return gameObjectPrefab->Instantiate(Home(), [](SceneObject& instance) { instance.SetActive(false); });
}

SceneObject& GameObjectPool::TakeInstance() {
    PoolManagerPostInit();
    while (!gameObjects.empty()) {
        SceneObject* oldest = gameObjects.front();
        gameObjects.pop_front();
        // A waiting instance can be destroyed from outside, for example with its parent, so dead
        // entries are dropped until a live one turns up.
        if (oldest && !oldest->IsDoomed()) return *oldest;
        LogWarning("A {} was destroyed while it waited in its pool", gameObjectPrefab->Name());
    }
    return MakeHiddenInstance();
}
