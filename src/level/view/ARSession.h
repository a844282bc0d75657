#pragma once

#include <functional>
#include <optional>

#include "engine/Prelude.h"
#include "platform/SimulatedRoom.h"

namespace engine {
class Camera;
}

/// The augmented-reality service, on while this is enabled. Its object is the origin of the room: the board stays
/// where it is, and the room and its camera are moved around it.
class ARSession final : public Component {
public:
    /// Also shows or hides the planes that were found.
    void SetPlaneDetectionEnabled(bool enabled);
    /// The nearest point, in the room, of a detected plane under a screen point.
    std::optional<Vec3> Raycast(Vec2 screenPoint) const;
    void MakeContentAppearAt(const SceneObject& content, Vec3 roomPosition, Quat roomRotation) const;

    Event<const platform::LightEstimate&> frameReceived;

    // Set by the scene. The camera and the container are children of this object.
    Handle<Camera> m_camera;
    Handle<SceneObject> m_trackables;
    std::function<void(SceneObject& plane, Vec2 size)> m_buildPlaneMarker;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    void FollowPointer();
    void ShowNewPlanes() const;

    platform::SimulatedRoom m_room;
    bool m_isTurning = false;
};
