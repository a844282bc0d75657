/*
 * Builds the controls of a form: switches, sliders, choosers and text fields, and the captioned
 * row they can stand in. Each control is put together from kit pieces, which are then handed to a
 * component that moves or fills them. Where there is a callback, it is attached after the starting
 * value or options are set, so that building a form does not report a change. Knob and font sizes
 * follow from the height within limits.
 */
#include "content/kit/Fields.h"

#include "content/kit/Containers.h"
#include "content/kit/Displays.h"
#include "core/sound/SoundManager.h"

namespace {

constexpr float kSliderWidth = 360;
constexpr float kChooserWidth = 320;
constexpr float kFieldPadding = 18;
constexpr float kTextAreaFont = 28;

float FontFor(float height) {
    // A height of 72 gives about 33; 60 is raised to 28 and 90 is held at 38.
    return std::clamp(height * 0.46f, 28.f, 38.f);
}

/// The part of a switch or slider that is seen, which is slimmer than the part that can be touched.
float KnobSizeFor(float height) {
    // A height of 72 gives 67.7. From about 81 upwards the knob stays at 76, while the area that
    // can be touched goes on growing.
    return std::min(height * 0.94f, 76.f);
}

// Makes one complete picture of the switch for one state. Switch() builds both, and the toggle
// shows the one that fits.
SceneObject& SwitchLook(SceneObject& toggle, bool isOn, float knobSize) {
    const auto look = Area(toggle, isOn ? "On" : "Off", {knobSize * 1.7f, knobSize * 0.8f});
    Backing(look, Surface::Groove)->pixelsPerUnit = 1;
    if (isOn) Backing(look, Surface::BarFill, kBrightGreen, -5)->pixelsPerUnit = 1;
    // The knob sits at the end that belongs to the state and reaches 6 beyond the groove.
    Icon(look, SurfaceSprite(Surface::Knob), knobSize).At(isOn ? Anchor::Right : Anchor::Left, {isOn ? 6 : -6, -1});
    return look;
}

ScrollView& BuildOpenList(SceneObject& frame) {
    frame.Add<Image>(SurfaceSprite(Surface::Bubble)).takesTaps = true;
    auto& layout = frame.Add<LinearLayout>(Axis::Vertical);
    layout.padding = {14, 12, 14, 24};
    layout.stretchChildren = true;
    const auto list = ScrollList(frame, "Options", Axis::Vertical, 2);
    // Undoes the least height that ScrollList() sets, so that a list of a few options is not held
    // open at 160.
    list.element().minHeight = 0;
    return *list;
}

// The item must already have its Button when this runs, but no rectangle, image or layout, since
// those are added here.
void BuildOption(SceneObject& item, const std::string& option, bool isChosen, float height) {
    item.Add<RectTransform>().SetSize({0, height});
    item.Add<Image>(SurfaceSprite(Surface::Rounded), isChosen ? kBrightGold : Rgb(0xfaf0d8));
    item.Get<Button>().pressedTint = Rgb(0xe0d0b0);
    auto& layout = item.Add<LinearLayout>();
    layout.padding = Padding::Sides(kFieldPadding, 0);
    layout.alignment = Anchor::Left;
    Label(item, option)->fontSize = FontFor(height);
}

}  // namespace

Piece<Toggle> Switch(SceneObject& parent, std::string_view name, bool isOn, std::function<void(bool)> onChanged,
                     float height) {
    const float knobSize = KnobSizeFor(height);
    const auto toggle = AddPiece<Toggle>(parent, name).Size(knobSize * 1.9f, height);
    toggle->shownWhenOff = SwitchLook(toggle, false, knobSize);
    toggle->shownWhenOn = SwitchLook(toggle, true, knobSize);
    toggle->SetIsOnWithoutNotify(isOn);
    toggle->feedback = SoundManager::PlayButtonClick;
    toggle->onValueChanged = std::move(onChanged);
    return toggle;
}

