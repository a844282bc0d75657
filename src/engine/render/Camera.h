#pragma once

#include <cstdint>

#include "engine/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// Looks along its object's +z and fills the screen. The object's scale is ignored. Screen points are pixels from the
/// bottom left.
class Camera final : public Component {
public:
    enum class Background {
        Sky,    // the environment's sky (else `backgroundColor`), then the backdrop
        Color,  // `backgroundColor`
        None,   // what cameras of lower depth have drawn
    };

    bool orthographic = false;
    float fieldOfView = 60;      // degrees, vertical
    float orthographicSize = 1;  // half the view's height
    /// Slides the picture across the screen without turning the camera, in halves of the screen's width and height.
    Vec2 lensShift{0};
    float nearClipPlane = 0.1f;
    float farClipPlane = 100;
    int depth = 0;                    // lower draws first
    std::uint32_t cullingMask = ~0U;  // bit n is layer n
    Background background = Background::Sky;
    Color backgroundColor = Rgb(0x1c2541);

    /// The enabled camera tagged "MainCamera", else the first enabled one, else null.
    static Camera* Main();

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    /// z is the distance in front of the camera, negative behind it.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vec2 screen) const;

    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Half of what is seen, in world units, at that distance.
    Vec2 HalfExtent(float distance) const;
};

}  // namespace engine
