/*
 * Supplies the building blocks of the developer scenes: the list behind the menu, panels with live
 * text, hidden dialogs, and a flat view with touchable objects in the world. Small private
 * components carry the callbacks that a caller hands in and run them from engine events. Several
 * of them get their callback just after being added, so they call it from a later event and not
 * while being created. Menu entries gather in one shared list, in the order of registration.
 */
#include "content/developer/DeveloperKit.h"

#include "content/art/Scenery.h"
#include "content/frontend/MenuKit.h"
#include "core/input/InputManager.h"
#include "core/input/rud_instantbutton3.h"
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "engine/render/SpriteRenderer.h"

namespace {

constexpr Vec2 kToolButtonSize{256, 76};
constexpr float kModelTilt = 50;  // degrees
constexpr float kButtonDepth = 0.02f;

// The buttons keep pointers to these messages, so they live at namespace scope rather than inside
// MakeWorldButton().
constexpr Message<> kOnPress{"OnPress"};
constexpr Message<> kOnHold{"OnHold"};
constexpr Message<> kOnClick{"OnClick"};

// A type of its own, so that Shared() finds this list by type and doesn't mix it up with another
// vector of entries.
struct MenuEntries : std::vector<DeveloperMenuEntry> {};

class LiveText final : public Component {
public:
    std::function<std::string()> read;

private:
    // `read` must be set before the first late update, since calling an empty function throws.
    void OnLateUpdate() override { Get<Text>().SetText(read()); }
};

class LogEcho final : public Component {
private:
    void OnCreate() override {
        m_hook.emplace([this](const platform::LogEntry& entry) { Get<Text>().SetText(entry.message); });
    }
    // The hook's callback holds `this`, so it is dropped here before the component is gone.
    void OnDestroy() override { m_hook.reset(); }

    std::optional<platform::LogHook> m_hook;
};

class StartAction final : public Component {
public:
    std::function<void()> action;

private:
    // Runs at start and not at creation, because AtStart() fills in `action` after the component
    // has been added.
    void OnStart() override { action(); }
};

class TouchRelay final : public Component {
public:
    TouchHandlers handlers;

private:
    void OnCreate() override {
        // The handlers are looked up when a message arrives, so MakeWorldButton() may set them
        // after this. They aren't checked for being empty: the button is given a message name just
        // for those that exist.
        Listen(kOnPress, [this] { handlers.press(Finger()); });
        Listen(kOnHold, [this] { handlers.hold(Finger()); });
        Listen(kOnClick, [this] { handlers.tap(); });
    }

    Vec3 Finger() const { return {Get<rud_instantbutton3>().currentTouchPoint(), 0}; }
};

}  // namespace

void ListInDeveloperMenu(std::string_view sceneName, Opens opens) {
    Shared<MenuEntries>().push_back({std::string(sceneName), opens});
}

void RegisterDeveloperScene(std::string_view name, Builder build) {
    // `name` is still needed after this call, so only the builder is moved.
    Scenes::Register(name, std::move(build));
    ListInDeveloperMenu(name);
}

const std::vector<DeveloperMenuEntry>& DeveloperMenuEntries() {
    return Shared<MenuEntries>();
}

SceneObject& ToolPanel(SceneObject& root, std::string_view title) {
    BuildMenuBackground(root, Zi2Tileset::eWorld1);
    return BareWoodPanel(SafeCanvas(root), title, {.ribbon = Secondary});
}

Piece<GridLayout> ToolButtons(SceneObject& parent, const std::vector<ButtonSpec>& buttons, float width) {
    const auto grid = CellGrid(parent, kToolButtonSize);
    grid.element().preferredWidth = width;
    for (const ButtonSpec& button : buttons) TextButton(grid, button, kToolButtonSize.y);
    return grid;
}

Piece<Text> Readout(SceneObject& parent, std::function<std::string()> read, TextStyle style) {
    const auto text = Paragraph(parent, "", style).Named("Readout");
    text.Object().Add<LiveText>().read = std::move(read);
    return text;
}