Piece<Slider> SliderBar(SceneObject& parent, std::string_view name, SliderRange range,
                        std::function<void(float)> onChanged, float height) {
    const float knobSize = KnobSizeFor(height);
    // Leaves a groove half as high as the knob, centred: a height of 80 gives a knob of 75.2, an
    // inset of 21.2 and a groove of 37.6.
    const float inset = (height - knobSize * 0.5f) / 2;
    const auto slider = AddPiece<Slider>(parent, name).Size(0, height);
    slider.element().preferredWidth = kSliderWidth;
    // Leaves the handle some way to travel even in the narrowest form.
    slider.element().minWidth = 2 * knobSize;
    Backing(slider, Surface::Groove).Fill(Padding::Sides(8, inset));
    slider->fill = Backing(slider, Surface::BarFill, kBrightBlue).Fill(Padding::Sides(12, inset + 4)).rect();
    slider->handle = Icon(slider, SurfaceSprite(Surface::Knob), knobSize).Named("Handle").rect();
    // The limits go in before the value, so that the value is set against its own range and not
    // the default one.
    slider->minValue = range.min;
    slider->maxValue = range.max;
    slider->SetValueWithoutNotify(range.value);
    slider->onValueChanged = std::move(onChanged);
    return slider;
}

Piece<Dropdown> Chooser(SceneObject& parent, std::string_view name, std::vector<std::string> options,
                        std::function<void(int)> onChanged, float height) {
    const auto box =
        Tray(parent, Surface::Paper, Axis::Horizontal, {kFieldPadding, 14, 3, 0}).Named(name).Size(0, height);
    box.element().preferredWidth = kChooserWidth;
    // The caption takes all the spare width, which pushes the chevron to the far end.
    const auto caption = Label(box, "").Wide();
    caption->alignment = Anchor::Left;
    caption->fontSize = FontFor(height);
    caption->minFontSize = 20;
    Icon(box, SurfaceSprite(Surface::Chevron), 30);

    auto& dropdown = box.Object().Add<Dropdown>();
    dropdown.caption = caption;
    dropdown.buildList = BuildOpenList;
    // The height is captured by value, because options are built when the list opens, long after
    // this function has returned.
    dropdown.buildItem = [height](SceneObject& item, const std::string& option, bool isChosen) {
        BuildOption(item, option, isChosen, height);
    };
    dropdown.SetOptions(std::move(options));
    dropdown.feedback = SoundManager::PlayButtonClick;
    dropdown.onValueChanged = std::move(onChanged);
    return {box, dropdown};
}

Piece<InputField> TextField(SceneObject& parent, std::string_view name, std::string_view placeholder, float width,
                            float height) {
    const auto field = AddPiece<InputField>(parent, name).Size(0, height);
    field.element().preferredWidth = width;
    // A field may shrink to 120, but one asked to be narrower than that keeps its own width as the
    // limit.
    field.element().minWidth = std::min(width, 120.f);
    field.Object().Add<Image>(SurfaceSprite(Surface::Paper));
    const auto view =
        AddPiece<EditableText>(field, fmt::format("{}Text", name)).Fill({kFieldPadding, kFieldPadding, 9, 6});
    view->color = kInkBrown;
    view->fontSize = FontFor(height);
    view->placeholder = placeholder;
    field->view = view;
    return field;
}

Piece<InputField> TextArea(SceneObject& parent, std::string_view name, std::string_view placeholder, Vec2 size) {
    // The whole height of the area goes in as the height of a field, which would give a tall area
    // the largest font. The font and the margins are therefore set again below.
    const auto field = TextField(parent, name, placeholder, size.x, size.y);
    field->view->multiLine = true;
    field->view->fontSize = kTextAreaFont;
    field->view->Get<RectTransform>().Stretch({kFieldPadding, kFieldPadding, 16, 10});
    return field;
}

Piece<LinearLayout> FormRow(SceneObject& parent, std::string_view caption, TextStyle style) {
    const auto row = Row(parent, kGap / 2).Named("FormRow").Wide();
    // The caption takes the spare width, so a control added to the row afterwards ends up at the
    // right.
    Label(row, caption, style).Wide()->alignment = Anchor::Left;
    return row;
}
