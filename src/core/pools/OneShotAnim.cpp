/*
 * Starts an effect's sounds and timer when its pool hands it out, and returns or destroys it when
 * the time is up.
 */
#include "core/pools/OneShotAnim.h"

#include "core/sound/SoundManager.h"

void OneShotAnim::OnCreate() {
    Listen(kPoolGet, &OneShotAnim::PoolGet);
    Listen(kPutOneShotAnims, &OneShotAnim::PutOneShotAnims);
}

void OneShotAnim::OnStart() {
    // An effect that came from no pool gets no kPoolGet, so it starts itself here.
    if (!myPool) PoolGet(nullptr);
}

void OneShotAnim::OnUpdate() {
    if (!currentFadeTime) return;
    *currentFadeTime -= FrameTime();
    if (*currentFadeTime > 0) return;
    if (myPool) {
        PutOneShotAnims();
    } else {
        Object().Destroy();
    }
}

void OneShotAnim::PoolGet(GameObjectPool* owningPool) {
    myPool = owningPool;
    currentFadeTime = lifetime;
    for (SoundClip clip : playAllThese) SoundManager::PlayWorldSound(clip);
}

void OneShotAnim::PutOneShotAnims() {
    // Clearing myPool first makes a second call do nothing, so the object is not queued twice.
    if (GameObjectPool* pool = std::exchange(myPool, nullptr)) pool->Put(Object());
}
