/*
 * Turns sounds into clips through the resource cache, keyed by the enum's number, and registers
 * the set of clips that the sound manager loads by path.
 */
#include "content/sounds/Sounds.h"

#include <string>

#include "content/sounds/SoundRecipes.h"
#include "core/sound/SoundManager.h"
#include "engine/Resources.h"
#include "engine/audio/Synthesiser.h"

using engine::AudioClip;

const AudioClip* ClipOf(Sound sound) {
    return &engine::Resources::Cached<AudioClip>("Sounds/" + std::to_string(static_cast<int>(sound)), [sound] {
        // The samples sit behind a second lambda, so making a clip works out its length but
        // synthesises nothing at this point. Both lambdas copy the sound, as the inner one
        // outlives this call.
        return AudioClip{LengthOf(sound), engine::kSynthesisRate, [sound] { return MakeSamples(sound); }};
    });
}

std::vector<const AudioClip*> ClipsOf(std::initializer_list<Sound> sounds) {
    std::vector<const AudioClip*> clips;
    for (const Sound sound : sounds) clips.push_back(ClipOf(sound));
    return clips;
}

void RegisterSounds() {
    engine::Resources::Register<SoundManagerClips>(SoundManagerClips::kPath, [] {
        return SoundManagerClips{.flashlightLoop = ClipOf(Sound::FlashlightLoop),
                                 .whirlwindLoop = ClipOf(Sound::WhirlwindLoop),
                                 .buttonClick = ClipOf(Sound::ButtonClick),
                                 .backButtonClick = ClipOf(Sound::BackButtonClick)};
    });
}
