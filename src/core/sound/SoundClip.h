#pragma once

#include "engine/audio/AudioClip.h"

/// A shared clip, which lives as long as the app. Null stands for silence.
using SoundClip = const engine::AudioClip*;
