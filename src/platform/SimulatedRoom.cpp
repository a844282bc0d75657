/*
 * Plays the part of a tracked camera in a fixed room. Turn and Update change the state: where the
 * camera looks, and how long the table has been in view until its plane is reported. Pose, light
 * and ray hits are worked out from that state on request. Field of view and rays also depend on
 * the current screen size, so they change with it.
 */
#include "platform/SimulatedRoom.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

#include "platform/Screen.h"

namespace platform {
namespace {

constexpr glm::vec2 kTableSize{4.4f, 3.4f};
constexpr float kFloorHeight = -2.2f;
constexpr glm::vec3 kEye{0, 3.6f, -3.8f};
constexpr glm::vec2 kLeastTurn{-60, -45};  // degrees
constexpr glm::vec2 kMostTurn{60, 35};
constexpr float kSecondsToFindTable = 1.5f;
constexpr float kTableInViewWithin = 30;  // degrees

// The room is lit by a cool window on the left and a warm lamp on the right.
constexpr float kWindowBrightness = 1.05f;
constexpr float kLampBrightness = 0.85f;
constexpr float kWindowTemperature = 7000;
constexpr float kLampTemperature = 5400;
constexpr glm::vec4 kWindowTint{0.95f, 0.98f, 1, 1};
constexpr glm::vec4 kLampTint{1, 0.95f, 0.86f, 1};

constexpr glm::vec3 kTableWood{0.76f, 0.56f, 0.36f};
constexpr glm::vec3 kDarkWood{0.50f, 0.34f, 0.22f};
constexpr glm::vec3 kWall{0.90f, 0.86f, 0.77f};
constexpr glm::vec3 kPaint{0.97f, 0.96f, 0.93f};

// Side and end are -1 or 1 and choose the corner. The leg is 2.1 high around y = -1.15, so it
// stands on the floor at -2.2 and ends at -0.1, inside the table top.
constexpr RoomBox TableLeg(float side, float end) {
    return {{side * 1.9f, kFloorHeight / 2 - 0.05f, end * 1.4f}, {0.26f, -kFloorHeight - 0.1f, 0.26f}, kDarkWood};
}

// The upper rug is smaller and its top lies 0.02 above the lower one's, so the lower shows as a
// border and the two surfaces do not coincide.
constexpr std::array kFurniture{
    RoomBox{{0, -0.1f, 0}, {kTableSize.x, 0.2f, kTableSize.y}, kTableWood},
    TableLeg(-1, -1),
    TableLeg(-1, 1),
    TableLeg(1, -1),
    TableLeg(1, 1),
    RoomBox{{0, kFloorHeight - 0.1f, -1}, {18, 0.2f, 16}, {0.62f, 0.52f, 0.43f}},       // floor
    RoomBox{{0, kFloorHeight + 0.02f, 0}, {8.4f, 0.04f, 6.6f}, {0.85f, 0.80f, 0.68f}},  // rug
    RoomBox{{0, kFloorHeight + 0.03f, 0}, {7.6f, 0.06f, 5.8f}, {0.30f, 0.47f, 0.54f}},
    RoomBox{{0, 5, 7.1f}, {18, 15, 0.2f}, kWall},
    RoomBox{{-9.1f, 5, -1}, {0.2f, 15, 16}, kWall},
    RoomBox{{9.1f, 5, -1}, {0.2f, 15, 16}, kWall},
    RoomBox{{0, kFloorHeight + 0.25f, 6.95f}, {18, 0.5f, 0.1f}, kPaint},  // skirting board
    RoomBox{{-4.5f, 2.8f, 6.95f}, {4.4f, 4.4f, 0.1f}, kPaint},            // window
    RoomBox{{-5.5f, 2.8f, 6.9f}, {1.8f, 4, 0.1f}, {0.66f, 0.85f, 0.98f}},
    RoomBox{{-3.5f, 2.8f, 6.9f}, {1.8f, 4, 0.1f}, {0.66f, 0.85f, 0.98f}},
    RoomBox{{5, kFloorHeight + 1.2f, 6.2f}, {4, 2.4f, 1.4f}, kDarkWood},  // sideboard with the lamp
    RoomBox{{5.8f, 0.7f, 6.2f}, {0.2f, 1, 0.2f}, kPaint},
    RoomBox{{5.8f, 1.6f, 6.2f}, {1, 0.9f, 1}, {1, 0.88f, 0.55f}},
};

}  // namespace

void SimulatedRoom::SetEnabled(bool enabled) {
    // Repeating the present value must not throw away the turn and the planes found.
    if (enabled == m_enabled) return;
    m_enabled = enabled;
    m_turn = {0, 0};
    m_secondsInView = 0;
    m_planes.clear();
}

void SimulatedRoom::Update(float seconds) {
    if (!m_enabled || !m_detectsPlanes || !m_planes.empty()) return;
    // Both angles count together: a turn of (20, 20) is 28.3 degrees and in view, (25, 20) is 32
    // and not. Looking away pauses the count without clearing it.
    if (glm::length(m_turn) < kTableInViewWithin) m_secondsInView += seconds;
    if (m_secondsInView >= kSecondsToFindTable) m_planes.push_back({.centre = glm::vec3(0), .size = kTableSize});
}

void SimulatedRoom::Turn(glm::vec2 pointerDelta) {
    // On a 1280 x 720 screen a pixel is 40 / 720 degrees, so a drag of 90 pixels turns the camera
    // by 5. The camera turns against a sideways drag, which makes the room move with the pointer.
    const float degreesPerPixel = kFieldOfView / static_cast<float>(std::min(ScreenWidth(), ScreenHeight()));
    m_turn = glm::clamp(m_turn + glm::vec2(-pointerDelta.x, pointerDelta.y) * degreesPerPixel, kLeastTurn, kMostTurn);
}

Pose SimulatedRoom::CameraPose() const {
    const float yaw = glm::radians(m_turn.x);
    // The first part, about 43.5 degrees, aims from the eye at the table's centre. With the limits
    // on the turn the pitch stays below 79 degrees, short of straight down.
    const float pitch = std::atan2(kEye.y, -kEye.z) + glm::radians(m_turn.y);
    // Pitch is applied first and yaw then turns about the upright axis, which keeps the horizon
    // level.
    return {kEye, glm::angleAxis(yaw, glm::vec3(0, 1, 0)) * glm::angleAxis(pitch, glm::vec3(1, 0, 0))};
}

float SimulatedRoom::VerticalFieldOfView() {
    // Only a portrait screen widens the angle, so that its width keeps the 40 degrees: 720 x 1280
    // gives about 65.8, any landscape shape 40.
    const float tallness = std::max(1.0f, static_cast<float>(ScreenHeight()) / static_cast<float>(ScreenWidth()));
    return 2 * glm::degrees(std::atan(std::tan(glm::radians(kFieldOfView / 2)) * tallness));
}

std::vector<Pose> SimulatedRoom::Raycast(glm::vec2 screenPoint) const {
    const glm::vec2 screen = ScreenSize();
    // The distance at which one unit equals one pixel, about 989 for a height of 720 at 40
    // degrees. A pixel's offset from the centre then serves directly as x and y of the ray.
    const float focalLength = screen.y / 2 / std::tan(glm::radians(VerticalFieldOfView() / 2));  // pixels
    const Pose camera = CameraPose();
    const glm::vec3 direction = camera.rotation * glm::vec3(screenPoint - screen / 2.0f, focalLength);
    // The eye is above the table, so a level or rising ray cannot hit it; this also keeps the
    // division below from dividing by 0.
    if (direction.y >= 0) return {};

    std::vector<Pose> hits;
    for (const DetectedPlane& plane : m_planes) {
        // Stretches the ray until its y is the plane's, so its length does not matter.
        const glm::vec3 point = camera.position + direction * ((plane.centre.y - camera.position.y) / direction.y);
        const glm::vec3 offset = glm::abs(point - plane.centre);
        if (offset.x <= plane.size.x / 2 && offset.z <= plane.size.y / 2) hits.push_back({.position = point});
    }
    return hits;
}

LightEstimate SimulatedRoom::EstimateLight() const {
    if (!m_enabled) return {};
    // Runs from 0 at the far left to 1 at the far right. Facing the table it is 0.5, which gives
    // brightness 0.95 and 6200 kelvin.
    const float towardsLamp = (m_turn.x - kLeastTurn.x) / (kMostTurn.x - kLeastTurn.x);
    return {
        .averageBrightness = glm::mix(kWindowBrightness, kLampBrightness, towardsLamp),
        .averageColorTemperature = glm::mix(kWindowTemperature, kLampTemperature, towardsLamp),
        .colorCorrection = glm::mix(kWindowTint, kLampTint, towardsLamp),
    };
}

std::span<const RoomBox> SimulatedRoom::Furniture() {
    return kFurniture;
}

Pose SimulatedRoom::OriginShowingContentAt(const Pose& content, const Pose& inRoom, float originScale) {
    // Undoes the pose within the room, so that this rotation times inRoom's is content's again.
    // Unrotated, with content at (0, 0, 10), inRoom at (1, 0, 0) and scale 2, the origin lands at
    // (-2, 0, 10).
    const glm::quat rotation = content.rotation * glm::inverse(inRoom.rotation);
    return {content.position - rotation * (inRoom.position * originScale), rotation};
}

}  // namespace platform
