/*
 * Runs the simulated room and carries its state into the scene. Each frame a drag turns the room,
 * the room advances, its camera pose is copied to the scene's camera, new planes get markers and
 * listeners receive the light estimate.
 */
#include "level/view/ARSession.h"

#include "engine/render/Camera.h"
#include "engine/widgets/WidgetQueries.h"
#include "platform/Input.h"
#include "platform/Screen.h"

namespace {

constexpr int kARFrameRate = 60;
constexpr int kNormalFrameRate = 30;

}  // namespace

void ARSession::SetPlaneDetectionEnabled(bool enabled) {
    m_room.SetPlaneDetectionEnabled(enabled);
    if (m_trackables) m_trackables->SetActive(enabled);
}

std::optional<Vec3> ARSession::Raycast(Vec2 screenPoint) const {
    const std::vector<platform::Pose> hits = m_room.Raycast(screenPoint);
    if (hits.empty()) return std::nullopt;
    return hits.front().position;
}

void ARSession::MakeContentAppearAt(const SceneObject& content, Vec3 roomPosition, Quat roomRotation) const {
    // The x scale stands for all three axes, so this object must be scaled evenly.
    const platform::Pose origin = platform::SimulatedRoom::OriginShowingContentAt(
        {content.Position(), content.Rotation()}, {roomPosition, roomRotation}, Object().Scale().x);
    Object().SetPosition(origin.position);
    Object().SetRotation(origin.rotation);
}

void ARSession::OnEnable() {
    m_room.SetEnabled(true);
    // ShowNewPlanes counts the markers to know which planes it has shown, so leftovers would make
    // it pass over new ones.
    m_trackables->DestroyChildrenNow();
    platform::SetTargetFrameRate(kARFrameRate);
}

void ARSession::OnDisable() {
    m_room.SetEnabled(false);
    platform::SetTargetFrameRate(kNormalFrameRate);
}

void ARSession::OnUpdate() {
    FollowPointer();
    m_room.Update(RealFrameTime());

    const platform::Pose pose = m_room.CameraPose();
    m_camera->Object().SetLocalPosition(pose.position);
    m_camera->Object().SetLocalRotation(pose.rotation);
    m_camera->fieldOfView = platform::SimulatedRoom::VerticalFieldOfView();

    ShowNewPlanes();
    frameReceived.Raise(m_room.EstimateLight());
}

void ARSession::FollowPointer() {
    const platform::Pointer& pointer = platform::CurrentPointer();
    // Decided only at the press: a drag that began on a widget does not turn the room, even after
    // it leaves the widget.
    if (pointer.wentDown) m_isTurning = !IsPointerOverWidget(pointer.position);
    if (pointer.isDown && m_isTurning) m_room.Turn(pointer.delta);
}

void ARSession::ShowNewPlanes() const {
    // With 3 markers and 5 planes, only the last 2 are added. This needs a list that grows at its
    // end and a container that holds nothing but markers.
    for (const platform::DetectedPlane& plane : m_room.planes().subspan(m_trackables->ChildCount())) {
        m_trackables->AddChild("Plane", [&](SceneObject& shown) {
            shown.SetLocalPosition(plane.centre);
            m_buildPlaneMarker(shown, plane.size);
        });
    }
}
