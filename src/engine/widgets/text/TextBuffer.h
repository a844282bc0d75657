#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

/// Text that is being edited, with its caret and selection. Positions are bytes, always between characters.
class TextBuffer {
public:
    const std::string& text() const { return m_text; }
    /// Counts the changes of the text.
    std::size_t revision() const { return m_revision; }
    std::size_t caret() const { return m_caret; }
    std::size_t SelectionBegin() const { return std::min(m_caret, m_anchor); }
    std::size_t SelectionEnd() const { return std::max(m_caret, m_anchor); }
    std::string_view Selection() const;

    /// Leaves the caret at the end.
    void SetText(std::string text);
    void MoveCaret(std::size_t position, bool extendSelection = false);
    void SelectAll();

    /// These three act on the selection when there is one.
    void Insert(std::string_view text);
    void EraseBackward();
    void EraseForward();

private:
    std::string m_text;
    std::size_t m_revision = 0;
    std::size_t m_caret = 0;
    std::size_t m_anchor = 0;  // the selection's other end
};

}  // namespace engine
