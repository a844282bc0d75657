#pragma once

#include "engine/Prelude.h"
#include "engine/audio/AudioSource.h"

/// A lasting source, for music, loops and clicks, that is not restarted while it plays.
class SoundBehavior final : public Component {
public:
    bool IsPlaying() const { return Get<AudioSource>().IsPlaying(); }

    void Play(float volume) {
        if (IsPlaying()) return;
        Get<AudioSource>().SetVolume(volume);
        Get<AudioSource>().Play();
    }

    void Stop() { Get<AudioSource>().Stop(); }
    void EnableHPFilter(bool on) { Get<AudioSource>().SetHighPass(on); }
};
