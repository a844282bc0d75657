#include "level/view/CameraLayout.h"

#include "engine/render/Camera.h"
#include "engine/widgets/CanvasScaler.h"
#include "engine/widgets/RectTransform.h"
#include "level/Zi2GameManager.h"
#include "platform/Screen.h"

namespace {

struct Layout {
    Vec2 referenceResolution;
    Vec3 cameraPosition;
    float nearClipPlane;
    float farClipPlane;
    Vec2 safeOffsetMin{0};
    Vec2 safeOffsetMax{0};
};

constexpr Vec3 kCameraAngles{-32.713f, 0, 0};

// Aspect ratios are width over height. Beyond these two a screen is taken to have a notch.
constexpr float kNotchedPortrait = 0.463f;
constexpr float kNotchedLandscape = 2.16f;

// In portrait the camera backs away from the first position to the second as the screen gets narrower.
constexpr float kWidePortrait = 0.75f;
constexpr Vec3 kWidePortraitCamera{0, -5.11f, -8.94f};
constexpr float kNarrowPortrait = 0.4864865f;
constexpr Vec3 kNarrowPortraitCamera{0, -7.95f, -13.12f};
constexpr float kNarrowestTightlyClipped = 0.46153846f;

Layout PortraitLayout(float aspect) {
    const float width = InverseLerp(kNarrowPortrait, kWidePortrait, aspect);
    Layout layout{{1200, 1500}, Lerp(kNarrowPortraitCamera, kWidePortraitCamera, width), 0.1f, 25};
    if (aspect >= kNarrowestTightlyClipped && aspect <= kWidePortrait) {
        const float t = InverseLerp(kNarrowestTightlyClipped, kWidePortrait, aspect);
        layout.nearClipPlane = Lerp(12.f, 8.f, t);
        layout.farClipPlane = Lerp(18.f, 13.f, t);
    }
    if (aspect < kNotchedPortrait) {
        layout.safeOffsetMin = {0, 40};
        layout.safeOffsetMax = {0, -70};
    }
    return layout;
}

Layout LandscapeLayout(float aspect) {
    Layout layout{{1600, 900}, {0, -3.87f, -6.4f}, 5, 9};
    if (aspect > kNotchedLandscape) {
        layout.safeOffsetMin = {100, 0};
        layout.safeOffsetMax = {-100, 0};
    }
    return layout;
}

}  // namespace

void CameraLayout::HandleOrientationChange(bool force) {
    const glm::ivec2 size = platform::ScreenSize();
    if (size == m_lastScreenSize && !force) return;
    m_lastScreenSize = size;

    const Vec2 pixels{size};
    const bool isPortrait = size.x < size.y;
    const Layout layout = isPortrait ? PortraitLayout(pixels.x / pixels.y) : LandscapeLayout(pixels.x / pixels.y);

    const bool isAdjustingAR = IsShown(m_game.gcm.m_arAdjustmentUI);
    SetShown(m_gameUiPortrait, isPortrait && !isAdjustingAR);
    SetShown(m_gameUiLandscape, !isPortrait && !isAdjustingAR);
    m_gameUICanvasScaler->referenceResolution = layout.referenceResolution;
    m_safeZoneRT->SetOffsetMin(layout.safeOffsetMin);
    m_safeZoneRT->SetOffsetMax(layout.safeOffsetMax);

    BoardView& view = m_game.board.view;
    Camera& camera = *view.m_gameCamera;
    camera.Object().SetLocalPosition(layout.cameraPosition);
    camera.Object().SetLocalEuler(kCameraAngles);
    camera.nearClipPlane = layout.nearClipPlane;
    camera.farClipPlane = layout.farClipPlane;
    view.m_canvasScalarAdjustment = layout.referenceResolution.y / pixels.y;
}

void CameraLayout::SetInitialPhase() const {
    const Zi2LevelDef& def = m_game.def();
    if (def.levelPhases.empty()) return;
    m_game.Object().SetLocalPosition(Vec3{0});
    MoveBoard(Vec2{def.mapWidth - def.mapViewWidth, def.mapHeight - def.mapViewHeight} / 2.f);
}

void CameraLayout::MoveBoard(Vec2 tiles) const {
    SceneObject& board = m_game.Object();
    board.SetPosition(board.Position() + Vec3{tiles * kGameTileWH, 0});
}
