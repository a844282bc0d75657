/*
 * Draws the kit's panels, buttons, ribbons and small controls as SVG text and turns them into
 * sprites. A public function makes up a name and hands it to Drawn(), whose callback runs one
 * drawing function, wraps its elements in an svg tag and renders them at kPixelsPerUnit. The
 * drawing functions stack shapes from back to front, so the order of the joined strings is the
 * order of the layers. The vignette comes from a formula instead, and IconRef loads pictures by
 * name.
 */
#include "content/kit/KitSprites.h"

#include <array>

#include "engine/widgets/SpriteFiles.h"

namespace {

// Drawn() multiplies both the picture and its borders by this, so a button 108 units wide with a
// left border of 38 becomes 216 pixels with a border of 76.
constexpr int kPixelsPerUnit = 2;

/// SVG elements in canvas units, y down.
struct Drawing {
    glm::ivec2 size;
    // Left, bottom, right, top, in canvas units. What lies between the borders is stretched, so
    // corners and details have to lie within them. An empty border leaves the sprite unsliced.
    SpriteBorder border;
    std::string elements;
};

struct Shades {
    uint32_t light, base, lip, outline;
};

// Indexed by the value of Tone, so the rows have to keep that enum's order and a new tone needs a
// row here.
constexpr std::array<Shades, 5> kToneShades{{
    {0x9be84a, 0x47b52a, 0x2c8420, 0x174a12},  // Primary
    {0x66cffc, 0x2590e6, 0x1a62b3, 0x123668},  // Secondary
    {0xff8570, 0xe23f35, 0xa62324, 0x5c1114},  // Danger
    {0xffe463, 0xf7a81c, 0xc47410, 0x63340a},  // Special
    {0xfffdf4, 0xf8e5b9, 0xd2ac70, 0x6b4420},  // Neutral
}};

const Shades& ShadesOf(Tone tone) {
    return kToneShades[static_cast<size_t>(tone)];
}

std::string Flat(uint32_t color, float opacity = 1) {
    return fmt::format(R"(fill="#{:06x}" fill-opacity="{}")", color, opacity);
}

/// Defines the paint that kFade names.
std::string Fade(uint32_t from, uint32_t to, float top, float bottom) {
    // The coordinates are those of the drawing, not of the shape painted, so top and bottom have
    // to follow a face that moves. The id is fixed, which allows one Fade() in a drawing.
    return fmt::format(
        R"(<defs><linearGradient id="fade" gradientUnits="userSpaceOnUse" x1="0" y1="{}" x2="0" y2="{}">)"
        R"(<stop offset="0" stop-color="#{:06x}"/><stop offset="1" stop-color="#{:06x}"/></linearGradient></defs>)",
        top, bottom, from, to);
}
// The delimiter svg is needed because the text itself holds a bracket followed by a quote, which
// would end a plain raw string.
constexpr const char* kFade = R"svg(fill="url(#fade)")svg";

std::string Slab(float x, float y, float width, float height, float radius, std::string_view paint) {
    return fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" rx="{}" {}/>)", x, y, width, height, radius,
                       paint);
}

std::string Dot(float x, float y, float radius, std::string_view paint) {
    return fmt::format(R"(<circle cx="{}" cy="{}" r="{}" {}/>)", x, y, radius, paint);
}

std::string Path(std::string_view path, std::string_view paint) {
    return fmt::format(R"(<path d="{}" {}/>)", path, paint);
}

// Without fill="none" SVG would fill the path with black, even an open one like the chevron.
std::string Line(uint32_t color, float width, float opacity = 1) {
    return fmt::format(
        R"(fill="none" stroke="#{:06x}" stroke-width="{}" stroke-opacity="{}" stroke-linecap="round" stroke-linejoin="round")",
        color, width, opacity);
}

constexpr SpriteBorder Even(float width) {
    return {width, width, width, width};
}

Drawing Wood() {
    // The outline spans 0 to 230, the lip 5 to 225, the light edge 5 to 205 and the face 10 to
    // 215. What shows is 5 units of light above the face and 10 of lip below it.
    std::string svg = Fade(0xdb9a52, 0xb06c32, 6, 220) + Slab(0, 14, 240, 226, 50, Flat(0x1d0f05, 0.3f)) +
                      Slab(0, 0, 240, 230, 48, Flat(0x43260f)) + Slab(5, 5, 230, 220, 43, Flat(0x7f4920)) +
                      Slab(5, 5, 230, 200, 43, Flat(0xf3c183)) + Slab(5, 10, 230, 205, 43, kFade);
    for (const float seam : {76.f, 150.f}) {
        svg +=
            Slab(5, seam, 230, 2.5f, 0, Flat(0x6e3d18, 0.7f)) + Slab(5, seam + 2.5f, 230, 2, 0, Flat(0xf3c183, 0.6f));
    }
    svg += Path(
        "M56 24 C80 21 92 28 112 25 M128 36 C146 39 160 32 184 35 M52 50 C72 47 84 53 104 51 "
        "M150 20 L176 21 M146 55 C160 57 170 53 190 54 M60 205 C80 203 96 208 116 206 M140 202 L180 204",
        Line(0x8a4f22, 2, 0.4f));
    for (const Vec2 nail : {Vec2{33, 37}, Vec2{207, 37}}) {
        svg += Dot(nail.x, nail.y + 1.5f, 8.5f, Flat(0x5e3313)) + Dot(nail.x, nail.y, 6.5f, Flat(0xffd978)) +
               Dot(nail.x - 2, nail.y - 2, 2.2f, Flat(0xffffff, 0.85f));
    }
    // The band that stretches in height runs from 84 to 240 - 92 = 148. The seams at 76 and 150
    // and the nails at 37 lie outside it, so they keep their shape on a tall panel.
    return {{240, 240}, {50, 92, 50, 84}, svg};
}

// Shaded the other way round from the wood, so it looks sunken: the dark slab starts at 4 and the
// cream at 11, which leaves 7 units of shadow along the top, while both end at 89.
Drawing CreamInset() {
    return {{96, 96},
            Even(40),
            Fade(0xfff9e6, 0xfcebc2, 36, 60) + Slab(0, 4, 96, 92, 30, Flat(0xf3c183, 0.75f)) +
                Slab(0, 0, 96, 93, 30, Flat(0x6a3b17)) + Slab(4, 4, 88, 85, 26, Flat(0xe5c68d)) +
                Slab(4, 11, 88, 78, 26, kFade)};
}

Drawing Bubble() {
    return {{88, 88},
            Even(40),
            Slab(0, 8, 88, 80, 32, Flat(0x1d0f05, 0.28f)) + Slab(0, 0, 88, 82, 32, Flat(0x43260f)) +
                Slab(5, 5, 78, 72, 27, Flat(0xecd7aa)) + Slab(5, 5, 78, 66, 27, Flat(0xfffdf4))};
}

Drawing Pill() {
    return {{80, 72},
            {36, 35, 36, 35},
            Fade(0xeab36c, 0xb06c32, 4, 64) + Slab(0, 4, 80, 68, 34, Flat(0x1d0f05, 0.28f)) +
                Slab(0, 0, 80, 68, 34, Flat(0x43260f)) + Slab(3.5f, 3.5f, 73, 61, 30.5f, kFade) +
                Slab(9, 9, 62, 50, 25, Flat(0x3a1f0c)) + Slab(9, 13, 62, 46, 23, Flat(0x573217))};
}

Drawing Knob() {
    return {{64, 64},
            {},
            Fade(0xffffff, 0xf8e5b9, 6, 50) + Dot(32, 35, 29, Flat(0x1d0f05, 0.28f)) + Dot(32, 31, 29, Flat(0x43260f)) +
                Dot(32, 31, 25, Flat(0xd2ac70)) + Dot(32, 28.5f, 22.5f, kFade)};
}

Drawing DrawSurface(Surface surface) {
    switch (surface) {
        case Surface::Wood: return Wood();
        case Surface::CreamInset: return CreamInset();
        case Surface::Card:
            return {{56, 56},
                    Even(26),
                    Slab(0, 0, 56, 56, 22, Flat(0xdfbd80)) + Slab(2.5f, 2.5f, 51, 48, 20, Flat(0xf7e0ae))};
        case Surface::Plate:
            return {{64, 64},
                    Even(30),
                    Slab(1.5f, 1.5f, 61, 61, 26, Flat(0x2b1708, 0.66f)) +
                        Slab(1.5f, 1.5f, 61, 61, 26, Line(0xffefc9, 3, 0.55f))};
        case Surface::Pill: return Pill();
        case Surface::Groove:
            return {{48, 44},
                    {22, 21, 22, 21},
                    Slab(0, 0, 48, 44, 22, Flat(0x43260f)) + Slab(4, 4, 40, 36, 18, Flat(0x5c381a)) +
                        Slab(4, 9, 40, 31, 15.5f, Flat(0x7a5029))};
        case Surface::BarFill:
            return {{44, 36},
                    {18, 17, 18, 17},
                    Slab(0, 0, 44, 36, 18, Flat(0xb4b4b4)) + Slab(0, 0, 44, 30, 15, Flat(0xe6e6e6)) +
                        Slab(9, 4, 26, 9, 4.5f, Flat(0xffffff))};
        case Surface::Paper:
            return {{56, 56},
                    Even(26),
                    Slab(0, 0, 56, 56, 22, Flat(0x6b4420)) + Slab(3.5f, 3.5f, 49, 49, 18.5f, Flat(0xe6d8ba)) +
                        Slab(3.5f, 8.5f, 49, 44, 18.5f, Flat(0xffffff))};
        case Surface::Rounded: return {{40, 40}, Even(18), Slab(0, 0, 40, 40, 16, Flat(0xffffff))};
        case Surface::Ring: return {{72, 72}, Even(34), Slab(4, 4, 64, 64, 27, Line(0xffffff, 7))};
        case Surface::Bubble: return Bubble();
        case Surface::Knob: return Knob();
        case Surface::Chevron: return {{32, 32}, {}, Path("M6 11 L16 22 L26 11", Line(0x5a3414, 7))};
        // SurfaceSprite() handles this one before it gets here, so the empty drawing below is not
        // rendered for it.
        case Surface::Vignette: break;
    }
    return {};
}

/// A slab with a lip below its face; the face sinks onto the lip when it is pressed.
std::string Keycap(const Shades& shades, float width, float radius, bool pressed) {
    constexpr float kHeight = kButtonSize - 4;
    const float top = pressed ? kButtonTravel : 0;
    // Released, the face spans 4.5 to 89.5 over a lip that ends at 99.5, so 10 units of lip show.
    // Pressed, it spans 11.5 to 96.5 and 3 show. The lower ends of lip and outline stay put.
    const float faceHeight = kHeight - 19;
    return Fade(shades.light, shades.base, top + 8, top + faceHeight) +
           Slab(0, 8, width, kHeight - 4, radius, Flat(0x1d0f05, 0.28f)) +
           Slab(0, top, width, kHeight - top, radius, Flat(shades.outline)) +
           Slab(4.5f, top + 4.5f, width - 9, kHeight - top - 9, radius - 4.5f, Flat(shades.lip)) +
           Slab(4.5f, top + 4.5f, width - 9, faceHeight, radius - 4.5f, kFade);
}

Drawing DrawButton(Tone tone, bool pressed) {
    const float top = pressed ? kButtonTravel : 0;
    // The gloss moves with the face, from 10 to 42 or, pressed, from 17 to 49, and so stays within
    // the top border of 50 in both states.
    const std::string gloss = Slab(13, top + 10, 82, 32, 16, Flat(0xffffff, 0.24f)) +
                              Path(fmt::format("M17 {} q3 -9 13 -10", top + 26), Line(0xffffff, 5, 0.8f));
    return {{108, 108}, {38, 42, 38, 50}, Keycap(ShadesOf(tone), 108, 32, pressed) + gloss};
}

Drawing DrawRoundButton(Tone tone, bool pressed) {
    const Shades& shades = ShadesOf(tone);
    // The round face sinks by half the travel, from 48 to 51.5. Below it 8 units of lip show when
    // released and 4.5 when pressed.
    const float y = pressed ? 48 + kButtonTravel / 2 : 48;
    return {{108, 108},
            {},
            Fade(shades.light, shades.base, y - 38, y + 40) + Dot(54, 56, 52, Flat(0x1d0f05, 0.28f)) +
                Dot(54, 52, 52, Flat(shades.outline)) + Dot(54, 52, 47.5f, Flat(shades.lip)) +
                Dot(54, y, 43.5f, kFade) +
                Path(fmt::format("M16 {} a38 38 0 0 1 76 0 q-38 -12 -76 0 Z", y - 1), Flat(0xffffff, 0.22f)) +
                Path(fmt::format("M24 {} q5 -10 15 -15", y - 16), Line(0xffffff, 5, 0.8f))};
}

Drawing DrawRibbon(Tone tone) {
    const Shades& shades = ShadesOf(tone);
    const std::string_view tails = "M62 30 L5 30 L20 65 L5 100 L72 100 Z M138 30 L195 30 L180 65 L195 100 L128 100 Z";
    const std::string_view folds = "M42 84 L72 100 L72 84 Z M158 84 L128 100 L128 84 Z";
    // Sideways only the 40 units between x = 80 and x = 120 stretch. The tails and folds end at 72
    // and begin again at 128, so a long title does not distort them.
    return {{200, 108},
            {80, 0, 80, 0},
            Fade(shades.light, shades.base, -20, 66) + Path(tails, Line(shades.outline, 9)) +
                Path(tails, Flat(shades.lip)) + Path(folds, Flat(shades.outline)) +
                Slab(44, 40, 112, 58, 14, Flat(0x1d0f05, 0.25f)) + Slab(36, 0, 128, 91, 16, Flat(shades.outline)) +
                Slab(40.5f, 4.5f, 119, 82, 11.5f, Flat(shades.lip)) + Slab(40.5f, 4.5f, 119, 76, 11.5f, kFade) +
                Slab(49, 10, 102, 4, 2, Flat(0xffffff, 0.45f))};
}

// The name is the cache key, so it has to tell apart everything that changes the picture, such as
// tone and pressed. The callback holds its own copies of name and draw.
template <class Draw>
SpritePtr Drawn(const std::string& name, Draw draw) {
    return Resources::Cached<SpritePtr>(name, [name, draw] {
        const Drawing drawing = draw();
        const SpriteBorder& border = drawing.border;
        return SpriteFromSvg(name,
                             fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}">{}</svg>)",
                                         drawing.size.x, drawing.size.y, drawing.elements),
                             drawing.size * kPixelsPerUnit,
                             {border.left * kPixelsPerUnit, border.bottom * kPixelsPerUnit,
                              border.right * kPixelsPerUnit, border.top * kPixelsPerUnit});
    });
}

