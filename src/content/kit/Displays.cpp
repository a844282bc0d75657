/*
 * Makes what the player reads and looks at: texts, icons, pills, badges, ribbons, bars, stars and
 * model views. Texts start in Label(), which takes size, colour and outline from one table by
 * style; callers then adjust single values. Several functions return a piece whose object is the
 * outer row or bar while its component is the text or image inside, so a caller places the whole
 * but changes the part.
 */
#include "content/kit/Displays.h"

#include <array>

#include "content/kit/Containers.h"
#include "engine/animation/Animator.h"

namespace {

/// 32 pixels on a phone in landscape.
constexpr float kSmallestFont = 27;
constexpr float kMostShrinkage = 0.7f;
// An icon beside text is a little taller than the letters: Body at 36 gets an icon of 52.2.
constexpr float kIconToFont = 1.45f;
constexpr float kPillHeight = 72;

/// A counter pill's icon, the room after its amount, and its least width, which keeps it still as the amount changes.
struct PillShape {
    float iconSize;
    float endPadding;
    float minWidth;
};
constexpr PillShape kPill{84, 26, 190};
constexpr PillShape kCompactPill{68, 18, 150};
constexpr float kRibbonHeight = 108;
constexpr float kPulsesPerSecond = 1.2f;

// Outline and shadow are shares of the font size, so they keep their look when a text shrinks.
// Styles that leave them out are plain.
struct Lettering {
    float size;
    Color color;
    float outline = 0;  // ems
    float shadow = 0;   // ems
};

// Indexed by the value of TextStyle, so the rows must keep the order of that enum.
constexpr std::array<Lettering, 7> kLetterings{{
    {46, kInkBrown},               // Heading
    {36, kInkBrown},               // Body
    {30, kSoftInkBrown},           // Caption
    {92, kWhite, 0.085f, 0.06f},   // Banner
    {54, kWhite, 0.095f, 0.055f},  // Title
    {42, kWhite, 0.105f, 0.055f},  // Outlined
    {31, kWhite, 0.125f, 0.045f},  // OutlinedCaption
}};

const Lettering& LetteringOf(TextStyle style) {
    return kLetterings[static_cast<size_t>(style)];
}

}  // namespace

Piece<Text> Label(SceneObject& parent, std::string_view text, TextStyle style) {
    const Lettering& lettering = LetteringOf(style);
    const auto label = AddPiece<Text>(parent, "Label", text, lettering.size, lettering.color);
    // Heading may shrink from 46 to 32.2. Caption would reach 21, so it stops at the smallest
    // font, 27.
    label->minFontSize = std::max(kSmallestFont, lettering.size * kMostShrinkage);
    label->outlineColor = kOutlineBrown;
    label->outlineWidth = lettering.outline;
    label->shadowDrop = lettering.shadow;
    return label;
}

Piece<Text> Paragraph(SceneObject& parent, std::string_view text, TextStyle style, float width) {
    const auto paragraph = Label(parent, text, style).Named("Paragraph");
    paragraph->wrap = true;
    paragraph.element().preferredWidth = width;
    return paragraph;
}

Piece<Image> Icon(SceneObject& parent, const IconRef& icon, float size) {
    return AddPiece<Image>(parent, "Icon", icon.sprite).Size(size, size);
}

Piece<Image> Backing(SceneObject& parent, Surface surface, Color tint, float outset) {
    // An outset becomes negative padding: 8 reaches 8 beyond the parent. A negative outset leaves
    // a margin inside instead, as ProgressBar() uses it.
    return AddPiece<Image>(parent, "Backing", SurfaceSprite(surface), tint).Fill(Padding::All(-outset));
}

Piece<Text> IconLabel(SceneObject& parent, const IconRef& icon, std::string_view text, TextStyle style) {
    const auto row = Row(parent, 8).Named("IconLabel");
    Icon(row, icon, LetteringOf(style).size * kIconToFont);
    // Named() or Size() on the result act on the row, while the arrow reaches the text.
    return {row, *Label(row, text, style)};
}

Piece<Text> CounterPill(SceneObject& parent, std::string_view name, const IconRef& icon, std::string_view text,
                        bool isCompact) {
    const PillShape& shape = isCompact ? kCompactPill : kPill;
    const auto pill = Row(parent).Named(name).Size(0, kPillHeight);
    // The left padding makes room for the icon, which is pinned and not laid out in the row: the
    // amount starts at 88, or at 72 in a compact pill.
    pill->padding = {shape.iconSize + 4, shape.endPadding, 0, 4};
    pill.element().minWidth = shape.minWidth;
    // The pill begins a quarter of the icon's size in from the left, 21 for the large shape, so
    // the icon sticks out over its end.
    Backing(pill, Surface::Pill).Fill({.left = shape.iconSize / 4});
    Icon(pill, icon, shape.iconSize).At(Anchor::Left, {0, 2});
    const auto amount = Label(pill, text, TextStyle::Outlined).Named(fmt::format("{}Text", name));
    amount->fontSize = 38;
    return {pill, *amount};
}

