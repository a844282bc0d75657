/*
 * Drives the WidgetGallery scene by taps, as a player would, and then inspects the live widgets.
 * The dialog case repeats open, measure and close for each screen size, and the chooser case keeps
 * one form open while its list is opened, dismissed, used and opened again.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/kit/Kit.h"
#include "support/TestApp.h"

namespace {

constexpr float kSmallestButton = 126;  // pixels, on a phone

TEST(Kit, DialogsFitEveryScreenAndKeepTheirButtonsLargeEnough) {
    TestApp app{{.firstScene = "WidgetGallery"}};
    for (const glm::ivec2 screen : {glm::ivec2{1080, 2400}, {2400, 1080}, {1440, 1080}}) {
        app->Resize(screen);
        for (const auto& [opener, closer] :
             {std::pair{"Message", "Back"}, {"Reward", "Next"}, {"Form", "Close"}, {"Upgrades", "Close"}}) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", opener, screen.x, screen.y));
            app->Tap(opener);
            // Gives the dialog half a second after the tap before its rectangle is measured.
            app->Wait(0.5f);
            EXPECT_FALSE(CanTap("Collect"));

            const SceneObject& panel = *FindObject("WoodPanel");
            const Rect pixels = panel.Get<RectTransform>().ScreenRect();
            // Clipping the panel to the screen leaves it unchanged only if no part of it sticks
            // out.
            EXPECT_EQ(pixels.Intersection({Vec2{0}, screen}), pixels);
            for (const Button* button : panel.FindAllInChildren<Button>()) {
                const Vec2 size = button->Get<RectTransform>().ScreenRect().Size();
                EXPECT_GE(std::min(size.x, size.y), kSmallestButton) << button->Object().Name();
            }
            // Closes the dialog again, so that the next opener is tapped from the gallery.
            app->Tap(closer);
        }
    }
}

TEST(Kit, AChooserOpensOnScreenAndATapBesideItsListOnlyClosesIt) {
    TestApp app{{.firstScene = "WidgetGallery"}};
    app->Tap("Form");
    app->Wait(0.5f);
    const auto& chooser = FindObject("FormRow/Tower")->Get<Dropdown>();
    app->Tap("FormRow/Tower");
    app->TapAt({5, 5});
    EXPECT_FALSE(CanTap("Option Glue"));

    app->Tap("FormRow/Tower");
    app->Tap("Option Boomerang");
    EXPECT_EQ(chooser.value(), 2);
    EXPECT_EQ(chooser.caption->text(), "Boomerang");
    EXPECT_TRUE(ShowsText("Changed to 2"));

    // The chooser reference is const and serves only for reading, so the change goes through a
    // fresh lookup. With value 16 set, the reopened list must have the last option below within
    // reach of a tap.
    FindObject("FormRow/Tower")->Get<Dropdown>().SetValue(16);
    app->Tap("FormRow/Tower");
    EXPECT_TRUE(CanTap("Option HeartBomb"));
}

}  // namespace