Piece<Text> LogReadout(SceneObject& parent) {
    const auto text = Paragraph(ContentOf(ScrollList(parent, "Log").Wide()), "", TextStyle::Body, 800).Named("LogLine");
    text.Object().Add<LogEcho>();
    return text;
}

SceneObject& HiddenDialog(SceneObject& root, std::string_view name, const Builder& build) {
    SceneObject& dialog = root.AddChild(name, build);
    // Switched off after `build` has run, so the contents are complete and showing the dialog
    // needs nothing but SetActive().
    dialog.SetActive(false);
    return dialog;
}

ButtonAction Showing(SceneObject& object) {
    // Holds a reference, so `object` must live at least as long as the button that uses the
    // action.
    return [&object] { object.SetActive(true); };
}

void AtStart(SceneObject& object, std::function<void()> action) {
    object.Add<StartAction>().action = std::move(action);
}

void AddFlatView(SceneObject& root, float landscapeSize, float portraitSize) {
    auto& environment = root.AddChild("Environment").Add<Environment>();
    environment.sky = LookOf(Zi2Tileset::eWorld1).sky;
    // Sky and sun are tilted by the same angle as the stands from AddTilted(), so that light falls
    // on the models as if they stood upright. Change the tilt in all three together.
    environment.up = Euler({kModelTilt, 0, 0}) * environment.up;
    environment.shadowColor = kClear;

    SceneObject& sun = root.AddChild("Sun");
    sun.SetLocalRotation(Euler({kModelTilt, 0, 0}) * SunRotation());
    sun.Add<Light>();

    SceneObject& eye = root.AddChild("Camera");
    eye.SetLocalPosition({0, 0, -20});
    auto& camera = eye.Add<Camera>();
    camera.orthographic = true;
    // The sizes are copied because this function has returned by the time the screen turns; the
    // camera is held by reference and lives on the same object as the callback.
    WhenTurned(eye, [=, &camera](bool portrait) { camera.orthographicSize = portrait ? portraitSize : landscapeSize; });
    root.AddChild("InputManager").Add<InputManager>();
}

SceneObject& AddTilted(SceneObject& parent, std::string_view name, Vec3 place, float scale) {
    SceneObject& stand = parent.AddChild(name);
    stand.SetLocalPosition(place);
    stand.SetLocalEuler({kModelTilt, 0, 0});
    stand.SetLocalScale(scale);
    return stand;
}

SceneObject& AddWorldSign(SceneObject& parent, Vec3 place, float scale) {
    SceneObject& sign = parent.AddChild("Sign");
    sign.SetLocalPosition(place);
    sign.SetLocalScale(scale);
    sign.Add<Canvas>().inWorldSpace = true;
    return sign;
}

SceneObject& AddPicture(SceneObject& parent, const IconRef& picture, Vec2 size, Vec3 place) {
    SceneObject& object = parent.AddChild("Picture");
    object.SetLocalPosition(place);
    auto& renderer = object.Add<SpriteRenderer>();
    renderer.sprite = picture.sprite;
    renderer.size = size;
    return object;
}

void MakeWorldButton(SceneObject& object, Vec2 size, TouchHandlers handlers) {
    object.SetLayer(kTapLayer);
    // The box gives the touch something to hit. It is as large as the button and only 0.02 deep.
    object.Add<Collider>().AsBox({size, kButtonDepth});
    auto& button = object.Add<rud_instantbutton3>();
    button.targetObject = object;
    if (handlers.press) button.pressMessageName = &kOnPress;
    if (handlers.hold) button.holdMessageName = &kOnHold;
    if (handlers.tap) button.releaseMessageName = &kOnClick;
    // Must come last: moving `handlers` empties them, and the tests above would then find nothing
    // to name.
    object.Add<TouchRelay>().handlers = std::move(handlers);
}
