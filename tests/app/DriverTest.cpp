/*
 * Tests text commands against a small scene built by hand. The fixture registers and loads a scene
 * that holds just a canvas, the helpers hang rectangles and buttons on it, and the tests pass
 * command strings to `app`. A button answers a tap by pushing its name into the shared `tapped`,
 * so the order of names there is the order of taps that got through. Refused commands are judged
 * by the message of the DriveError they throw.
 */
#include <gmock/gmock.h>

#include "core/input/InputManager.h"
#include "core/input/rud_instantbutton3.h"
#include "engine/Prelude.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Widgets.h"
#include "platform/Files.h"
#include "platform/Picture.h"
#include "support/TestApp.h"

namespace {

using testing::ElementsAre;

class Driving : public testing::Test {
protected:
    Driving() {
        Scenes::Register("Menu", [](SceneObject& root) { root.AddChild("Canvas").Add<Canvas>(); });
        // The scene is registered as "Menu" and loaded as "menu", so these tests also rely on a
        // lookup that ignores case.
        app->LoadScene("menu");
    }

    // Needs the canvas that the constructor's scene brings, because the result of FindObject is
    // used at once. Positions count from the bottom left corner of the canvas.
    static SceneObject& AddWidget(std::string_view name, Vec2 position, Vec2 size = {100, 50}) {
        SceneObject& object = FindObject("Canvas")->AddChild(name);
        object.Add<RectTransform>().Place(Anchor::BottomLeft, position).SetSize(size);
        return object;
    }

    SceneObject& AddButton(const std::string& name, std::string_view label, Vec2 position) {
        SceneObject& button = AddWidget(name, position);
        // The name is captured by value because the button keeps this action long after the
        // argument has gone.
        button.Add<Button>([this, name] { tapped.push_back(name); });
        button.AddChild("Label").Add<Text>(label);
        return button;
    }

    // The command runs inside the matcher, which wants a DriveError whose message contains
    // `reason`. Another exception type, or none, fails the test. The command is printed because
    // several callers loop or send more than one line.
    void ExpectFailure(std::string_view command, const std::string& reason) {
        EXPECT_THAT([&] { app.Run(command); }, testing::ThrowsMessage<DriveError>(testing::HasSubstr(reason)))
            << command;
    }

