/*
 * Reveals starCount stars one by one, each with a pop and a sound; Restart stops a running
 * sequence and hides every star before it begins again.
 */
#include "ui/dialogs/StarAnimation.h"

#include "core/sound/SoundManager.h"
#include "engine/animation/Tween.h"

namespace {

constexpr float kSecondsPerStar = 0.35f;
constexpr float kPitchStep = 0.12f;
constexpr Tween kPop{.amount = Vec3{2.2f}, .duration = 0.3f};

}  // namespace

void StarAnimation::Restart() {
    StopAllTasks();
    for (SceneObject* star : stars) star->SetActive(false);
    StartTask(PopStarsIn());
}

Task StarAnimation::PopStarsIn() {
    for (int i = 0; i < std::min<int>(starCount, static_cast<int>(stars.size())); ++i) {
        co_await Seconds(kSecondsPerStar);
        stars[i]->SetActive(true);
        ScaleFrom(*stars[i], kPop);
        // The pitch climbs with each star: 1, 1.12, 1.24, then 1.36 for a fourth.
        SoundManager::PlayOneShot(starSound, 1, 1 + kPitchStep * static_cast<float>(i));
    }
}
