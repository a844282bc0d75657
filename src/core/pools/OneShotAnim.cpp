#include "core/pools/OneShotAnim.h"

#include "core/sound/SoundManager.h"

void OneShotAnim::OnCreate() {
    Listen(kPoolGet, &OneShotAnim::PoolGet);
    Listen(kPutOneShotAnims, &OneShotAnim::PutOneShotAnims);
}

void OneShotAnim::OnStart() {
    if (!m_myPool) PoolGet(nullptr);
}

void OneShotAnim::OnUpdate() {
    if (!m_currentFadeTime) return;
    *m_currentFadeTime -= FrameTime();
    if (*m_currentFadeTime > 0) return;
    if (m_myPool) {
        PutOneShotAnims();
    } else {
        Object().Destroy();
    }
}

void OneShotAnim::PoolGet(GameObjectPool* owningPool) {
    m_myPool = owningPool;
    m_currentFadeTime = lifetime;
    for (SoundClip clip : playAllThese) SoundManager::PlayWorldSound(clip);
}

void OneShotAnim::PutOneShotAnims() {
    if (GameObjectPool* pool = std::exchange(m_myPool, nullptr)) pool->Put(Object());
}
