#pragma once

#include <optional>
#include <vector>

#include "core/pools/GameObjectPool.h"
#include "core/sound/SoundClip.h"

/// Sent to something that dies, so that the effects that ride on it are not destroyed with it.
inline constexpr Message<> kPutOneShotAnims{"PutOneShotAnims"};

/// An effect that plays its sounds when it appears, and then goes back to its pool.
class OneShotAnim final : public Component {
public:
    /// Does nothing for an effect that came from no pool.
    void PutOneShotAnims();

    std::vector<SoundClip> playAllThese;
    /// Seconds of frame time after which the effect goes by itself; without it, it waits for kPutOneShotAnims.
    std::optional<float> lifetime;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void PoolGet(GameObjectPool* owningPool);

    Handle<GameObjectPool> myPool;
    std::optional<float> currentFadeTime;
};