    TestApp app;
    std::vector<std::string> tapped;
};

TEST_F(Driving, TapsByNamePathOrText) {
    // This inactive twin comes first, so "tap Play" succeeds only if hidden objects are passed
    // over in the search by name.
    AddButton("Play", "Hidden twin", {0, 0}).SetActive(false);
    AddButton("Play", "Let's\ngo", {200, 0});
    AddButton("Quit", "Give up", {400, 0});
    // One string holds three commands, with blanks around the line breaks. They tap by name, by
    // path and by shown text, where the label's line break is matched by a space.
    app.Run("tap Play \n tap Quit/Label \n tap Let's go");
    EXPECT_THAT(tapped, ElementsAre("Play", "Quit", "Play"));
    EXPECT_EQ(app.Run("texts"), "scene Menu\ntext Label: Let's go\ntext Label: Give up\n");
}

TEST_F(Driving, CannotTapWhatAPlayerCouldNot) {
    AddButton("Hidden", "", {0, 0}).SetActive(false);
    AddButton("Covered", "", {200, 0});
    // The veil spans x 190 to 310 and y -10 to 60, so it encloses the whole button at x 200 to 300
    // and y 0 to 50.
    AddWidget("Veil", {190, -10}, {120, 70}).Add<Image>().takesTaps = true;
    AddButton("Right", "", {1000, 0});
    // Checked before the resize, to prove that the narrower screen alone puts this button out of
    // reach.
    EXPECT_TRUE(CanTap("Right"));
    app.Run("resize 540x1200");

    ExpectFailure("tap Hidden", "it is hidden");
    ExpectFailure("tap Covered", "goes to Veil");
    ExpectFailure("tap Right", "out of sight");
    ExpectFailure("tap Nothing", "nothing has that name");
    AddButton("Plain", "", {0, 100});
    // Comes last because the app stays in the background afterwards, where later taps would be
    // refused for that reason instead of their own.
    ExpectFailure("background \n tap Plain", "in the background");
    EXPECT_THAT(tapped, ElementsAre());
}

TEST_F(Driving, RefusesCommandsThatMakeNoSense) {
    ExpectFailure("jump", "unknown command jump");
    // These have a missing, surplus, negative or malformed argument. "wait 1s" shows that a number
    // with something after it is not read as 1.
    for (const char* command :
         {"wait", "wait -1", "wait 1s", "tap-tile 1", "drag 1 2 3 4 5", "resize 5", "texts all"}) {
        ExpectFailure(command, "usage: ");
    }
    ExpectFailure("type hello", "no field has the focus");
    ExpectFailure("scene Nowhere", "no scene named Nowhere");
    ExpectFailure("level 121", "no level slot 121");
    ExpectFailure("tap-tile 0 0", "no level is running");
    ExpectFailure("level 0", "no level slot 0");
}

TEST_F(Driving, TypesIntoTheFieldThatWasTapped) {
    SceneObject& field = AddWidget("Name", {0, 0});
    // The tap gives the field the focus, and `type` takes the rest of its line, so the space
    // between the words is kept.
    field.Add<InputField>().view = field.AddChild("View").Add<EditableText>();
    app.Run("tap Name \n type two words");
    EXPECT_EQ(field.Get<InputField>().text(), "two words");
}

TEST_F(Driving, DragsAndShotsShareOneSetOfPixelsAlsoAfterATurn) {
    AddButton("Corner", "", {0, 0}).Add<Image>().color = Rgb(0xff0000);
    // One wide and one tall size, so that swapped width and height cannot go unnoticed.
    for (const glm::ivec2 size : {glm::ivec2(320, 240), glm::ivec2(200, 400)}) {
        app->Resize(size);
        app->Shot(app.dataFolder() / "shot.png");
        const auto shot = platform::DecodePicture(platform::ReadFile(app.dataFolder() / "shot.png").value()).value();
        ASSERT_EQ(glm::ivec2(shot.width, shot.height), size);
        // Four bytes make a pixel, red first, and rows run from the top. In the 320 wide shot,
        // pixel (20, 220) starts at (20 + 220 * 320) * 4 = 281680.
        const auto redAt = [&](int x, int y) { return shot.rgba.at(static_cast<std::size_t>(x + y * size.x) * 4); };
        EXPECT_EQ(redAt(20, size.y - 20), 255);
        EXPECT_LT(redAt(20, 20), 128);

        tapped.clear();
        // Uses the pixel that was red in the shot, so both must count y from the same edge. A drag
        // of one pixel still ends as a tap.
        app.Run(fmt::format("drag 20 {0} 21 {0}", size.y - 20));
        EXPECT_THAT(tapped, ElementsAre("Corner"));
    }
}

TEST_F(Driving, TapsAWorldButtonUnlessAnotherIsInFront) {
    SceneObject& scene = Scenes::Current();
    scene.AddChild("Camera").Add<Camera>();
    scene.AddChild("Input").Add<InputManager>();
    for (const float distance : {5.0f, 10.0f}) {
        SceneObject& door = scene.AddChild(distance < 10 ? "Near" : "Far", [](SceneObject& object) {
            object.SetLayer(kTapLayer);
            object.Add<Collider>().AsSphere(0.5f);
            object.Add<rud_instantbutton3>();
        });
        // Scaling one direction puts the spheres at (1.5, 1, 5) and (3, 2, 10), on one line from
        // the origin, so the near one covers the far one.
        door.SetLocalPosition(Vec3{0.3f, 0.2f, 1} * distance);
    }
    app->Step();
    EXPECT_TRUE(CanTap("Near"));
    ExpectFailure("tap Far", "no tap reaches it");
}

}  // namespace
