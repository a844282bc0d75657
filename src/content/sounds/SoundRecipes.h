#pragma once

#include <vector>

#include "content/sounds/Sound.h"

/// Whether the sound is made to repeat without a seam.
bool IsLoop(Sound sound);

/// Seconds.
float LengthOf(Sound sound);

/// Synthesises the sound's mono samples, at `engine::kSynthesisRate`.
std::vector<float> MakeSamples(Sound sound);
