#pragma once

#include <optional>
#include <span>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace platform {

struct Pose {
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
};

/// A level rectangle that the service has found.
struct DetectedPlane {
    glm::vec3 centre{0};
    glm::vec2 size{0};  // along x and z
};

struct LightEstimate {
    std::optional<float> averageBrightness;
    std::optional<float> averageColorTemperature;  // kelvin
    std::optional<glm::vec4> colorCorrection;
};

/// A piece of the room, to be drawn where a device would show its camera's picture.
struct RoomBox {
    glm::vec3 centre;
    glm::vec3 size;
    glm::vec3 color;  // sRGB, 0 to 1
};

/// The augmented-reality service of a machine that has none: a room with one table, seen by a camera that the
/// pointer turns. Room space is left-handed with y up and the table top's centre at the origin; the table has
/// room for a 9 x 9 board at scale 1. The camera looks along its +z.
class SimulatedRoom {
public:
    static constexpr float kFieldOfView = 40;  // degrees across the screen's shorter side

    /// Switching on starts afresh: the camera faces the table and no plane is known yet.
    void SetEnabled(bool enabled);
    /// While on, the table is found after a moment in view. Planes that were found stay.
    void SetPlaneDetectionEnabled(bool enabled) { m_detectsPlanes = enabled; }

    /// Once a frame, with real time.
    void Update(float seconds);
    /// Turns the camera so that the room follows a drag of so many pixels.
    void Turn(glm::vec2 pointerDelta);

    Pose CameraPose() const;
    /// In degrees, for the screen's present shape.
    static float VerticalFieldOfView();
    std::span<const DetectedPlane> planes() const { return m_planes; }
    /// Where a ray through a screen point meets detected planes inside their edges, nearest first.
    std::vector<Pose> Raycast(glm::vec2 screenPoint) const;
    LightEstimate EstimateLight() const;

    static std::span<const RoomBox> Furniture();

    /// The world pose for the room's origin (whose uniform scale is `originScale`) at which `content`, a world
    /// pose that stays as it is, appears at `inRoom`.
    static Pose OriginShowingContentAt(const Pose& content, const Pose& inRoom, float originScale);

private:
    bool m_enabled = false;
    bool m_detectsPlanes = true;
    glm::vec2 m_turn{0};  // degrees to the right of the table, and below it
    float m_secondsInView = 0;
    std::vector<DetectedPlane> m_planes;
};

}  // namespace platform
