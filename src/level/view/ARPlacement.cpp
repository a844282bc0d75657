#include "level/view/ARPlacement.h"

#include "engine/widgets/Slider.h"
#include "level/Zi2GameManager.h"
#include "level/view/ARSession.h"
#include "platform/Screen.h"

namespace {

constexpr float kLyingFlat = 90;  // degrees about x

}  // namespace

void Zi2PlaceOnPlane::OnUpdate() {
    const Zi2GameManager& game = Zi2GameManager::Instance();
    if (!game.board.ARIsEnabled || !game.ar.IsTargeting()) return;

    const auto& session = Get<ARSession>();
    const std::optional<Vec3> hit = session.Raycast(Vec2{platform::ScreenSize()} / 2.f);
    if (hit) session.MakeContentAppearAt(*m_worldAnchor, *hit, Euler({kLyingFlat, -m_degrees, 0}));
    game.ar.ShowScanResult(hit.has_value());
}

void ARPlacementUI::OnEnable() {
    Zi2GameManager::Instance().ar.EnableARTargetingMode(true);
    SetPlacing(true);
    m_scaleMe->SetScale(m_scaleSlider->value());
}

void ARPlacementUI::SetPlacing(bool placing) const {
    if (!m_placeOnPlane) return;
    m_placeOnPlane->SetEnabled(placing);
    m_placeOnPlane->Get<ARSession>().SetPlaneDetectionEnabled(placing);
}
