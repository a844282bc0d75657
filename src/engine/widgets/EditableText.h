#pragma once

#include <string>
#include <vector>

#include "engine/widgets/Graphic.h"
#include "engine/widgets/text/TextBuffer.h"
#include "engine/widgets/text/TextLines.h"

namespace engine {

/// The inside of an InputField: the part of its text that is around the caret, with the caret and the selection.
class EditableText final : public Graphic {
public:
    float fontSize = 32;
    Color selectionColor{0.3f, 0.6f, 1, 0.4f};
    /// Shown faintly while there is no text.
    std::string placeholder;
    bool multiLine = false;
    bool showsCaret = false;

    const TextBuffer& buffer() const { return m_buffer; }
    /// For changing the text or moving the caret, which the view then follows.
    TextBuffer& Edit();

    /// Where a caret belongs for a screen pixel.
    std::size_t PositionAt(Vec2 pixel) const;
    /// Where the caret belongs `lines` further down.
    std::size_t PositionBelowCaret(int lines) const;
    const TextLine& CaretLine() const;
    void ScrollLines(float lines);

    void Draw(DrawList& list, const Placement& placement) const override;
    std::string_view Wording() const override { return m_buffer.text(); }

private:
    /// Wraps the text and follows the caret, where either is due.
    void Refresh(const Rect& area) const;
    int CaretLineIndex() const;
    /// The left end of a line, halfway up.
    Vec2 LineStart(const Rect& area, int line) const;
    float OffsetInLine(const TextLine& line, std::size_t position) const;
    std::size_t PositionInLine(int line, float offset) const;
    float LineStep() const;
    void DrawMark(DrawList& list, const Placement& placement, Vec2 start, float width, Color shade) const;

    TextBuffer m_buffer;
    mutable std::vector<TextLine> m_lines;
    mutable std::size_t m_wrappedRevision = 0;
    mutable float m_wrappedWidth = 0;
    mutable bool m_followCaret = false;
    mutable Vec2 m_scroll{0};  // units to the right and down
    double m_editedAt = 0;     // the caret blinks from then on
};

}  // namespace engine
