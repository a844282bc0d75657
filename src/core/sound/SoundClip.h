#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"

/// Empty stands for silence.
using SoundClip = std::shared_ptr<const engine::AudioClip>;
