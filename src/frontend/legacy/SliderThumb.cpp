/*
 * Turns a held pixel position into a fraction of the track, moves the thumb there and sends the
 * fraction on.
 */
#include "frontend/legacy/SliderThumb.h"

#include "frontend/legacy/LevelPackCoverAnchor.h"

void SliderThumb::OnThumbHold(Vec3 pixelPos) const {
    SetThumbPos(LevelPackCoverAnchor::ConvertPixelCoordsToWorldCoords(pixelPos));
}

void SliderThumb::SetThumbPos(Vec3 worldPos) const {
    // With zeroPoint.x at -2, a local x of 1 gives 0.75, which SetThumbPositionByPercentage turns
    // back into 1.
    const float fraction = InverseLerp(zeroPoint.x, -zeroPoint.x, Object().Parent()->InverseTransformPoint(worldPos).x);
    SetThumbPositionByPercentage(fraction);
    if (objectToNotify && sliderNotificationFunctionName)
        objectToNotify->Send(*sliderNotificationFunctionName, fraction);
}

void SliderThumb::SetThumbPositionByPercentage(float newPosPercent) const {
    Object().SetLocalPosition({zeroPoint.x * (1 - 2 * newPosPercent), zeroPoint.y, zeroPoint.z});
}
