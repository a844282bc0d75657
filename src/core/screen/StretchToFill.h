#pragma once

#include "engine/Prelude.h"
#include "engine/render/Camera.h"

/// Scales a backdrop to the view of an orthographic camera.
class StretchToFill final : public Component {
public:
    void Stretch();

    Handle<Camera> gameCamera;  // the main camera when empty
    float nativePixelsWide = 640;
    float nativePixelsHigh = 640;
    float maxRatioW = 16;  // the backdrop grows no wider than this shape
    float maxRatioH = 9;
    bool uniformStretch = false;
    bool alignToTopEdge = false;
    bool fillScreenTopToBottom = false;

private:
    void OnUpdate() override { Stretch(); }
};
