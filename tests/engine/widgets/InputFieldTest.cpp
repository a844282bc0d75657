/*
 * Drives an input field as a user would, with posted text, keys and taps, and reads back its text,
 * the ends of its edits and the keyboard state. Type and Press run frames after posting, so the
 * field has handled the input when they return.
 */
#include "WidgetTest.h"
#include "engine/render/Views.h"
#include "platform/Device.h"

namespace {

using platform::Key;

constexpr platform::Modifiers kControl{.control = true};
constexpr platform::Modifiers kShift{.leftShift = true};

class WidgetInputField : public WidgetTest {
protected:
    WidgetInputField() {
        field.view = field.Object().Add<EditableText>();
        field.onEndEdit = [this](const std::string& text) { ended.push_back(text); };
    }

    static void Type(const std::string& text) {
        platform::PostText(text);
        Frames();
    }
    static void Press(Key key, platform::Modifiers modifiers = {}) {
        platform::PostKey(key, modifiers);
        Frames();
    }

    InputField& field = Panel(canvas, {0, 0}, {400, 200}).Add<InputField>();
    std::vector<std::string> ended;
};

TEST_F(WidgetInputField, EditsWholeCharactersAtTheCaret) {
    field.SetText("old");
    Type("unheard");
    // The tap selects the old text, so typing replaces it. Then "größe" loses ß to Backspace, ö to
    // the cut and g to Delete, and the paste puts ö in front of "re".
    Tap({300, 100});
    Type("größe");
    Press(Key::Left);
    Press(Key::Backspace);
    Press(Key::Left, kShift);
    Press(Key::X, kControl);
    Press(Key::Home);
    Press(Key::Delete);
    Press(Key::V, kControl);
    // A key press without its text types nothing, and without control V does not paste.
    Press(Key::V);
    EXPECT_EQ(field.text(), "öre");

    // A tap in the focused field only moves the caret, here behind the text, so the mark is
    // appended.
    Tap({390, 100});
    Type("!\r\n");
    Press(Key::Enter);
    Type("unheard");
    EXPECT_THAT(ended, testing::ElementsAre("öre!"));
    EXPECT_EQ(field.text(), "öre!");
}

TEST_F(WidgetInputField, GivesUpTheKeyboardWhenTappedBesideHiddenOrDestroyed) {
    // Destruction comes last, because the field cannot be used after it.
    const std::function<void()> ways[] = {[] {
                                              Tap({900, 500});
                                          },
                                          [&] { field.Object().SetActive(false); },
                                          [&] { field.Object().DestroyNow(); }};
    for (const auto& leave : ways) {
        field.Object().SetActive(true);
        Tap({50, 50});
        EXPECT_TRUE(platform::IsTextInputActive());
        leave();
        Frames();
        EXPECT_FALSE(platform::IsTextInputActive());
    }
    EXPECT_EQ(ended.size(), 2u);
}

TEST_F(WidgetInputField, TakesAHugePasteAndDrawsOnlyWhatIsInView) {
    field.view->multiLine = true;
    std::string pasted = "head\n";
    while (pasted.size() < 200'000) pasted += "False,12,0.5,";
    platform::SetClipboardText(pasted);
    Tap({50, 50});
    Press(Key::V, kControl);
    // Not EXPECT_EQ, which would print some 200,000 characters on failure.
    EXPECT_TRUE(field.text() == pasted);
    EXPECT_THAT(ListInterface().vertices().size(), testing::AllOf(testing::Gt(100u), testing::Lt(2000u)));

    // The caret goes to the start, then down to the second line, where Enter inserts a line feed
    // because the field is multi-line.
    Press(Key::Home, kControl);
    Press(Key::Down);
    Press(Key::Enter);
    EXPECT_EQ(field.text().substr(0, 11), "head\n\nFalse");
}

}  // namespace
