/*
 * Fits the object's scale to the camera on each update, so a changed aspect or orthographic size
 * takes effect in the next one.
 */
#include "core/screen/StretchToFill.h"

namespace {

constexpr float kReferenceHeight = 640;  // pixels

}  // namespace

void StretchToFill::Stretch() {
    if (!gameCamera) gameCamera = Camera::Main();
    if (!gameCamera) return;

    // With limits of 16 and 9, a view of 2.0 counts as 1.78.
    const float aspect = std::min(gameCamera->aspect(), maxRatioW / maxRatioH);
    const float width = aspect * kReferenceHeight / nativePixelsWide * gameCamera->orthographicSize;
    const float height = fillScreenTopToBottom ? 1 : kReferenceHeight / nativePixelsHigh;
    Object().SetLocalScale({width, uniformStretch ? width : height, 1});
    if (alignToTopEdge && !uniformStretch) Object().SetLocalPosition({0, 1 - height, Object().LocalPosition().z});
}
