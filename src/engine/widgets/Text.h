#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/widgets/Graphic.h"
#include "engine/widgets/LayoutInput.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/text/TextLines.h"

namespace engine {

/// UTF-8 text. It may stand out of its rectangle, so a label that follows a point needs no size.
class Text final : public Graphic {
public:
    explicit Text(std::string_view text = {}, float size = 32, Color ink = kWhite)
        : fontSize(this, size), m_text(text) {
        color = ink;
    }

    LayoutInput<float> fontSize;              // canvas units to the em
    LayoutInput<float> minFontSize{this, 0};  // above 0, the text shrinks as far as this to fit its rectangle
    LayoutInput<bool> wrap{this, false};
    Vec2 alignment = Anchor::Center;
    LayoutInput<float> lineHeight{this, 1.15f};  // ems

    Color outlineColor = kBlack;
    float outlineWidth = 0;  // ems, up to 0.15
    float shadowDrop = 0;    // ems by which a copy of the outline lies lower

    const std::string& text() const { return m_text; }
    void SetText(std::string_view text);

    void Draw(DrawList& list, const Placement& placement) const override;
    Extent MeasureWidth() const override;
    Extent MeasureHeight(float width) const override;
    std::string_view Wording() const override { return m_text; }

private:
    /// In ems.
    struct NaturalWidths {
        float longestLine = 0;
        float longestWord = 0;
    };

    const NaturalWidths& Natural() const;
    const std::vector<TextLine>& Lines(float width, float size) const;
    float SizeThatFits(Vec2 room) const;
    float Shrinkage() const { return minFontSize > 0 ? std::min(minFontSize / fontSize, 1.f) : 1; }

    std::string m_text;
    mutable std::optional<NaturalWidths> m_natural;
    mutable std::vector<TextLine> m_lines;  // empty until they are needed
    mutable float m_linesWidth = 0;         // the ems at which m_lines were wrapped
};

}  // namespace engine
