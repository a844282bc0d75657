/*
 * Recomputes the object's place every frame, so it follows changes of the view.
 */
#include "core/screen/HugTheSide.h"

#include "engine/render/Camera.h"

namespace {

constexpr float kFourByThree = 4.0f / 3;

}  // namespace

void HugTheSide::OnUpdate() {
    const Camera* camera = Camera::Main();
    if (!camera || camera->pixelHeight() >= camera->pixelWidth()) {
        Object().SetPosition(Vec3{0});
        return;
    }
    // With aspect 2, offset 0.5 and size 5, x is 7.5. Averaged with the 4:3 edge at about 4.17, it
    // becomes about 5.83.
    float x = (camera->aspect() - offset) * camera->orthographicSize;
    if (averageIt) x = (x + (kFourByThree - offset) * camera->orthographicSize) * 0.5f;
    Object().SetPosition({leftSide ? -x : x, 0, 0});
}
