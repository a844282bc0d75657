/*
 * Keeps a hit point label at a point of the world by turning that point into a canvas position in
 * every frame. The point comes from an object or a fixed spot given through SetAttachPoint, or
 * else from the tile at the board's Dest_i and Dest_j. The text itself changes only at creation
 * and on the health event.
 */
#include "ui/hud/CookieJarHealthFloater.h"

#include "board/Board.h"
#include "board/tiles/Zi2GameTile.h"
#include "core/services/ActionManager.h"
#include "core/text/NumberFormat.h"
#include "engine/widgets/RectTransform.h"

namespace {

constexpr Vec3 kFootOfJar{0, -0.4f * kGameTileWH, 0};

}  // namespace

void CookieJarHealthFloater::SetAttachPoint(SceneObject& attachPoint) {
    m_attachPoint = attachPoint;
    m_worldAttachPoint.reset();
    UpdatePosition();
}

void CookieJarHealthFloater::SetAttachPoint(Vec3 worldPoint) {
    // FollowedPoint asks for the object first, so a leftover one would win over the new point.
    m_attachPoint = nullptr;
    m_worldAttachPoint = worldPoint;
    UpdatePosition();
}

void CookieJarHealthFloater::UpdatePosition() {
    const std::optional<Vec3> point = FollowedPoint();
    m_label->SetActive(point.has_value());
    if (point) Get<RectTransform>().anchoredPosition = Board::Instance().view.CanvasPoint(*point);
}

void CookieJarHealthFloater::OnCreate() {
    HandleCookieJarHealthChanged(Board::Instance().counters.m_cookieJarHP);
    Subscribe(ActionManager::instance().CookieJarHealthChangedAction,
              &CookieJarHealthFloater::HandleCookieJarHealthChanged);
}

void CookieJarHealthFloater::HandleCookieJarHealthChanged(int newHP) {
    SetText(m_cookieJarHP, FormatN0(newHP));
}

// An empty result makes UpdatePosition hide the label and leave its position alone.
std::optional<Vec3> CookieJarHealthFloater::FollowedPoint() const {
    if (m_attachPoint) return m_attachPoint->Position();
    if (m_worldAttachPoint) return m_worldAttachPoint;

    const Board& board = Board::Instance();
    const Zi2GameTile* tile = board.theMap.GetGameTileNull(board.Dest_i, board.Dest_j);
    if (board.def->m_disableCookieJar || !tile || !tile->myObstacle || !tile->Object().IsActiveInScene()) return {};
    return tile->Object().TransformPoint(kFootOfJar);
}