Piece<Text> Badge(SceneObject& parent, std::string_view text, Tone tone) {
    const auto badge = Row(parent).Named("Badge").Size(0, 52).At(Anchor::TopRight, {14, 24});
    badge->padding = {14, 14, 0, 7};
    badge.element().minWidth = 50;
    badge.Object().Add<Image>(ButtonSprite(tone, false));
    const auto label = Label(badge, text, TextStyle::OutlinedCaption);
    // Equal to the least size that Label() gives this style, so a badge grows wider with its text
    // and the letters never shrink.
    label->fontSize = kSmallestFont;
    label->outlineColor = OutlineOn(tone);
    return {badge, *label};
}

Piece<Text> Ribbon(SceneObject& parent, std::string_view title, Tone tone) {
    const auto ribbon = Row(parent).Named("Ribbon").Size(0, kRibbonHeight);
    ribbon->padding = {64, 64, 6, 28};
    ribbon->stretchChildren = true;
    ribbon.element().minWidth = 380;
    ribbon.Object().Add<Image>(RibbonSprite(tone));
    const auto label = Label(ribbon, title, TextStyle::Title).Named("Title");
    label->outlineColor = OutlineOn(tone);
    label->wrap = true;
    label->lineHeight = 1;
    // Lower than the 37.8 that Title would allow, as a long title may have to both wrap and
    // shrink.
    label->minFontSize = 32;
    return {ribbon, *label};
}

Piece<Image> ProgressBar(SceneObject& parent, Color color, Vec2 size) {
    const auto bar = AddPiece<Image>(parent, "ProgressBar", SurfaceSprite(Surface::Groove)).Size(0, size.y);
    bar.element().preferredWidth = size.x;
    // The margin around the fill is 12% of the height but at most 4: a bar of 20 gets 2.4, and one
    // of 40 gets 4.
    return {bar, *Backing(bar, Surface::BarFill, color, -std::min(size.y * 0.12f, 4.f)).Named("Fill")};
}

StarRow Stars(SceneObject& parent, int earned, float size, bool arched, int count) {
    StarRow result{Row(parent, arched ? 0 : size * 0.02f).Named("Stars")};
    // Lined up at the bottom, so that the larger middle star rises above the others.
    result.row->alignment = Anchor::Bottom;
    for (int i = 0; i < count; ++i) {
        // Counts steps from the centre: three stars give -1, 0 and 1, which lean by 14, 0 and -14
        // degrees. An even count has no star at 0 and so no large one.
        const float fromMiddle = arched ? static_cast<float>(2 * i - count + 1) / 2 : 0;
        const bool isCrown = arched && fromMiddle == 0;
        const auto socket = Icon(result.row, "star_empty", isCrown ? size * 1.35f : size).Named("Socket");
        socket.Object().SetLocalEuler({0, 0, -14 * fromMiddle});
        // The star is a child that fills its socket, so it takes on the socket's size and lean.
        SceneObject& star = Icon(socket, "star").Fill().Named(fmt::format("Star{}", i + 1));
        // Unearned stars are built too, but hidden, so the list always has `count` entries. An
        // `earned` above the count shows them all.
        star.SetActive(i < earned);
        result.stars.emplace_back(star);
    }
    return result;
}

Piece<ModelStage> ModelPicture(SceneObject& parent, std::string_view name, Vec2 size) {
    const auto view = AddPiece<ModelView>(parent, name).Size(size.x, size.y);
    view->stage = view.Object().AddChild("Stage").Add<ModelStage>();
    return {view, *view->stage};
}

void Pulse(SceneObject& object, float amount) {
    object.GetOrAdd<Animator>().AddPose([&object, amount](const Animator& animator) {
        // The wave starts at 0, so the object begins at its normal size without a jump, and
        // reaches 1 + amount after about 0.42 seconds. It sets the whole scale, so a scale given
        // to the same object elsewhere is overwritten.
        object.SetLocalScale(1 + amount * (1 - std::cos(2 * kPi * kPulsesPerSecond * animator.Age())) / 2);
    });
}
