/*
 * Drags a row sideways, placing it on each hold from the pointer and row positions stored at the
 * press, which therefore has to come first.
 */
#include "frontend/legacy/LevelPackCoverAnchor.h"

#include "platform/Screen.h"

Vec3 LevelPackCoverAnchor::ConvertPixelCoordsToWorldCoords(Vec3 pixelPos) {
    const Vec2 halfScreen = Vec2(platform::ScreenSize()) / 2.f;
    // Both axes are divided by half the height, so they share one scale: on a 1920 by 1080 screen,
    // pixel x 1500 becomes (1500 - 960) / 540 = 1.
    return {(Vec2(pixelPos) - halfScreen) / halfScreen.y, pixelPos.z};
}

void LevelPackCoverAnchor::OnLevelPackCoverPress(Vec3 pixelPos) {
    lpcInitialPosition = ConvertPixelCoordsToWorldCoords(pixelPos);
    lpcInitialAnchorPos = Object().Position();
}

void LevelPackCoverAnchor::OnLevelPackCoverHold(Vec3 pixelPos) {
    const float dragged = ConvertPixelCoordsToWorldCoords(pixelPos).x - lpcInitialPosition.x;
    Vec3 position = lpcInitialAnchorPos;
    position.x = std::max(std::min(position.x + dragged, 0.f), maxOffset);
    Object().SetPosition(position);
}

void LevelPackCoverAnchor::SetSliderPosition(float position) {
    const Vec3 present = Object().Position();
    Object().SetPosition({maxOffset * position, present.y, present.z});
}
