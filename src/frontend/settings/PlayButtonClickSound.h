#pragma once

#include "core/sound/SoundManager.h"

/// The two sounds that a button of the menus can be given as its feedback.
class PlayButtonClickSound {
public:
    static void PlayButtonClick() { SoundManager::PlayButtonClick(); }
    static void PlayBackButtonClick() { SoundManager::PlayBackButtonClick(); }
};
