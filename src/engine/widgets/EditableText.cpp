/*
 * Shows the part of a text around the caret, wrapped only in a multi-line view, and translates
 * between screen pixels, text positions and lines. Wrapping and scrolling are put off: Edit()
 * leaves a mark, and Refresh() brings m_lines and m_scroll up to date once an area is known. The
 * private helpers read m_lines as they find it, so a Refresh() has to come before them. Widget
 * units have y pointing up, while lines and m_scroll.y count downwards.
 */
#include "engine/widgets/EditableText.h"

#include "engine/FrameClock.h"
#include "engine/widgets/Placement.h"
#include "engine/widgets/text/Font.h"
#include "engine/widgets/text/GlyphRun.h"

namespace engine {

namespace {

constexpr float kLineHeight = 1.2f;   // ems
constexpr float kCaretWidth = 0.08f;  // ems
constexpr double kBlinkSeconds = 1;
constexpr float kPlaceholderAlpha = 0.5f;

}  // namespace

// The caller changes the buffer after this returns, so scrolling to the caret waits for the next
// Refresh(). Restarting the blink keeps the caret lit during typing.
TextBuffer& EditableText::Edit() {
    m_followCaret = true;
    m_editedAt = RealTime();
    return m_buffer;
}

std::size_t EditableText::PositionAt(Vec2 pixel) const {
    const Placement placement = PlacementOf(Object());
    Refresh(placement.area);
    const Vec2 offset = placement.FromScreen(pixel).value_or(Vec2{0}) - LineStart(placement.area, 0);
    return PositionInLine(static_cast<int>(std::lround(-offset.y / LineStep())), offset.x);
}

std::size_t EditableText::PositionBelowCaret(int lines) const {
    // CaretLine() refreshes the lines, which the next statement relies on.
    const float offset = OffsetInLine(CaretLine(), m_buffer.caret());
    return PositionInLine(CaretLineIndex() + lines, offset);
}

const TextLine& EditableText::CaretLine() const {
    Refresh(PlacementOf(Object()).area);
    return m_lines[CaretLineIndex()];
}

// Sets no limit itself; the next Refresh() brings m_scroll back into range.
void EditableText::ScrollLines(float lines) {
    m_scroll.y += lines * LineStep();
}

void EditableText::Draw(DrawList& list, const Placement& placement) const {
    const Rect& area = placement.area;
    Refresh(area);
    if (!placement.inWorldSpace) list.PushClip(placement.ScreenRect());

    GlyphRun run{Shared<Font>(), fontSize};
    const int first = static_cast<int>(m_scroll.y / LineStep());
    const int last = static_cast<int>((m_scroll.y + area.Size().y) / LineStep());
    for (int i = first; i <= last && i < static_cast<int>(m_lines.size()); ++i) {
        const TextLine& line = m_lines[i];
        const Vec2 start = LineStart(area, i);
        run.AddLine(m_buffer.text().empty() ? placeholder : line.Of(m_buffer.text()), start, area.min.x, area.max.x);
        if (!showsCaret) continue;
        // Both ends are clamped to the line, so a line outside the selection gets a mark without
        // width, which DrawMark() drops.
        const float from = OffsetInLine(line, m_buffer.SelectionBegin());
        const float to = OffsetInLine(line, m_buffer.SelectionEnd());
        DrawMark(list, placement, start + Vec2{from, 0}, to - from, selectionColor);
    }
    run.Paint(list, placement, m_buffer.text().empty() ? color.WithAlpha(color.a * kPlaceholderAlpha) : color);

    if (showsCaret && std::fmod(RealTime() - m_editedAt, kBlinkSeconds) < kBlinkSeconds / 2) {
        const int line = CaretLineIndex();
        const Vec2 caret = LineStart(area, line) + Vec2{OffsetInLine(m_lines[line], m_buffer.caret()), 0};
        DrawMark(list, placement, caret, kCaretWidth * fontSize, color);
    }
    if (!placement.inWorldSpace) list.PopClip();
}

void EditableText::Refresh(const Rect& area) const {
    // Leaves space for the caret behind the last character of a full line.
    const Vec2 room = area.Size() - Vec2{kCaretWidth * fontSize, 0};
    const float width = multiLine ? room.x / fontSize : kNoWrap;
    if (m_lines.empty() || width != m_wrappedWidth || m_buffer.revision() != m_wrappedRevision) {
        m_lines = BreakIntoLines(Shared<Font>(), m_buffer.text(), width);
        m_wrappedWidth = width;
        m_wrappedRevision = m_buffer.revision();
    }
    if (std::exchange(m_followCaret, false)) {
        const int line = CaretLineIndex();
        const Vec2 caret{OffsetInLine(m_lines[line], m_buffer.caret()), static_cast<float>(line) * LineStep()};
        // Scrolls no further than needed: with room for 200, a caret at 300 moves the scroll from
        // 0 to 100, and a caret at 50 then moves it back to 50.
        m_scroll = glm::min(glm::max(m_scroll, caret + Vec2{0, LineStep()} - room), caret);
    }
    const Vec2 extent{multiLine ? 0 : m_lines.front().width * fontSize,
                      static_cast<float>(m_lines.size()) * LineStep()};
    // Text smaller than the room makes the limit negative, so the max has to come last to give 0.
    m_scroll = glm::max(glm::min(m_scroll, extent - room), Vec2{0});
}

int EditableText::CaretLineIndex() const {
    const auto next = std::upper_bound(m_lines.begin(), m_lines.end(), m_buffer.caret(),
                                       [](std::size_t caret, const TextLine& line) { return caret < line.begin; });
    return static_cast<int>(next - m_lines.begin()) - 1;
}

Vec2 EditableText::LineStart(const Rect& area, int line) const {
    const float top = multiLine ? area.max.y + m_scroll.y - LineStep() / 2 : area.Center().y;
    return {area.min.x - m_scroll.x, top - static_cast<float>(line) * LineStep()};
}

float EditableText::OffsetInLine(const TextLine& line, std::size_t position) const {
    const TextLine before{line.begin, std::clamp(position, line.begin, line.end)};
    return LineWidth(Shared<Font>(), before.Of(m_buffer.text())) * fontSize;
}

std::size_t EditableText::PositionInLine(int line, float offset) const {
    const TextLine& nearest = m_lines[std::clamp(line, 0, static_cast<int>(m_lines.size()) - 1)];
    return nearest.begin + CaretNear(Shared<Font>(), nearest.Of(m_buffer.text()), offset / fontSize);
}

float EditableText::LineStep() const {
    return fontSize * kLineHeight;
}

void EditableText::DrawMark(DrawList& list, const Placement& placement, Vec2 start, float width, Color shade) const {
    const Rect mark{{start.x, start.y - LineStep() / 2}, {start.x + width, start.y + LineStep() / 2}};
    // Cut here because Draw() pushes no clip rectangle in world space.
    const Rect shown = mark.Intersection(placement.area);
    if (!shown.IsEmpty()) list.AddQuad({}, placement.Corners(shown), shade * placement.tint);
}

}  // namespace engine
