#include "board/doodads/SeeThrough.h"

#include "board/Board.h"
#include "board/roruze/Zi2Rozed.h"
#include "board/tiles/Zi2GameTile.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

bool SeeThrough::Hides(Vec3 world) const {
    const Camera* camera = Camera::Main();
    if (!camera || !m_model || !m_model->mesh) return false;
    const SceneObject& model = m_model->Object();
    const Mesh::Bounds bounds = m_model->mesh->CalculateBounds();
    Vec2 low{std::numeric_limits<float>::max()};
    Vec2 high{std::numeric_limits<float>::lowest()};
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 local{(corner & 1) ? bounds.max.x : bounds.min.x, (corner & 2) ? bounds.max.y : bounds.min.y,
                         (corner & 4) ? bounds.max.z : bounds.min.z};
        const Vec2 seen{camera->WorldToScreenPoint(model.TransformPoint(local))};
        low = glm::min(low, seen);
        high = glm::max(high, seen);
    }
    const Vec3 point = camera->WorldToScreenPoint(world);
    const float modelDepth = camera->WorldToScreenPoint(model.Position()).z;
    return point.z > modelDepth && point.x > low.x && point.x < high.x && point.y > low.y && point.y < high.y;
}

float SeeThrough::Alpha() const {
    return m_model ? m_model->tint.a : 1;
}

float SeeThrough::WantedAlpha() {
    const Board* board = Board::Find();
    if (!board) return 1;
    for (const Zi2Rozed* rozed : board->activeRoruze) {
        if (Hides(rozed->Object().Position() - Vec3(0, 0, m_rozedMiddle))) return m_alphaOverRozed;
    }
    if ((m_untilRoadCheck -= FrameTime()) <= 0) {
        m_untilRoadCheck = m_roadCheckInterval;
        m_hidesRoad = false;
        for (const Zi2GameTile* tile : board->theMap) {
            if (tile && tile->myRoadTile && Hides(tile->Object().Position())) m_hidesRoad = true;
        }
    }
    return m_hidesRoad ? m_alphaOverRoad : 1;
}

void SeeThrough::OnUpdate() {
    if (!m_model) return;
    const float wanted = WantedAlpha();
    const float alpha = m_model->tint.a;
    const float step = m_fadeSpeed * FrameTime();
    m_model->tint.a = alpha < wanted ? std::min(wanted, alpha + step) : std::max(wanted, alpha - step);
}
