#pragma once

#include <initializer_list>
#include <vector>

#include "content/sounds/Sound.h"
#include "engine/audio/AudioClip.h"

/// The sound's one clip, which lives until the app is torn down.
const engine::AudioClip* ClipOf(Sound sound);
std::vector<const engine::AudioClip*> ClipsOf(std::initializer_list<Sound> sounds);

/// Gives the sound manager its loops and clicks.
void RegisterSounds();
