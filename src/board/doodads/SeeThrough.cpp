/*
 * Fades the model while an active rozed stands behind it on the screen, and brings it back to
 * solid afterwards. Each update builds one Cover, a screen rectangle with a depth, and tests the
 * roruze against it. The exact outline is worked out only when a point passes the rectangle test,
 * and stays in that Cover for the roruze tested after it. The alpha then moves one step towards
 * the wanted value.
 */
#include "board/doodads/SeeThrough.h"

#include "board/Board.h"
#include "board/roruze/Zi2Rozed.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

SeeThrough::Cover SeeThrough::SeenCover() const {
    const Camera* camera = Camera::Main();
    // The empty Cover has a null camera, so its Hides answers false and the alpha heads for 1.
    if (!camera || !m_model || !m_model->mesh) return {};
    if (!m_bounds) m_bounds = m_model->mesh->CalculateBounds();
    const SceneObject& model = m_model->Object();
    Cover cover{.camera = camera, .owner = this, .depth = camera->WorldToScreenPoint(model.Position()).z};
    // The three bits of the counter choose the side on each axis: corner 5 is binary 101, so it
    // takes max x, min y and max z.
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 local{(corner & 1) ? m_bounds->max.x : m_bounds->min.x,
                         (corner & 2) ? m_bounds->max.y : m_bounds->min.y,
                         (corner & 4) ? m_bounds->max.z : m_bounds->min.z};
        const Vec2 seen{camera->WorldToScreenPoint(model.TransformPoint(local))};
        cover.low = glm::min(cover.low, seen);
        cover.high = glm::max(cover.high, seen);
    }
    return cover;
}

// Needs a model with a mesh; SeenCover has checked both before it hands out a Cover with a camera.
std::vector<Vec2> SeeThrough::SeenOutline(const Camera& camera) const {
    const SceneObject& model = m_model->Object();
    std::vector<Vec2> points;
    points.reserve(m_model->mesh->vertices.size());
    for (const MeshVertex& vertex : m_model->mesh->vertices) {
        points.emplace_back(camera.WorldToScreenPoint(model.TransformPoint(vertex.position)));
    }
    std::ranges::sort(points, [](Vec2 a, Vec2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    // The lower chain from left to right, then the upper one back, each turning only anticlockwise.
    std::vector<Vec2> outline;
    // Cross product of the last edge and the way to the next point: a (0,0), b (1,0) and next
    // (1,1) give 1, a left turn. Points in line give 0 and are dropped.
    const auto turnsLeft = [&](Vec2 next) {
        const Vec2 a = outline[outline.size() - 2], b = outline.back();
        return (b.x - a.x) * (next.y - a.y) - (b.y - a.y) * (next.x - a.x) > 0;
    };
    for (int pass = 0; pass < 2; ++pass) {
        const std::size_t chainStart = outline.size();
        for (Vec2 point : points) {
            while (outline.size() >= chainStart + 2 && !turnsLeft(point)) outline.pop_back();
            outline.push_back(point);
        }
        outline.pop_back();  // where the other chain begins
        std::ranges::reverse(points);
    }
    return outline;
}

bool SeeThrough::Cover::Hides(Vec3 world) const {
    if (!camera) return false;
    const Vec3 point = camera->WorldToScreenPoint(world);
    if (point.z <= depth || point.x <= low.x || point.x >= high.x || point.y <= low.y || point.y >= high.y)
        return false;
    if (outline.empty()) outline = owner->SeenOutline(*camera);
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        // A negative value puts the point to the right of this edge, so outside; a point on the
        // edge still counts as hidden.
        if ((b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x) < 0) return false;
    }
    return true;
}

bool SeeThrough::Hides(Vec3 world) const {
    return SeenCover().Hides(world);
}

float SeeThrough::Alpha() const {
    return m_model ? m_model->tint.a : 1;
}

float SeeThrough::WantedAlpha() {
    const Board* board = Board::Find();
    if (!board) return 1;
    const Cover cover = SeenCover();
    for (const Zi2Rozed* rozed : board->activeRoruze) {
        if (cover.Hides(rozed->Object().Position() - Vec3(0, 0, m_rozedMiddle))) return m_alphaOverRozed;
    }
    return 1;
}

void SeeThrough::OnUpdate() {
    if (!m_model) return;
    const float wanted = WantedAlpha();
    const float alpha = m_model->tint.a;
    const float step = m_fadeSpeed * FrameTime();
    // The limit keeps a step from overshooting: at speed 3 a frame of 0.1 seconds takes alpha from
    // 0.5 to 0.3, not 0.2.
    m_model->tint.a = alpha < wanted ? std::min(wanted, alpha + step) : std::max(wanted, alpha - step);
}
