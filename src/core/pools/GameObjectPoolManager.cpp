/*
 * Finds the pool of a template by the template's address, or makes one as a child object.
 */
#include "core/pools/GameObjectPoolManager.h"

SceneObject& GameObjectPoolManager::PoolGet(const Template& objectPrefab) {
    return PoolOf(objectPrefab).Get();
}

GameObjectPool& GameObjectPoolManager::PoolOf(const Template& objectPrefab) {
    for (GameObjectPool* pool : pools) {
        if (pool && pool->gameObjectPrefab == &objectPrefab) return *pool;
    }
    auto& pool = Object().AddChild("Auto Pool (" + objectPrefab.Name() + ")").Add<GameObjectPool>();
    // Set before Get runs, because the first Get fills the pool from this template.
    pool.gameObjectPrefab = &objectPrefab;
    pools.emplace_back(pool);
    return pool;
}
