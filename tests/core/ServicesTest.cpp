/*
 * Runs the game clock, the object pools and the sound manager through simulated frames and checks
 * what has stopped, come back or been saved by then. RunFrames is what moves time on, so the frame
 * counts are chosen to fall just before and just after a deadline.
 */
#include "core/pools/DestroyAfterTimer.h"
#include "core/pools/GameObjectPoolManager.h"
#include "core/pools/OneShotAnim.h"
#include "core/services/Time2.h"
#include "core/sound/FlashlightBeamSound.h"
#include "core/sound/OneShotSound.h"
#include "engine/audio/AudioSource.h"
#include "support/CoreTest.h"

namespace {

using GameClock = CoreTest;
using Sounds = CoreTest;

SoundClip HalfSecondClip(std::string_view name) {
    // 22050 samples at 44100 per second last half a second. The clip is cached by name, so asking
    // for a name again gives the same clip.
    return &Resources::Cached<AudioClip>(name, [] { return AudioClip{std::vector<float>(22050), 44100}; });
}

TEST_F(GameClock, CapsTheFrameAndStopsWhileEitherHoldIsOn) {
    Time2::SetTimeScale(2);
    RunFrames(1, 0.2f);
    // The frame of 0.2 s is cut to a thirtieth of a second first, and the time scale of 2 is
    // applied after that.
    EXPECT_EQ(Time2::deltaTime(), 2 * 0.033333335f);

    Time2::instance().SetPaused(true);
    Time2::instance().SetPaused2(true);
    // Releasing one hold must not release the other.
    Time2::instance().SetPaused(false);
    RunFrames(1, 0.01f);
    EXPECT_EQ(Time2::deltaTime(), 0);
    Time2::instance().SetPaused2(false);
    // No frame has run since the release, so deltaTime is worked out when it is asked for: 2 *
    // 0.01.
    EXPECT_EQ(Time2::deltaTime(), 0.02f);
}

TEST_F(GameClock, ATimedObjectRunsOutDuringAPauseButNotDuringAHold) {
    const Handle<DestroyAfterTimer> timed{&Scenes::Current().AddChild("Timed").Add<DestroyAfterTimer>()};
    Time2::instance().SetPaused2(true);
    RunFrames(60);
    // The hold has lasted 60 frames without ending the timer. Once the time scale is 0, the object
    // goes between the 28th and the 32nd frame.
    Time2::SetTimeScale(0);
    RunFrames(28);
    EXPECT_TRUE(timed);
    RunFrames(4);
    EXPECT_FALSE(timed);
}

class Pools : public CoreTest {
protected:
    Template m_puff{"Effects/Puff", [](SceneObject& puff) { puff.Add<OneShotAnim>().lifetime = 0.5f; }};
    GameObjectPoolManager& m_pools = Scenes::Current().AddChild("Pools").Add<GameObjectPoolManager>();
};

TEST_F(Pools, GrowOnDemandAndReuseTheOldestFirst) {
    std::vector<SceneObject*> puffs;
    for (int i = 0; i < 5; ++i) puffs.push_back(&m_pools.PoolGet(m_puff));
    puffs[4]->Send(kPutOneShotAnims);
    puffs[1]->Send(kPutOneShotAnims);
    EXPECT_FALSE(puffs[4]->IsActive());
    // Number 4 was given back before number 1, so it is handed out first. The child count below
    // shows that no sixth instance was made.
    EXPECT_EQ(&m_pools.PoolGet(m_puff), puffs[4]);
    EXPECT_TRUE(puffs[4]->IsActive());
    EXPECT_EQ(FindObject("Pools/Auto Pool (Puff)")->ChildCount(), 5);
}

TEST_F(Pools, AnEffectComesHomeWhenItsTimeIsUp) {
    SceneObject& puff = m_pools.PoolGet(m_puff);
    // The effect leaves the pool's object, so coming home has to change its parent as well as
    // switch it off.
    puff.SetParent(Scenes::Current());
    RunFrames(14);
    EXPECT_TRUE(puff.IsActive());
    RunFrames(3);
    EXPECT_FALSE(puff.IsActive());
    EXPECT_EQ(puff.Parent()->Name(), "Auto Pool (Puff)");
}

TEST_F(Pools, PassOverInstancesThatWereDestroyedWhileWaiting) {
    // The pool may still hold references to the destroyed instances, and it must skip them and
    // make a new one.
    m_pools.PoolGet(m_puff).Parent()->DestroyChildrenNow();
    RunFrames(1);
    EXPECT_TRUE(m_pools.PoolGet(m_puff).IsActiveInScene());
}

TEST_F(Sounds, AClipDoesNotStartTwiceWithinATenthOfASecond) {
    const SoundClip pop = HalfSecondClip("pop");
    const Handle<OneShotSound> first{SoundManager::PlayOneShot(pop)};
    EXPECT_TRUE(first);
    EXPECT_TRUE(SoundManager::PlayOneShot(HalfSecondClip("boing")));
    RunFrames(1, 0.05f);
    // Only 0.05 s have passed since the first "pop". The limit is kept for each clip, which is why
    // "boing" could start in between.
    EXPECT_FALSE(SoundManager::PlayOneShot(pop));
    RunFrames(1, 0.05f);
    EXPECT_TRUE(SoundManager::PlayOneShot(pop));
    RunFrames(15);
    EXPECT_FALSE(first);
}

TEST_F(Sounds, SwitchingEffectsOffLastsIntoTheNextRun) {
    SoundManager::ToggleEnableSFX();
    // The setting is written at once, not when the app closes.
    EXPECT_EQ(ReadData("sound_1001.dat"), R"({"sfxEnabled":false})");
    RestartApp();
    EXPECT_FALSE(SoundManager::PlayOneShot(HalfSecondClip("boing")));
}

TEST_F(Sounds, DamagedSettingsAreKeptAsideAndEffectsAreOn) {
    // The 3 is valid JSON but not a boolean, so the file counts as damaged.
    WriteData("sound_1001.dat", R"({"sfxEnabled":3})");
    EXPECT_TRUE(SoundManager::IsSFXEnabled());
    EXPECT_EQ(ReadData("sound_1001.dat.damaged"), R"({"sfxEnabled":3})");
}

TEST_F(Sounds, TheFlashlightHumsUntilTheLastBeamIsOff) {
    // The clips are registered before the first beam exists, because the beams need the loop from
    // them.
    Resources::Register<SoundManagerClips>(SoundManagerClips::kPath,
                                           [] { return SoundManagerClips{.flashlightLoop = HalfSecondClip("hum")}; });
    auto& first = Scenes::Current().AddChild("Beam").Add<FlashlightBeamSound>();
    auto& second = Scenes::Current().AddChild("Beam").Add<FlashlightBeamSound>();
    // Both beams share this one source on an object of its own, so the reference outlives them.
    const auto& hum = FindObject("FlashlightLoop")->Get<AudioSource>();
    first.Object().SetActive(false);
    RunFrames(60);
    EXPECT_TRUE(hum.IsPlaying());
    // A destroyed beam has to count as switched off, just like the deactivated one.
    second.Object().DestroyNow();
    EXPECT_FALSE(hum.IsPlaying());
}

}  // namespace
