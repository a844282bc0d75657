/*
 * Maps between world space, camera space and screen pixels, from the pose of the camera's object
 * and its lens settings. The point conversions and the orthographic projection share `HalfExtent`,
 * and all projections apply `lensShift` last, so that picking agrees with what is drawn. Enabled
 * cameras are listed in the render scene in the order of enabling, which `Main` relies on for its
 * fallback.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/Shared.h"
#include "engine/render/RenderScene.h"
#include "platform/Screen.h"

namespace engine {

Camera* Camera::Main() {
    const auto& cameras = Shared<RenderScene>().cameras;
    for (Camera* camera : cameras) {
        if (camera->Object().Tag() == "MainCamera") return camera;
    }
    return cameras.empty() ? nullptr : cameras.front();
}

int Camera::pixelWidth() const {
    return platform::ScreenWidth();
}

int Camera::pixelHeight() const {
    return platform::ScreenHeight();
}

float Camera::aspect() const {
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    // The conjugate of a unit quaternion is its inverse.
    const Vec3 local = glm::conjugate(Object().Rotation()) * (world - Object().Position());
    const Vec2 halfExtent = HalfExtent(local.z);
    // The extent is 0 in the plane of a perspective camera; such points land on the shifted centre
    // instead of dividing by zero. With a 90 degree view, a point 1 up at distance 2 gives 0.5,
    // which is 3/4 of the screen's height.
    const Vec2 fromCentre = (halfExtent.y == 0 ? Vec2(0) : Vec2(local) / halfExtent) + lensShift;
    return {(fromCentre + 1.f) / 2.f * Vec2(platform::ScreenSize()), local.z};
}

// Undoes `WorldToScreenPoint` step by step, so `screen.z` must be the distance from the camera,
// not a depth buffer value.
Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Vec2 fromCentre = Vec2(screen) / Vec2(platform::ScreenSize()) * 2.f - 1.f - lensShift;
    return Object().Position() + Object().Rotation() * Vec3(fromCentre * HalfExtent(screen.z), screen.z);
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    // Two points under the same pixel give the direction for both kinds of projection, parallel
    // rays included.
    const Vec3 near = ScreenToWorldPoint({screen, nearClipPlane});
    return {near, Normalized(ScreenToWorldPoint({screen, farClipPlane}) - near)};
}

Mat4 Camera::ViewMatrix() const {
    return glm::translate(glm::mat4_cast(glm::conjugate(Object().Rotation())), -Object().Position());
}

Mat4 Camera::ProjectionMatrix() const {
    // Applied after projection, the shift is multiplied by w and so moves near and far things
    // equally on screen.
    const Mat4 shift = glm::translate(Mat4(1), Vec3(lensShift, 0));
    if (!orthographic)
        return shift * glm::perspectiveLH_NO(Radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
    const Vec2 half = HalfExtent(0);
    return shift * glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane);
}

void Camera::OnEnable() {
    Shared<RenderScene>().cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(Shared<RenderScene>().cameras, this);
}

// An orthographic view is equally large at every distance, so the argument is then ignored.
Vec2 Camera::HalfExtent(float distance) const {
    const float halfHeight = orthographic ? orthographicSize : distance * std::tan(Radians(fieldOfView) / 2);
    return {halfHeight * aspect(), halfHeight};
}

}  // namespace engine
