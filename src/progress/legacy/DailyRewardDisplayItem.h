/*
 * Declares one cell of the reward calendar, which is filled by Setup and changed once more when
 * its reward is collected.
 */
#pragma once

#include "core/data/Vocabulary.h"
#include "engine/Prelude.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// One day of the reward calendar.
class DailyRewardDisplayItem final : public Component {
public:
    /// `day` counts from 0.
    void Setup(CurrencyType currencyType, int amount, int day, bool alreadyCollected, bool isToday) const;
    // Builds on the state that Setup left, so call it afterwards.
    void ShowJustCollected() const;

    Handle<Image> m_currencyIcon;
    Handle<Text> m_day;
    Handle<Text> m_amount;
    Handle<SceneObject> m_todayBG;
    Handle<SceneObject> m_todayLabelBG;
    Handle<SceneObject> m_collectedDarkener;
    // On for the days before today.
    Handle<SceneObject> m_collectedCheckmark;
    Handle<SceneObject> m_collectedCheckmarkEffect;
};
