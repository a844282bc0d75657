/*
 * Fits a scrolling strip and its sky to the screen's orientation. A change swaps the button
 * layers, turns the strip, has the derived screen space it through LayOut, and only then updates
 * the sky, which depends on where the strip stands. Scrolling updates the sky too, through the
 * callback set on enabling.
 */
#include "frontend/IslandStripScreen.h"

#include "core/services/ActionManager.h"
#include "engine/widgets/Widgets.h"
#include "frontend/FrameRate.h"

void IslandStripScreen::HandleOrientationChange(bool force) {
    const platform::ScreenOrientation orientation = platform::CurrentOrientation();
    if (std::exchange(m_lastScreenOrientation, orientation) == orientation && !force) return;
    ActionManager::TriggerOrientationChanged(orientation);

    const bool portrait = platform::IsPortrait(orientation);
    m_gameUiPortrait->SetActive(portrait);
    m_gameUiLandscape->SetActive(!portrait);
    TurnStrip(portrait);
    LayOut(m_scrollRect->content->Get<LinearLayout>(), portrait);
    UpdateBGScroll();
}

void IslandStripScreen::UpdateBGScroll() {
    const float scrolled = m_scrollRect->content->anchoredPosition->x / m_stripUnit;
    m_skyCamera->SetLocalEuler({0, scrolled * m_skyCameraSpeed, 0});
}

void IslandStripScreen::OnEnable() {
    platform::SetTargetFrameRate(kGameFrameRate);
    // Forgets the orientation seen before, so that a known one counts as a change at the next
    // HandleOrientationChange, even if the device was not turned meanwhile.
    m_lastScreenOrientation = platform::ScreenOrientation::Unknown;
    m_scrollRect->onValueChanged = [this](Vec2 position) { ScrollPosChanged(position); };
}

void IslandStripScreen::TurnStrip(bool portrait) const {
    m_scrollRect->StopMovement();
    m_scrollRect->vertical = portrait;
    m_scrollRect->horizontal = !portrait;
    RectTransform& strip = *m_scrollRect->content;
    strip.Place(portrait ? Anchor::Top : Anchor::Left);
    strip.Get<LinearLayout>().axis = portrait ? Axis::Vertical : Axis::Horizontal;
}
