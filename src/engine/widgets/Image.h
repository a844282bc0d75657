#pragma once

#include "engine/render/Sprite.h"
#include "engine/widgets/Graphic.h"

namespace engine {

struct Brush;

/// A sprite, or plain colour without one. A sprite with a border is drawn sliced: only its middle stretches.
class Image final : public Graphic {
public:
    enum class Fill { LeftToRight, Clockwise };

    explicit Image(SpritePtr picture = {}, Color tint = kWhite) : sprite(std::move(picture)) { color = tint; }

    SpritePtr sprite;
    bool preserveAspect = true;  // of a sprite without a border
    float pixelsPerUnit = 2;     // of a sprite's border
    bool greyscale = false;
    Fill fill = Fill::LeftToRight;

    /// The share of the image that shows, kept within 0 to 1.
    float fillAmount() const { return m_fillAmount; }
    void SetFillAmount(float amount) { m_fillAmount = amount > 0 ? std::min(amount, 1.f) : 0; }

    void Draw(DrawList& list, const Placement& placement) const override;

private:
    bool IsSliced() const;
    Rect PictureArea(const Rect& area) const;
    void DrawSliced(DrawList& list, const Placement& placement, const Brush& brush, const Rect& area) const;
    void DrawSector(DrawList& list, const Placement& placement, const Brush& brush, const Rect& area) const;

    float m_fillAmount = 1;
};

}  // namespace engine
