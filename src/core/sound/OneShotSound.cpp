/*
 * Plays one clip, then tells the registered object and destroys its own; Stop() leads there too,
 * at the next update.
 */
#include "core/sound/OneShotSound.h"

#include "engine/audio/AudioSource.h"

void OneShotSound::Play() {
    Get<AudioSource>().Play();
    startedPlaying = true;
}

void OneShotSound::Stop() {
    Get<AudioSource>().Stop();
}

void OneShotSound::RegisterForSoundEndedCallback(SceneObject& object, const Message<OneShotSound*>& message) {
    m_objectToNotifyWhenDone = object;
    // Only the address is kept, so the message must outlive the sound.
    m_functionToCallWhenDone = &message;
}

void OneShotSound::OnUpdate() {
    if (!startedPlaying || Get<AudioSource>().IsPlaying()) return;
    if (m_objectToNotifyWhenDone) m_objectToNotifyWhenDone->Broadcast(*m_functionToCallWhenDone, this);
    Object().Destroy();
}
