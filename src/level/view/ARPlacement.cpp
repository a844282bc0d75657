/*
 * Places the board by a ray from the middle of the screen, cast each frame while AR is targeting.
 * Showing the adjustment interface starts targeting and plane detection, and hiding it stops
 * detection and keeps the last placement.
 */
#include "level/view/ARPlacement.h"

#include "engine/widgets/Slider.h"
#include "level/Zi2GameManager.h"
#include "level/view/ARSession.h"
#include "platform/Screen.h"

namespace {

constexpr float kLyingFlat = 90;  // degrees about x

}  // namespace

void Zi2PlaceOnPlane::SetArRotation(float degrees) {
    m_arRotation = Euler({kLyingFlat, -degrees, 0});
}

void Zi2PlaceOnPlane::SetPlacing(bool placing) {
    SetEnabled(placing);
    Get<ARSession>().SetPlaneDetectionEnabled(placing);
}

void Zi2PlaceOnPlane::OnUpdate() {
    const Zi2GameManager& game = Zi2GameManager::Instance();
    if (!game.board.ARIsEnabled || !game.ar.IsTargeting()) return;

    const auto& session = Get<ARSession>();
    const std::optional<Vec3> hit = session.Raycast(Vec2{platform::ScreenSize()} / 2.f);
    // A miss leaves the last placement alone, and the scan result below hides the board until a
    // surface is hit again.
    if (hit) session.MakeContentAppearAt(*m_worldAnchor, *hit, m_arRotation);
    game.ar.ShowScanResult(hit.has_value());
}

void ARPlacementUI::OnEnable() {
    Zi2GameManager::Instance().ar.EnableARTargetingMode(true);
    m_placeOnPlane->Reset();
    m_scaleMe->SetScale(m_scaleSlider->value());
}

void ARPlacementUI::OnDisable() {
    if (m_placeOnPlane) m_placeOnPlane->LockItIn();
}
