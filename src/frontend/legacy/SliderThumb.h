#pragma once

#include "engine/Prelude.h"

/// The thumb of a slider in a world whose unit is half the screen's height. It starts at the left end of its track,
/// which is symmetric about its parent's origin.
class SliderThumb final : public Component {
public:
    void OnThumbPress(Vec3 pixelPos) const { OnThumbHold(pixelPos); }
    void OnThumbHold(Vec3 pixelPos) const;
    void OnThumbRelease(Vec3 pixelPos) const { OnThumbHold(pixelPos); }

    void SetThumbPos(Vec3 worldPos) const;
    /// From 0, the left end, to 1. Nobody is told.
    void SetThumbPositionByPercentage(float newPosPercent) const;

    Handle<SceneObject> objectToNotify;
    const Message<float>* sliderNotificationFunctionName = nullptr;  // carries the place, from 0 to 1

private:
    void OnStart() override { zeroPoint = Object().LocalPosition(); }

    Vec3 zeroPoint{0};
};
