/*
 * Plays sounds in two ways: lasting sources, made once on child objects in OnCreate(), serve
 * music, loops and clicks, while a one-shot gets a child object of its own that goes when the clip
 * ends. One-shots pass through MayStart(), which reads the effects switch and a table of the time
 * since each clip last started; OnUpdate() ages that table. The effects switch is loaded at
 * creation and written at each toggle, whereas the music switch is not saved.
 */
#include "core/sound/SoundManager.h"

#include <nlohmann/json.hpp>

#include "core/data/Binary.h"
#include "core/data/SaveFileNames.h"
#include "core/data/SaveFiles.h"
#include "core/sound/OneShotSound.h"
#include "core/sound/SoundBehavior.h"
#include "platform/Random.h"

namespace {

constexpr float minTimeBetweenLikeSounds = 0.1f;  // seconds of frame time
constexpr float kWorldPitchVariation = 0.12f;
constexpr const char* kSfxEnabledKey = "sfxEnabled";

/// From -0.5 to 0.49.
float RandomStray() {
    return static_cast<float>(platform::RandomInt(0, 100) - 50) / 100;
}

}  // namespace

void SoundManager::OnCreate() {
    const auto* registered = Resources::Find<SoundManagerClips>(SoundManagerClips::kPath);
    // Without a registered resource the sources are still made, with null clips, so the pointers
    // below are set either way.
    const SoundManagerClips clips = registered ? *registered : SoundManagerClips{};
    m_flashlightLoop = &AddSource("FlashlightLoop", clips.flashlightLoop, true);
    m_whirlwindLoop = &AddSource("WhirlwindLoop", clips.whirlwindLoop, true);
    m_buttonClick = &AddSource("ButtonClick", clips.buttonClick, false);
    m_backButtonClick = &AddSource("BackButtonClick", clips.backButtonClick, false);
    gameMusicBehavior = &AddSource("GameMusic", clips.gameMusic, true);
    menuMusicBehavior = &AddSource("MenuMusic", clips.menuMusic, true);
    LoadUserSettings();
}

void SoundManager::OnUpdate() {
    // Frame time is scaled, so the gap between like sounds lasts longer when the engine's time
    // scale is below 1.
    for (auto& [clip, seconds] : m_secondsSinceLastPlayed) seconds += FrameTime();
}

SoundBehavior& SoundManager::AddSource(std::string_view name, SoundClip clip, bool loops) {
    SceneObject& object = Object().AddChild(name);
    auto& source = object.Add<AudioSource>();
    source.SetClip(clip);
    source.SetLoop(loops);
    return object.Add<SoundBehavior>();
}

bool SoundManager::MayStart(SoundClip clip) {
    if (!clip || !bSFXEnabled) return false;
    const auto played = m_secondsSinceLastPlayed.find(clip);
    return played == m_secondsSinceLastPlayed.end() || played->second >= minTimeBetweenLikeSounds;
}

OneShotSound* SoundManager::PlayOneShot(SoundClip audioClip, float volume, float pitch, float pitchVariation) {
    SoundManager& manager = instance();
    if (!manager.MayStart(audioClip)) return nullptr;
    // A second request for the clip in the same frame finds 0 here, which is below 0.1, and gets
    // null.
    manager.m_secondsSinceLastPlayed[audioClip] = 0;

    SceneObject& object = manager.Object().AddChild("One Shot Sound");
    auto& source = object.Add<AudioSource>();
    source.SetClip(audioClip);
    // With a pitch of 1 and a variation of 0.12, a stray of -0.5 gives 0.94.
    source.SetPitch(pitch + RandomStray() * pitchVariation);
    source.SetVolume(volume);
    auto& sound = object.Add<OneShotSound>();
    sound.Play();
    return &sound;
}

void SoundManager::PlayWorldSound(SoundClip audioClip, float volume) {
    PlayOneShot(audioClip, volume, 1, kWorldPitchVariation);
}

void SoundManager::PlayButtonClick() {
    if (IsSFXEnabled()) instance().m_buttonClick->Play(1);
}

void SoundManager::PlayBackButtonClick() {
    if (IsSFXEnabled()) instance().m_backButtonClick->Play(1);
}

void SoundManager::ToggleEnableSFX() {
    instance().bSFXEnabled = !IsSFXEnabled();
    instance().SaveUserSettings();
}

void SoundManager::LoadUserSettings() {
    LoadSaveFile(soundSettingsFilename, [this](std::string_view text) {
        try {
            // A missing key counts as on. Text that is not JSON, or a value of the wrong type,
            // throws and is passed on as a FormatError.
            bSFXEnabled = nlohmann::json::parse(text).value(kSfxEnabledKey, true);
        } catch (const nlohmann::json::exception& error) {
            throw FormatError(error.what());
        }
    });
}

void SoundManager::SaveUserSettings() const {
    WriteSaveFile(soundSettingsFilename, nlohmann::json{{kSfxEnabledKey, bSFXEnabled}}.dump());
}

void SoundManager::FlashlightOn() {
    ++numFlashlights;
    // Does nothing for a second beam while the loop already plays; only the count goes up.
    m_flashlightLoop->Play(1);
}

void SoundManager::FlashlightOff() {
    --numFlashlights;
    // With two beams, the first to go leaves 1 and the hum goes on; the second leaves 0 and stops
    // it.
    if (numFlashlights == 0) m_flashlightLoop->Stop();
    if (numFlashlights < 0) LogError("NEGATIVE FLASHLIGHTS!");
}

void SoundManager::WhirlwindOn() {
    m_whirlwindLoop->Play(1);
}

void SoundManager::WhirlwindOff() {
    m_whirlwindLoop->Stop();
}

void SoundManager::StartGameMusic() {
    if (IsMusicEnabled()) instance().gameMusicBehavior->Play(instance().gameMusicVolume);
}

void SoundManager::StopGameMusic() {
    instance().gameMusicBehavior->Stop();
}

void SoundManager::StartMenuMusic() {
    if (IsMusicEnabled()) instance().menuMusicBehavior->Play(1);
}

void SoundManager::StopMenuMusic() {
    instance().menuMusicBehavior->Stop();
}

void SoundManager::GameMusic_EnableHPFilter(bool on) {
    instance().gameMusicBehavior->EnableHPFilter(on);
}

void SoundManager::SetMusicClip(SoundClip clip) {
    instance().gameMusicBehavior->Get<AudioSource>().SetClip(clip);
}
