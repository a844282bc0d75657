/*
 * Supplies the timed hand movements from which tutorial dialogs build their demonstrations.
 */
#include "ui/tutorials/TutorialDemonstration.h"

#include "engine/widgets/RectTransform.h"

namespace {

constexpr float kPressedScale = 0.9f;

}  // namespace

// For 0.5 s at frames of 0.2 s the step gets 0.4, 0.8 and 1. It never gets 0, and a duration of 0
// does not call it at all.
Task TutorialDemonstration::Over(float duration, std::function<void(float)> step) {
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += FrameTime();
        step(std::min(elapsed / duration, 1.f));
        co_await NextFrame();
    }
}

Task TutorialDemonstration::MoveHand(const Handle<RectTransform>& from, const Handle<RectTransform>& to,
                                     float duration) const {
    // The handles are copied into the lambda, since the task runs on after this call has returned.
    return Over(duration, [this, from, to](float t) { PlaceHand(*from, *to, t); });
}

void TutorialDemonstration::PlaceHand(const RectTransform& from, const RectTransform& to, float t) const {
    m_tutorialHand->anchoredPosition = Lerp(*from.anchoredPosition, *to.anchoredPosition, t);
}

void TutorialDemonstration::RestHand() const {
    m_tutorialHand->anchoredPosition = m_tutorialHandAwayLocation->anchoredPosition;
    SetHandPressed(false);
}

void TutorialDemonstration::SetHandPressed(bool pressed) const {
    m_tutorialHand->Object().SetLocalScale(pressed ? kPressedScale : 1);
}
