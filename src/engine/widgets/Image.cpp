/*
 * Draws a sprite or plain colour as one quad, as nine slices or as a clockwise sector. Draw()
 * picks the way from the fill, the fill amount and the sprite's border, after PictureArea() has
 * fitted the picture into the widget. Positions and texture coordinates both run from the lower
 * left corner, so one share or corner serves for the two.
 */
#include "engine/widgets/Image.h"

#include <array>

#include "engine/widgets/Placement.h"

namespace engine {

void Image::Draw(DrawList& list, const Placement& placement) const {
    const Color shade = color * placement.tint;
    if (shade.a <= 0 || m_fillAmount <= 0 || placement.area.IsEmpty()) return;

    const Brush brush{.sprite = sprite, .greyscale = greyscale || placement.greyscale};
    const Rect area = PictureArea(placement.area);
    // A full clockwise image takes the ordinary path below, and only a partial one becomes a fan,
    // which ignores the sprite's border.
    if (fill == Fill::Clockwise && m_fillAmount < 1) {
        DrawSector(list, placement, brush, area);
        return;
    }
    const Vec2 share{m_fillAmount, 1};
    // A sliced sprite is laid out anew in the filled part and keeps both its ends, whereas a plain
    // one is cropped, its texture ending at the same share.
    const Rect filled{area.min, area.min + area.Size() * share};
    if (IsSliced()) {
        DrawSliced(list, placement, brush, filled);
    } else {
        list.AddQuad(brush, placement.Corners(filled), shade, Vec2{0}, share);
    }
}

bool Image::IsSliced() const {
    if (!sprite) return false;
    const SpriteBorder& border = sprite->border();
    return border.left + border.right + border.top + border.bottom > 0;
}

Rect Image::PictureArea(const Rect& area) const {
    if (!sprite || !preserveAspect || IsSliced()) return area;
    // The smaller ratio lets the whole sprite fit: a 50 by 50 sprite in 200 by 100 has ratios 4
    // and 2, and becomes 100 by 100 in the centre.
    const Vec2 ratio = area.Size() / sprite->size();
    const Vec2 halfSize = sprite->size() * std::min(ratio.x, ratio.y) / 2.f;
    return {area.Center() - halfSize, area.Center() + halfSize};
}

void Image::DrawSliced(DrawList& list, const Placement& placement, const Brush& brush, const Rect& area) const {
    const Vec2 low{sprite->border().left, sprite->border().bottom};
    const Vec2 high{sprite->border().right, sprite->border().top};
    // Where the borders do not fit they all shrink alike, so that round corners stay round.
    const Vec2 fitting = area.Size() / glm::max(low + high, Vec2{1});
    // With borders of 20 on either side and 2 pixels per unit the scale is 0.5, but a width of 10
    // lowers it to 10 / 40 = 0.25. Each border then takes 5 units and the empty middle is skipped
    // below.
    const float scale = std::min({1 / pixelsPerUnit, fitting.x, fitting.y});
    const std::array points{area.min, area.min + low * scale, area.max - high * scale, area.max};
    const std::array uvs{Vec2{0}, low / sprite->size(), 1.f - high / sprite->size(), Vec2{1}};

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect slice{{points[column].x, points[row].y}, {points[column + 1].x, points[row + 1].y}};
            if (slice.IsEmpty()) continue;
            list.AddQuad(brush, placement.Corners(slice), color * placement.tint, {uvs[column].x, uvs[row].y},
                         {uvs[column + 1].x, uvs[row + 1].y});
        }
    }
}

void Image::DrawSector(DrawList& list, const Placement& placement, const Brush& brush, const Rect& area) const {
    std::vector<DrawVertex> fan;
    const auto addVertex = [&](Vec2 uv) {
        fan.push_back({placement.Transformed(area.min + area.Size() * uv), uv, color * placement.tint});
    };
    const auto addEdgeVertex = [&](float turns) {
        const Vec2 direction{std::sin(2 * kPi * turns), std::cos(2 * kPi * turns)};
        // Dividing by the larger component pushes the point from the circle out to the square's
        // edge: 0.125 turns points equally right and up and lands on the corner (1, 1).
        addVertex(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };

    addVertex(Vec2{0.5f});
    addEdgeVertex(0);
    // Corners passed on the way need vertices of their own, or the fan would cut them off. Half an
    // image gets the centre, the top middle, two corners and the bottom middle.
    for (const float corner : {0.125f, 0.375f, 0.625f, 0.875f}) {
        if (corner < m_fillAmount) addEdgeVertex(corner);
    }
    addEdgeVertex(m_fillAmount);
    list.AddFan(brush, fan);
}

}  // namespace engine
