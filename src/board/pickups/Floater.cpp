/*
 * Ages a reward's text on the canvas: it rises for upTime, fades for fadeTime and then destroys
 * its object.
 */
#include "board/pickups/Floater.h"

#include "board/Board.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/RectTransform.h"

void Floater::SetAttachPoint(SceneObject& attachPoint) {
    m_attachPoint = attachPoint;
    UpdatePosition();
}

void Floater::SetAttachPoint(Vec3 worldPoint) {
    m_attachPoint = nullptr;
    m_worldAttachPoint = worldPoint;
    UpdatePosition();
}

void Floater::UpdatePosition() {
    // The last position is kept, so the floater carries on from there when its object is gone.
    if (m_attachPoint) m_worldAttachPoint = m_attachPoint->Position();
    const Vec2 rise{0, InverseLerp(0, upTime, timeAlive) * upDist};
    Get<RectTransform>().anchoredPosition = Board::Instance().view.CanvasPoint(m_worldAttachPoint) + rise;
}

void Floater::OnUpdate() {
    timeAlive += FrameTime();
    UpdatePosition();
    // With an upTime of 1 and a fadeTime of 0.5, alpha is 0.5 at 1.25 seconds.
    m_canvasGroup->alpha = 1 - InverseLerp(upTime, upTime + fadeTime, timeAlive);
    if (timeAlive >= upTime + fadeTime) Object().Destroy();
}