SpritePtr Vignette() {
    return Resources::Cached<SpritePtr>("Kit/Vignette", [] {
        // The alpha is 0.7 where `at` is zero, 0.85 at a length of 1 and 1 at (1, 1), so it rises
        // with the distance from the origin.
        return Sprite::FromFormula("Kit/Vignette", 64,
                                   [](Vec2 at) { return kWhite.WithAlpha(0.7f + 0.15f * glm::dot(at, at)); });
    });
}

}  // namespace

SpritePtr SurfaceSprite(Surface surface) {
    if (surface == Surface::Vignette) return Vignette();
    return Drawn(fmt::format("Kit/Surface{}", static_cast<int>(surface)), [=] { return DrawSurface(surface); });
}

SpritePtr ButtonSprite(Tone tone, bool pressed) {
    return Drawn(fmt::format("Kit/Button{}{}", static_cast<int>(tone), pressed ? "Down" : ""),
                 [=] { return DrawButton(tone, pressed); });
}

SpritePtr RoundButtonSprite(Tone tone, bool pressed) {
    return Drawn(fmt::format("Kit/RoundButton{}{}", static_cast<int>(tone), pressed ? "Down" : ""),
                 [=] { return DrawRoundButton(tone, pressed); });
}

SpritePtr RibbonSprite(Tone tone) {
    return Drawn(fmt::format("Kit/Ribbon{}", static_cast<int>(tone)), [=] { return DrawRibbon(tone); });
}

Color OutlineOn(Tone tone) {
    return Rgb(ShadesOf(tone).outline);
}

IconRef::IconRef(const std::string& name) {
    // A slash marks a resource path: "UI/biSell" is looked up as it stands, while "coin" is loaded
    // as "icons/coin". A path that finds nothing is logged and leaves the sprite null.
    const bool isPath = name.find('/') != std::string::npos;
    sprite = isPath ? FindSprite(name) : LoadSvgSprite("icons/" + name);
    if (isPath && !sprite) LogError("Sprite not found! ({})", name);
}
