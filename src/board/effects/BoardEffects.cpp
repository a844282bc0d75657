/*
 * Places effects on the board, either newly made in the current scene or taken from the board's
 * pool, and plays one random clip out of several.
 */
#include "board/effects/BoardEffects.h"

#include "board/Board.h"
#include "board/BoardMessages.h"
#include "core/pools/GameObjectPoolManager.h"
#include "core/sound/SoundManager.h"
#include "platform/Random.h"

SceneObject& PlaceEffect(const Template& prefab, Vec3 position) {
    return prefab.Instantiate(Scenes::Current(), [position](SceneObject& effect) { effect.SetPosition(position); });
}

void PlacePooledEffect(const Template& prefab, Vec3 position) {
    SceneObject& effect = Board::Instance().poolManager->PoolGet(prefab);
    // A pooled object can still carry the place and turn of its last use, so both are set before
    // kPoolPostInit goes out.
    effect.SetPosition(position);
    effect.SetRotation(kNoRotation);
    effect.Send(kPoolPostInit);
}

void TurnAtRandom(SceneObject& effect, Vec3 axis) {
    effect.Rotate(axis * static_cast<float>(platform::RandomInt(0, 360)));
}

SceneObject& PlacePoof(const Template& prefab, Vec3 position, Vec3 scale, float height) {
    return prefab.Instantiate(Scenes::Current(), [&](SceneObject& poof) {
        poof.SetLocalScale(scale);
        TurnAtRandom(poof, {0, 0, 1});
        // Forward points into the board, so subtracting it lifts the poof.
        poof.SetPosition(position - poof.Forward() * height);
    });
}

void PlayAnyWorldSound(const std::vector<SoundClip>& clips, float volume) {
    if (clips.empty()) return;
    SoundManager::PlayWorldSound(clips[platform::RandomInt(0, static_cast<int>(clips.size()))], volume);
}
