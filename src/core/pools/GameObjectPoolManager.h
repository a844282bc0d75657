#pragma once

#include <vector>

#include "core/pools/GameObjectPool.h"

/// One pool for each template, made when the template is first asked for.
class GameObjectPoolManager final : public Component {
public:
    SceneObject& PoolGet(const Template& objectPrefab);

private:
    GameObjectPool& PoolOf(const Template& objectPrefab);

    std::vector<Handle<GameObjectPool>> pools;
};
