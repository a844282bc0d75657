/*
 * Holds four independent components that set an object's activity, its position or a sound's mute
 * state from the cookie count, the camera, the sound setting or a timer.
 */
#include "ui/legacy/ScreenHelpers.h"

#include "board/Board.h"
#include "core/services/Time2.h"
#include "core/sound/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"

namespace {

// Runs down like any other time, but lasts over 27 hours (99999 / 3600).
constexpr float kDoorBarSeconds = 99999;

}  // namespace

void CookiePowerButton::ActivatePower() const {
    if (Board::Instance().counters.numCookies >= costInCookies) Object().SetActive(false);
}

void MoveToScreenEdge::MoveIt() const {
    if (!gameCamera) return;
    Vec3 position = Object().Position();
    if (rightEdge || leftEdge) {
        position.x = rightEdge ? gameCamera->aspect() : -gameCamera->aspect();
    } else if (topEdge || bottomEdge) {
        position.y = topEdge ? gameCamera->orthographicSize : -gameCamera->orthographicSize;
    }
    Object().SetPosition(position);
}

void MoveToScreenEdge::OnStart() {
    if (!gameCamera) gameCamera = FindComponent<Camera>();
    MoveIt();
}

void LoopingSoundMonitor::OnUpdate() {
    myAudioSource->SetMute(!SoundManager::IsSFXEnabled() || Time2::timeScale() == 0);
}

void HealthBar::Show(bool isTheDoor) {
    Object().SetActive(true);
    // A call while the bar is up starts its time afresh.
    visibleSecondsLeft = isTheDoor ? kDoorBarSeconds : secondsToStayVisible;
}

void HealthBar::OnUpdate() {
    // A bar without time left is skipped, so one that Show has not timed is never switched off
    // here.
    if (visibleSecondsLeft <= 0) return;
    visibleSecondsLeft -= FrameTime();
    if (visibleSecondsLeft <= 0) Object().SetActive(false);
}
