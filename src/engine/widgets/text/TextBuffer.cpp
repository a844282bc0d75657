/*
 * Edits a string through a caret and an anchor, which bound the selection in either order. Both
 * erasers stretch an empty selection over one neighbouring character and leave the removal to
 * Insert. Insert replaces whatever is selected, then collapses caret and anchor behind the new
 * text.
 */
#include "engine/widgets/text/TextBuffer.h"

#include "engine/widgets/text/Utf8.h"

namespace engine {

std::string_view TextBuffer::Selection() const {
    return std::string_view{m_text}.substr(SelectionBegin(), SelectionEnd() - SelectionBegin());
}

void TextBuffer::SetText(std::string text) {
    m_text = std::move(text);
    ++m_revision;
    MoveCaret(m_text.size());
}

void TextBuffer::MoveCaret(std::size_t position, bool extendSelection) {
    m_caret = std::min(position, m_text.size());
    if (!extendSelection) {
        m_anchor = m_caret;
    }
}

void TextBuffer::SelectAll() {
    m_anchor = 0;
    m_caret = m_text.size();
}

void TextBuffer::Insert(std::string_view text) {
    const std::size_t begin = SelectionBegin();
    m_text.replace(begin, SelectionEnd() - begin, text);
    ++m_revision;
    MoveCaret(begin + text.size());
}

void TextBuffer::EraseBackward() {
    if (m_caret == m_anchor) {
        // At the very start the anchor stays at 0, so no text goes, though Insert still counts a
        // revision.
        m_anchor = PreviousCharacter(m_text, m_caret);
    }
    Insert("");
}

void TextBuffer::EraseForward() {
    if (m_caret == m_anchor) {
        m_anchor = NextCharacter(m_text, m_caret);
    }
    Insert("");
}

}  // namespace engine
