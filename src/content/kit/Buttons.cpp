/*
 * Builds the buttons of the kit on a shared base. Keycap() makes a row with a button face behind
 * it, and the public functions add text or icons to that row. MakeTappable() supplies the click,
 * the tint and a press effect by scale; Keycap() then swaps that effect for a pressed sprite and
 * sinking content. Sizes follow from the height, so one set of shares serves small and large
 * buttons.
 */
#include "content/kit/Buttons.h"

#include "content/kit/Containers.h"
#include "content/kit/Displays.h"
#include "frontend/settings/PlayButtonClickSound.h"

namespace {

constexpr Color kPressedTint{0.9f, 0.9f, 0.9f, 1};
constexpr float kPressedScale = 0.95f;
constexpr size_t kMostButtonsAbreastInPortrait = 2;

// As shares of a button's height.
constexpr float kFaceLift = 0.13f;  // what the lip and the shadow take from the bottom
constexpr float kSidePadding = 0.28f;
constexpr float kLoneIconSize = 0.64f;
constexpr float kLeadingIconSize = 0.56f;
constexpr float kFontSize = 0.41f;
constexpr float kNarrowest = 1.9f;

using SpriteOfState = SpritePtr (*)(Tone, bool pressed);

// The width is left at 0 for the contents and the least width to decide. The sprite function is
// kept for later, as the face is fetched again at each change of state.
Piece<Button> Keycap(SceneObject& parent, std::string_view name, Tone tone, ButtonAction action, float height,
                     SpriteOfState spriteOf) {
    const auto row = Row(parent, height * 0.08f).Named(name).Size(0, height);
    auto& image = row.Object().Add<Image>(spriteOf(tone, false));
    // Below the standard size the art shrinks with the button: at half of kButtonSize the scale is
    // 0.5 and pixelsPerUnit doubles. Above it the scale stays 1, so corners and lip do not grow.
    const float scale = std::min(height / kButtonSize, 1.f);
    image.pixelsPerUnit /= scale;
    // The bottom padding follows the scale of the art and not the height, because the lip stops
    // growing at the standard size.
    const Padding padding{height * kSidePadding, height * kSidePadding, 0, kButtonSize * scale * kFaceLift};
    row->padding = padding;

    Button& button = MakeTappable(row, std::move(action));
    // This must come after MakeTappable(), whose own handler it replaces. The padding is worked
    // out from the resting value each time, so repeated presses cannot make it drift. Centred
    // content moves by half of what the padding loses, hence twice the travel.
    button.onPressedChanged = [&image, &layout = *row, tone, spriteOf, padding, scale](bool pressed) {
        image.sprite = spriteOf(tone, pressed);
        Padding lifted = padding;
        lifted.bottom -= pressed ? 2 * kButtonTravel * scale : 0;
        layout.padding = lifted;
    };
    return {row, button};
}

Piece<Button> WithLoneIcon(const Piece<Button>& button, const IconRef& icon, float size) {
    if (icon.sprite) Icon(button, icon, size * kLoneIconSize);
    return button.Size(size, size);
}

}  // namespace

Piece<Button> BlankButton(SceneObject& parent, std::string_view name, Tone tone, ButtonAction action, float height) {
    const auto button = Keycap(parent, name, tone, std::move(action), height, ButtonSprite);
    // Keeps a button with little or nothing in it at least as wide as it is high.
    button.element().minWidth = height;
    return button;
}

Piece<Button> TextButton(SceneObject& parent, const ButtonSpec& spec, float height) {
    const auto button = BlankButton(parent, spec.name.empty() ? spec.text : spec.name, spec.tone, spec.action, height);
    // Replaces the least width set by BlankButton(): a height of 100 gives 190, so short words
    // still get a broad button.
    button.element().minWidth = height * kNarrowest;
    if (spec.icon.sprite) Icon(button, spec.icon, height * kLeadingIconSize);
    const auto label = Label(button, spec.text, spec.tone == Neutral ? TextStyle::Body : TextStyle::Outlined);
    // A height of 100 gives a font of 41, while 60 would give 24.6 and is raised to 28. The least
    // size is then taken from this result, in place of the one Label() chose for the style.
    label->fontSize = std::max(height * kFontSize, 28.f);
    label->minFontSize = label->fontSize * 0.7f;
    label->outlineColor = OutlineOn(spec.tone);
    return button;
}

Piece<Button> IconButton(SceneObject& parent, std::string_view name, const IconRef& icon, Tone tone,
                         ButtonAction action, float size) {
    return WithLoneIcon(Keycap(parent, name, tone, std::move(action), size, ButtonSprite), icon, size);
}

Piece<Button> RoundButton(SceneObject& parent, std::string_view name, const IconRef& icon, Tone tone,
                          ButtonAction action, float size) {
    return WithLoneIcon(Keycap(parent, name, tone, std::move(action), size, RoundButtonSprite), icon, size);
}

std::vector<Piece<Button>> ButtonRow(SceneObject& parent, const std::vector<ButtonSpec>& buttons) {
    // Two buttons stay in a plain row, and a third makes the group one that turns with the screen.
    const auto row = buttons.size() > kMostButtonsAbreastInPortrait ? RowOrColumn(parent, 14) : Row(parent);
    row.Named("Buttons")->stretchChildren = true;
    std::vector<Piece<Button>> built;
    built.reserve(buttons.size());
    for (const ButtonSpec& spec : buttons) built.push_back(TextButton(row, spec));
    return built;
}

Button& MakeTappable(SceneObject& object, ButtonAction action) {
    auto& button = object.Add<Button>(std::move(action));
    button.feedback = PlayButtonClickSound::PlayButtonClick;
    button.pressedTint = kPressedTint;
    // Scales what the object has already, so a piece with a scale of its own returns to it on
    // release. This needs presses and releases to alternate: two presses in a row would leave
    // 0.9025 of the size.
    button.onPressedChanged = [&object](bool pressed) {
        object.SetLocalScale(object.LocalScale() * (pressed ? kPressedScale : 1 / kPressedScale));
    };
    return button;
}
