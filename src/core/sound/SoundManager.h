#pragma once

#include <map>

#include "core/sound/SoundClip.h"
#include "engine/Prelude.h"

class OneShotSound;
class SoundBehavior;

/// The clips of the manager's own sources: a resource that the content registers under kPath.
struct SoundManagerClips {
    static constexpr std::string_view kPath = "Sounds/SoundManagerClips";

    SoundClip flashlightLoop = nullptr;
    SoundClip whirlwindLoop = nullptr;
    SoundClip buttonClick = nullptr;
    SoundClip backButtonClick = nullptr;
    SoundClip gameMusic = nullptr;
    SoundClip menuMusic = nullptr;
};

/// Plays the game's sounds, and keeps the player's choice of whether effects are on. It outlives every scene.
class SoundManager final : public Component {
public:
    static SoundManager& instance() { return AppManager<SoundManager>("_SoundManager"); }

    /// Null, and silent, without a clip, with effects off, or when the clip has only just started: fifty roruze that
    /// die in one frame make one sound. The pitch strays by up to half of `pitchVariation` either way.
    static OneShotSound* PlayOneShot(SoundClip audioClip, float volume = 1, float pitch = 1, float pitchVariation = 0);
    /// A one-shot with the variation of pitch that everything on the board has.
    static void PlayWorldSound(SoundClip audioClip, float volume = 1);
    static void PlayButtonClick();
    static void PlayBackButtonClick();

    static bool IsSFXEnabled() { return instance().bSFXEnabled; }
    /// Saves the choice at once.
    static void ToggleEnableSFX();
    static void Wut() { ToggleEnableSFX(); }

    // The loops play whether or not effects are on; a level mutes them. The flashlight's counts the beams that shine.
    void FlashlightOn();
    void FlashlightOff();
    void WhirlwindOn();
    void WhirlwindOff();

    static void StartGameMusic();
    static void StopGameMusic();
    static void StartMenuMusic();
    static void StopMenuMusic();
    static void GameMusic_EnableHPFilter(bool on);
    /// Stops the game music and gives it another clip.
    static void SetMusicClip(SoundClip clip);
    static bool IsMusicEnabled() { return instance().bMusicEnabled; }
    static void ToggleEnableMusic() { instance().bMusicEnabled = !IsMusicEnabled(); }

    float gameMusicVolume = 1;

private:
    void OnCreate() override;
    void OnUpdate() override;

    SoundBehavior& AddSource(std::string_view name, SoundClip clip, bool loops);
    bool MayStart(SoundClip clip);
    void LoadUserSettings();
    void SaveUserSettings() const;

    bool bSFXEnabled = true;
    bool bMusicEnabled = true;
    int numFlashlights = 0;
    std::map<SoundClip, float> m_secondsSinceLastPlayed;

    // On children of the manager's object, so they live as long as it does.
    SoundBehavior* m_flashlightLoop = nullptr;
    SoundBehavior* m_whirlwindLoop = nullptr;
    SoundBehavior* m_buttonClick = nullptr;
    SoundBehavior* m_backButtonClick = nullptr;
    SoundBehavior* gameMusicBehavior = nullptr;
    SoundBehavior* menuMusicBehavior = nullptr;
};
