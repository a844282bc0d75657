#pragma once

#include "core/sound/SoundClip.h"
#include "engine/Prelude.h"

class GameObjectPool;

/// An explosion that grows from half to full size, lingers, and goes. It also runs while the game is paused.
class Ru1Explosion final : public Component {
public:
    bool ignoreScale = false;
    float scaleUpTime = 0;  // seconds
    float fadeLastFrameSeconds = 0;
    Handle<SceneObject> topLevelObj;  // what goes, when that is not its own object
    SoundClip explosionSound;
    float explosionVolume = 1;

private:
    void OnCreate() override;
    void OnStart() override;

    void PoolGet(GameObjectPool* owningPool);
    Task Play();

    Handle<GameObjectPool> myPool;
};
