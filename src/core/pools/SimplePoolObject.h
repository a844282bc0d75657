#pragma once

#include "core/pools/GameObjectPool.h"

/// A pooled object that goes back when it is told to.
class SimplePoolObject final : public Component {
public:
    /// Does nothing for an object that came from no pool, or is back already.
    void EverybodyBackInThePool() {
        if (GameObjectPool* pool = std::exchange(myPool, nullptr)) pool->Put(Object());
    }

    Handle<GameObjectPool> myPool;

private:
    void OnCreate() override {
        Listen(kPoolGet, [this](GameObjectPool* owningPool) { myPool = owningPool; });
    }
};
