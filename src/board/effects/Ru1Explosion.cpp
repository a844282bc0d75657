/*
 * Runs one explosion from its start, or from a pool's message, through growth and a wait to its
 * return or destruction. Both ways in meet in PoolGet, which stops the earlier run before it
 * starts Play, so two runs never scale the same object.
 */
#include "board/effects/Ru1Explosion.h"

#include "core/pools/GameObjectPool.h"
#include "core/sound/SoundManager.h"

namespace {
constexpr float kStartScale = 0.5f;
}

void Ru1Explosion::OnCreate() {
    Listen(kPoolGet, &Ru1Explosion::PoolGet);
}

void Ru1Explosion::OnStart() {
    // A pool that has already sent its message has set myPool, and the explosion is not started
    // twice.
    if (!myPool) PoolGet(nullptr);
}

void Ru1Explosion::PoolGet(GameObjectPool* owningPool) {
    myPool = owningPool;
    SoundManager::PlayWorldSound(explosionSound, explosionVolume);
    StopAllTasks();
    StartTask(Play());
}

Task Ru1Explosion::Play() {
    for (float currentScaleUpTime = 0; currentScaleUpTime < scaleUpTime; currentScaleUpTime += FrameTime()) {
        if (!ignoreScale) Object().SetLocalScale(Lerp(kStartScale, 1.f, currentScaleUpTime / scaleUpTime));
        co_await NextFrame();
    }
    if (!ignoreScale) Object().SetLocalScale(1);
    co_await Seconds(fadeLastFrameSeconds);

    SceneObject& whole = topLevelObj ? *topLevelObj : Object();
    if (myPool) {
        myPool->Put(whole);
    } else {
        whole.Destroy();
    }
}
