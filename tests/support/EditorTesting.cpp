/*
 * Works the level editor the way a user does, finding buttons by name. Page and tool helpers go
 * through OpenPage, which opens the panel only if its tabs can't be tapped yet.
 */
#include "support/EditorTesting.h"

#include "drive/ScreenContents.h"
#include "engine/Prelude.h"

namespace {

constexpr int kMostDrags = 60;

void OpenPage(Driver& driver, std::string_view page) {
    if (!CanTap("Board Tab")) driver.Tap("Editor");
    driver.Tap(fmt::format("{} Tab", page));
}

}  // namespace

void TapInEditorPanel(Driver& driver, std::string_view page, std::string_view button) {
    OpenPage(driver, page);
    driver.Tap(fmt::format("{} Page/{}", page, button));
}

void PickEditorTool(Driver& driver, std::string_view tool) {
    const std::string button = fmt::format("{} Tool", tool);
    // Tries the pages in turn until one shows the tool. If none does, the tap below is made on the
    // last page.
    for (const char* page : {"Board", "Gifts", "Towers"}) {
        OpenPage(driver, page);
        if (CanTap(button)) break;
    }
    driver.Tap(button);
}

void FillIn(Driver& driver, std::string_view field, std::string_view text) {
    driver.Tap(field);
    driver.Type(std::string{text});
}

void ScrollAndTap(Driver& driver, std::string_view list, std::string_view item) {
    for (int drags = 0; drags < kMostDrags && !CanTap(item); ++drags) {
        const Rect view = VisibleRectOf(*Handle<SceneObject>{FindObject(list)}).value();
        // Drags 0 to 29 go one way and 30 to 59 back, each by a quarter of the visible list.
        const float way = drags < kMostDrags / 2 ? 1 : -1;
        driver.Drag(view.Center(), view.Center() + Vec2{0, way * view.Size().y / 4});
        driver.Wait(1);
    }
    driver.Tap(item);
}

void Choose(Driver& driver, std::string_view dropdown, std::string_view option) {
    driver.Tap(dropdown);
    ScrollAndTap(driver, "Options", fmt::format("Option {}", option));
}
