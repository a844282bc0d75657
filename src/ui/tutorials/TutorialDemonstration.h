#pragma once

#include <functional>

#include "ui/Filling.h"

/// A dialog in which a hand plays on a mock board, over and over, while the game is paused.
class TutorialDemonstration : public Component {
public:
    Handle<RectTransform> m_tutorialHand;
    Handle<RectTransform> m_tutorialHandAwayLocation;

protected:
    /// Calls `step` every frame with the share of `duration` that has passed, ending on 1.
    static Task Over(float duration, std::function<void(float)> step);

    Task MoveHand(const Handle<RectTransform>& from, const Handle<RectTransform>& to, float duration) const;
    void PlaceHand(const RectTransform& from, const RectTransform& to, float t) const;
    void RestHand() const;
    void SetHandPressed(bool pressed) const;
};
