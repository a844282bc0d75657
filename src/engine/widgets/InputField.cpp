/*
 * Turns presses, drags, the wheel and key strokes into changes of the view's TextBuffer. The text,
 * the caret and even the focus state live in the view, so this class holds only the callbacks and
 * the rules. Changes go through view->Edit(), which makes the view follow the caret, and outside
 * text passes Acceptable() first.
 */
#include "engine/widgets/InputField.h"

#include "engine/widgets/text/Utf8.h"
#include "platform/Device.h"
#include "platform/Input.h"

namespace engine {

using platform::Key;

namespace {

constexpr float kLinesPerNotch = 3;

}  // namespace

void InputField::SetText(std::string_view text) {
    std::string accepted = Acceptable(text);
    // Compared after filtering, so text that differs only in dropped characters raises no
    // callback.
    if (accepted == this->text()) return;
    view->Edit().SetText(std::move(accepted));
    // Without focus the view should show the beginning of the text, not the end of what was set.
    if (!IsFocused()) view->Edit().MoveCaret(0);
    Call(onValueChanged, this->text());
}

void InputField::OnPress(Vec2 pixel) {
    // The tap that brings focus gives it on release and selects everything, so the press before it
    // leaves the caret alone.
    if (!IsFocused()) return;
    const std::size_t position = view->PositionAt(pixel);
    view->Edit().MoveCaret(position, platform::HeldModifiers().shift());
}

void InputField::OnDrag(Vec2 pixel) {
    const std::size_t position = view->PositionAt(pixel);
    view->Edit().MoveCaret(position, true);
}

bool InputField::OnWheel(Vec2 notches) {
    if (view->multiLine) view->ScrollLines(-notches.y * kLinesPerNotch);
    // Declining the wheel on a single line lets a control further up take it.
    return view->multiLine;
}

void InputField::OnFocusChanged(bool focused) {
    // IsFocused() reads this flag, so it is set before onEndEdit runs.
    view->showsCaret = focused;
    if (focused) {
        view->Edit().SelectAll();
    } else {
        Call(onEndEdit, text());
    }
}

// Returning false makes the router take the keyboard away, which is how Escape, Tab and a
// single-line Enter end the editing.
bool InputField::OnKey(const platform::KeyStroke& stroke) {
    if (stroke.key == Key::Escape || stroke.key == Key::Tab || (stroke.key == Key::Enter && !view->multiLine)) {
        return false;
    }
    const std::size_t revision = view->buffer().revision();
    Edit(stroke);
    // The revision tells whether the stroke changed the text, so the editing methods need not
    // report it.
    if (view->buffer().revision() != revision) Call(onValueChanged, text());
    return true;
}

void InputField::Edit(const platform::KeyStroke& stroke) {
    switch (stroke.key) {
        case Key::None: return view->Edit().Insert(Acceptable(stroke.text));
        case Key::Enter: return view->Edit().Insert("\n");
        case Key::Backspace: return view->Edit().EraseBackward();
        case Key::Delete: return view->Edit().EraseForward();
        case Key::A:
        case Key::C:
        case Key::V:
        case Key::X: return Shortcut(stroke);
        default: return MoveCaret(stroke);
    }
}

// These keys do nothing without control; typed letters are inserted from strokes with Key::None.
void InputField::Shortcut(const platform::KeyStroke& stroke) {
    if (!stroke.modifiers.control) return;
    TextBuffer& buffer = view->Edit();
    if (stroke.key == Key::A) {
        buffer.SelectAll();
    } else if (stroke.key == Key::V) {
        buffer.Insert(Acceptable(platform::ClipboardText()));
    } else if (!buffer.Selection().empty()) {
        // Copied before the cut, which replaces the selection with nothing.
        platform::SetClipboardText(std::string{buffer.Selection()});
        if (stroke.key == Key::X) buffer.Insert("");
    }
}

void InputField::MoveCaret(const platform::KeyStroke& stroke) {
    const TextBuffer& buffer = view->buffer();
    // Without shift, Left and Right first leave the selection by its near end: from a selection of
    // 3 to 8 they go to 3 and 8, not one character on from the caret.
    const bool collapses = !buffer.Selection().empty() && !stroke.modifiers.shift();
    std::size_t to = buffer.caret();
    switch (stroke.key) {
        case Key::Left: to = collapses ? buffer.SelectionBegin() : PreviousCharacter(text(), to); break;
        case Key::Right: to = collapses ? buffer.SelectionEnd() : NextCharacter(text(), to); break;
        case Key::Up: to = view->PositionBelowCaret(-1); break;
        case Key::Down: to = view->PositionBelowCaret(1); break;
        case Key::Home: to = stroke.modifiers.control ? 0 : view->CaretLine().begin; break;
        case Key::End: to = stroke.modifiers.control ? text().size() : view->CaretLine().end; break;
        default: break;
    }
    view->Edit().MoveCaret(to, stroke.modifiers.shift());
}

// Carriage returns go in either mode, so "a\r\nb" becomes "a\nb" in a multi-line field and "ab" in
// a single-line one.
std::string InputField::Acceptable(std::string_view text) const {
    std::string accepted{text};
    std::erase_if(accepted, [multiLine = view->multiLine](char c) { return c == '\r' || (c == '\n' && !multiLine); });
    return accepted;
}

}  // namespace engine
