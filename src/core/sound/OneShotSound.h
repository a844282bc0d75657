#pragma once

#include "engine/Prelude.h"

/// One playing of a clip. Its object goes when the sound has ended.
class OneShotSound final : public Component {
public:
    void Play();
    void Stop();
    /// The message goes to `object` and its children.
    void RegisterForSoundEndedCallback(SceneObject& object, const Message<OneShotSound*>& message);

private:
    void OnUpdate() override;

    bool startedPlaying = false;
    Handle<SceneObject> m_objectToNotifyWhenDone;
    const Message<OneShotSound*>* m_functionToCallWhenDone = nullptr;
};
