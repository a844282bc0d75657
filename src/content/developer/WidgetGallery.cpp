/*
 * Lays the interface kit out over a small lit scene of towers on a lawn, so that widgets can be
 * judged against real models. BuildGallery makes the models first, then the counters, tool buttons
 * and hint on one canvas, and last the dialogs with the buttons that open them. Dialogs are built
 * once and kept inactive; opening and closing only switches them on and off, so whatever was typed
 * or chosen in them is still there the next time. Apart from a running coin count and some echoed
 * values, the widgets change nothing.
 */
#include "content/developer/WidgetGallery.h"

#include "content/art/TowerModels.h"
#include "content/developer/DeveloperKit.h"
#include "content/kit/Kit.h"
#include "core/text/NumberFormat.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/shapes/Shapes.h"

namespace {

constexpr int kCoinsPerTap = 250;
constexpr int kListLength = 30;
constexpr Vec2 kMargin{20, 16};

// Joins a green disc to a brown cone that is turned over, so that the ground tapers away below the
// grass. The brackets matter: Standing applies to the joined shape, not to the cone alone.
Shape Lawn() {
    return (Cylinder(0.55f, 0.05f, 24, 0.02f).Painted(Rgb(0x8fd14f)).At(0, -0.05f, 0) +
            Cone(0.52f, 0.4f, 12).Turned(180, 0, 0).Faceted().Painted(Rgb(0xa9744a)).At(0, -0.05f, 0))
        .Standing();
}

void BuildModels(SceneObject& root) {
    root.Add<Environment>().sky = Sky{Rgb(0x4aa8f0), Rgb(0x94cff8), Rgb(0xd6f1ff)};
    SceneObject& sun = root.AddChild("Sun");
    sun.SetLocalEuler({-25, 25, 0});
    sun.Add<Light>();
    SceneObject& eye = root.AddChild("Camera");
    eye.SetLocalPosition({0, -4.6f, -3.9f});
    // From 4.6 below and 3.9 in front, the origin lies at about 49.7 degrees, so a pitch of -50
    // aims almost exactly at the middle of the lawn.
    eye.SetLocalEuler({-50, 0, 0});
    auto& camera = eye.Add<Camera>();
    // An upright screen is narrow, so it gets the wider angle to keep the whole row of towers in
    // view.
    WhenTurned(eye, [&camera](bool portrait) { camera.fieldOfView = portrait ? 30 : 16; });

    AddModel(root, "Lawn", SharedMesh("WidgetGallery/Lawn", Lawn));
    // Three steps of 0.3 put the towers at -0.3, 0 and 0.3, centred on the lawn.
    float x = -0.3f;
    for (const TowerType type : {TowerType::Glue, TowerType::Blaster, TowerType::Crossbow}) {
        SceneObject& tower = root.AddChild("Tower");
        tower.SetLocalPosition({x, 0, 0});
        BuildTowerModel(tower, type, 2);
        x += 0.3f;
    }

    SceneObject& sign = root.AddChild("Sign");
    // Negative z is the camera's side, so the sign floats slightly in front of the plane the
    // towers stand on.
    sign.SetLocalPosition({0, -0.3f, -0.01f});
    // Canvas units are far larger than world units: at this scale 500 of them make one world unit.
    sign.SetLocalScale(0.002f);
    auto& canvas = sign.Add<Canvas>();
    canvas.inWorldSpace = true;
    canvas.camera = camera;
    Label(sign, "On the lawn", TextStyle::Title);
}

// Holds a reference to the dialog, so the dialog must live as long as the button. That holds here
// because the buttons are made inside the dialog they close.
ButtonAction Hide(SceneObject& dialog) {
    return [&dialog] { dialog.SetActive(false); };
}

void BuildMessage(SceneObject& dialog) {
    auto& panel = WoodPanel(dialog, "Restart?");
    Paragraph(panel, "The roruze will go home, and so will every tower that you have built on this level.");
    ButtonRow(panel, {{"Back", Secondary, Hide(dialog), "back"}, {"Restart", Primary, Hide(dialog), "restart"}});
}

void BuildReward(SceneObject& dialog) {
    auto& panel = WoodPanel(dialog, "Level Complete!", {.ribbon = Primary});
    Stars(panel, 2, 124, true);
    const auto loot = Card(panel);
    Label(loot, "You found");
    IconLabel(loot, "jade", "1,250", TextStyle::Heading);
    ButtonRow(panel, {{"Quit", Danger, Hide(dialog), "home"},
                      {"Replay", Secondary, Hide(dialog), "restart"},
                      {"Next", Primary, Hide(dialog), "next"}});
}

void BuildForm(SceneObject& dialog) {
    auto& panel = WoodPanel(dialog, "Every Kind of Field", {.onClose = Hide(dialog), .ribbon = Secondary});
    const auto halves = RowOrColumn(panel, 2 * kGap);
    const auto left = Column(halves, kGap / 2);
    const auto right = Column(halves, kGap / 2);
    const auto echo = Label(panel, "Nothing changed yet", TextStyle::Caption).Named("Echo");
    // A generic lambda, so that switches, the chooser and the text field can share it although
    // they report values of different types; a switch, for example, reports "true". It captures
    // the label itself and not the local handle, which is gone once the dialog is built.
    const auto report = [&text = *echo](const auto& value) { text.SetText(fmt::format("Changed to {}", value)); };

    Switch(FormRow(left, "Sound"), "Sound", true, report);
    Switch(FormRow(left, "Grid"), "Grid", false, report, kCompactSize);
    const auto progress = FormRow(left, "Progress");
    const auto bar = ProgressBar(progress);
    const auto timer = Icon(progress, "timer", 56);
    timer->fill = Image::Fill::Clockwise;
    // One share drives both the bar and the clock face, so the two always show the same amount.
    const auto showShare = [&fill = *bar, &dial = *timer](float share) {
        fill.SetFillAmount(share);
        dial.SetFillAmount(share);
    };
    SliderBar(FormRow(left, "Amount"), "Amount", {.value = 0.7f}, showShare);
    // Called once by hand so that both match the slider's starting value before it is first moved.
    // The two 0.7s have to be changed together.
    showShare(0.7f);

    std::vector<std::string> towers;
    for (const TowerType type : AllOf<TowerType>()) towers.emplace_back(NameOf(type));
    Chooser(FormRow(right, "Tower"), "Tower", towers, report);
    TextField(FormRow(right, "Name"), "Name", "Type here", 320)->onEndEdit = report;
    TextArea(right, "Notes", "Paste a level here", {520, 200}).Wide();
}

void BuildList(SceneObject& dialog) {
    auto& panel = WoodPanel(dialog, "Upgrades", {.onClose = Hide(dialog), .ribbon = Special, .size = {860, 0}});
    const auto list = ScrollList(panel, "List").Wide();
    for (int i = 0; i < kListLength; ++i) {
        const auto card = Card(ContentOf(list));
        // The remainder stays below the value of None, so the list cycles through the tower types
        // that come before it and never asks for a model of None.
        const auto type = static_cast<TowerType>(i % ToInt(TowerType::None));
        const auto model = ModelPicture(card, "Model", Vec2{110});
        model->height = 0.34f;
        model->centre = {0, 0, -0.09f};
        // The levels repeat as 1, 2, 3 down the list.
        BuildTowerModel(model->Object(), type, 1 + i % 3);
        const auto middle = Column(card, 6).Wide();
        middle->alignment = Anchor::Left;
        Label(middle, NameOf(type));
        // The bar grows by an eighth with each row: 0.125 in the first and full in the eighth.
        ProgressBar(middle, kBrightGold, {160, 32}).Wide()->SetFillAmount(static_cast<float>(i + 1) / 8);
        // Prices climb by 50 a row, from 50 to 1500, and each button gets a name of its own, Buy1
        // to Buy30. The third is disabled to show that look among working ones.
        TextButton(card, {FormatN0(50 * (i + 1)), Primary, {}, "jade", fmt::format("Buy{}", i + 1)})->interactable =
            i != 2;
    }
}

void BuildGallery(SceneObject& root) {
    BuildModels(root);
    auto& screen = SafeCanvas(root);

    const auto counters = Column(screen, kGap).At(Anchor::TopLeft, {kMargin.x, -kMargin.y - 8});
    counters->alignment = Anchor::Left;
    const auto coins = CounterPill(counters, "Coins", "coin");
    CounterPill(counters, "Sparks", "spark", "12");
    Stars(Plate(counters), 1, 52);

    const auto tools = CellGrid(screen, Vec2{kButtonSize}, 2).At(Anchor::TopRight, -kMargin);
    // A lambda's copied captures cannot be changed in its body, so the total sits behind a shared
    // pointer, and copies of the action count together. The first tap shows 250, the second 500.
    Pulse(RoundButton(tools, "Collect", "plus", Primary, [&text = *coins, total = std::make_shared<int>()] {
        text.SetText(FormatN0(*total += kCoinsPerTap));
    }));
    RoundButton(tools, "Pause", "pause", Secondary, {});
    Badge(IconButton(tools, "Shop", "shop", Special, {}), "Free");
    IconButton(tools, "Locked", "lock", Secondary, {})->interactable = false;

    Label(screen, "Wave 3", TextStyle::Banner).At(Anchor::Top, {0, -kMargin.y}).InPortrait(Anchor::Top, {0, -310});
    const auto hint = Bubble(screen).At(Anchor::Left, {kMargin.x, -60}).InPortrait(Anchor::Center, {0, -290});
    Icon(hint, "hand");
    Paragraph(hint, "Tap a button to open a dialog.", TextStyle::Body, 240);

    const auto openers = CellGrid(screen, {250, kButtonSize}).At(Anchor::Bottom, {0, kMargin.y});
    openers.Object().Get<SizeFitter>().marginInParent = kMargin;
    // The dialog is built in full and then switched off, so opening it is only a matter of
    // activating it. The inner lambda refers to the scene object and not to a local of this
    // function, so it stays valid after BuildGallery returns. The name serves twice: "Form" labels
    // the button and makes "FormDialog".
    const auto addDialog = [&](const char* name, Tone tone, void (*build)(SceneObject&)) {
        SceneObject& dialog = root.AddChild(fmt::format("{}Dialog", name), build);
        dialog.SetActive(false);
        TextButton(openers, {name, tone, [&dialog] { dialog.SetActive(true); }});
    };
    addDialog("Message", Danger, BuildMessage);
    addDialog("Reward", Primary, BuildReward);
    addDialog("Form", Secondary, BuildForm);
    addDialog("Upgrades", Neutral, BuildList);
}

}  // namespace

void RegisterWidgetGallery() {
    RegisterDeveloperScene("WidgetGallery", BuildGallery);
}
