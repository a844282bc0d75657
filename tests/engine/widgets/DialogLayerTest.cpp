/*
 * Checks that of several open dialogs only the topmost shows, and that a notice below them stays
 * hidden until the last one closes. Frames runs after a change and before its check, so that the
 * layers can react.
 */
#include "WidgetTest.h"
#include "engine/widgets/DialogLayer.h"

namespace {

class Dialogs : public WidgetTest {
protected:
    /// A full-screen picture on a canvas of its own.
    static SceneObject& Screen(int sortOrder) {
        SceneObject& object = NewObject();
        object.Add<Canvas>().sortOrder = sortOrder;
        object.Add<CanvasGroup>();
        // Has to stay the first child, since Shows looks at Child(0) to tell whether the screen
        // can be seen.
        Panel(object, {0, 0}, {1000, 600}).Add<Image>();
        return object;
    }
    static SceneObject& Dialog(int sortOrder) {
        SceneObject& dialog = Screen(sortOrder);
        dialog.Add<DialogLayer>();
        return dialog;
    }
    /// A notice on the scene's canvas.
    SceneObject& Notice() {
        SceneObject& notice = Panel(canvas, {400, 500}, {200, 60});
        notice.Add<Image>();
        notice.Add<CanvasGroup>();
        notice.Add<HiddenUnderDialogs>();
        return notice;
    }
    static bool Shows(const SceneObject& object) { return VisibleRectOf(object.Child(0)).has_value(); }
};

TEST_F(Dialogs, OnlyTheTopDialogShowsAndTheSceneKeepsNoNoticeRoundIt) {
    SceneObject& notice = Notice();
    // Order 20 lies over both dialogs, which have order 10, so this notice must stay visible.
    SceneObject& above = Panel(Screen(20), {400, 500}, {200, 60});
    above.Add<Image>();
    above.Add<CanvasGroup>();
    above.Add<HiddenUnderDialogs>();
    Frames();
    EXPECT_TRUE(VisibleRectOf(notice));

    SceneObject& menu = Dialog(10);
    Frames();
    EXPECT_TRUE(Shows(menu));
    EXPECT_FALSE(VisibleRectOf(notice)) << "under a dialog";
    EXPECT_TRUE(VisibleRectOf(above)) << "a canvas over the dialogs is not below them";

    // Of the same order, the one shown later lies on top.
    SceneObject& question = Dialog(10);
    Frames();
    EXPECT_TRUE(Shows(question));
    EXPECT_FALSE(Shows(menu));
    // A covered dialog offers no point to tap either.
    EXPECT_FALSE(TapPointOf(menu.Child(0)));

    question.SetActive(false);
    Frames();
    EXPECT_TRUE(Shows(menu));
    // The menu is still open, so closing the question alone must not bring the notice back.
    EXPECT_FALSE(VisibleRectOf(notice));

    menu.SetActive(false);
    Frames();
    EXPECT_TRUE(VisibleRectOf(notice));
}

}  // namespace
