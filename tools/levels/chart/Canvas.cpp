/*
 * Draws filled shapes and text into an opaque RGBA picture. Rectangles and glyphs set their pixels
 * directly, while lines and disks describe their coverage as a function of the distance to a
 * pixel's centre, which Cover evaluates over a box. All of them end in Blend, which does the
 * clipping and mixes the colour over what is there, so later calls lie on top of earlier ones.
 */
#include "levels/chart/Canvas.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace {

constexpr int kBytesPerPixel = 4;
constexpr float kOutline = 2;  // pixels

// Going from 200 to 100 by a share of 0.25 gives 175. The share has to lie between 0 and 1 for the
// result to fit a byte.
std::uint8_t Mix(std::uint8_t from, std::uint8_t to, float share) {
    return static_cast<std::uint8_t>(std::lround(from + (to - from) * share));
}

}  // namespace

Rgb Rgb::Mixed(Rgb other, float share) const {
    return {static_cast<std::uint32_t>(Mix(Red(), other.Red(), share)) << 16 |
            static_cast<std::uint32_t>(Mix(Green(), other.Green(), share)) << 8 | Mix(Blue(), other.Blue(), share)};
}

Canvas::Canvas(int width, int height, Rgb background) {
    m_picture.width = width;
    m_picture.height = height;
    m_picture.rgba.resize(static_cast<std::size_t>(width) * height * kBytesPerPixel);
    FillRect(0, 0, static_cast<float>(width), static_cast<float>(height), background);
}

void Canvas::Blend(int x, int y, Rgb colour, float coverage) {
    // Coverage worked out from distances runs below 0 outside a shape and above 1 deep inside it;
    // the first is dropped here, the second capped below.
    if (x < 0 || y < 0 || x >= m_picture.width || y >= m_picture.height || coverage <= 0) return;
    // Rows lie one after another from the top. The cast comes first so that the product is not
    // worked out in int.
    std::uint8_t* pixel = &m_picture.rgba[(static_cast<std::size_t>(y) * m_picture.width + x) * kBytesPerPixel];
    const float share = std::min(coverage, 1.0f);
    pixel[0] = Mix(pixel[0], colour.Red(), share);
    pixel[1] = Mix(pixel[1], colour.Green(), share);
    pixel[2] = Mix(pixel[2], colour.Blue(), share);
    pixel[3] = 255;
}

// Rounds the box outwards and cuts it to the picture. The box may be generous, as pixels without
// coverage are left alone. The half pixel added below leads from a pixel's corner to its centre.
template <class Coverage>
void Canvas::Cover(float left, float top, float right, float bottom, Rgb colour, Coverage coverage) {
    const int firstX = std::max(0, static_cast<int>(std::floor(left)));
    const int firstY = std::max(0, static_cast<int>(std::floor(top)));
    const int lastX = std::min(m_picture.width - 1, static_cast<int>(std::ceil(right)));
    const int lastY = std::min(m_picture.height - 1, static_cast<int>(std::ceil(bottom)));
    for (int y = firstY; y <= lastY; ++y) {
        for (int x = firstX; x <= lastX; ++x)
            Blend(x, y, colour, coverage(glm::vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f)));
    }
}

void Canvas::FillRect(float left, float top, float right, float bottom, Rgb colour) {
    FillRect(left, top, right, bottom, colour, colour);
}

void Canvas::FillRect(float left, float top, float right, float bottom, Rgb topColour, Rgb bottomColour) {
    // Edges are cut to whole pixels, with right and bottom left out, so rectangles that share an
    // edge do not overlap.
    for (int y = std::max(0, static_cast<int>(top)); y < std::min(m_picture.height, static_cast<int>(bottom)); ++y) {
        // For a height of 40 the share runs from 0 in the first row to 0.975 in the last. The
        // lower limit of 1 avoids a division by zero.
        const Rgb colour = topColour.Mixed(bottomColour, (static_cast<float>(y) - top) / std::max(1.0f, bottom - top));
        for (int x = std::max(0, static_cast<int>(left)); x < std::min(m_picture.width, static_cast<int>(right)); ++x)
            Blend(x, y, colour, 1);
    }
}

void Canvas::Line(float x1, float y1, float x2, float y2, float width, Rgb colour) {
    const glm::vec2 from{x1, y1};
    const glm::vec2 along = glm::vec2{x2, y2} - from;
    // This is the squared length, which the projection below needs to give a fraction of the way.
    const float length = glm::dot(along, along);
    const float half = width / 2;
    Cover(std::min(x1, x2) - half - 1, std::min(y1, y2) - half - 1, std::max(x1, x2) + half + 1,
          std::max(y1, y2) + half + 1, colour, [&](glm::vec2 point) {
              // The nearest point of the line; holding it between the ends is what rounds them. A
              // line without length becomes a dot.
              const float t = length > 0 ? std::clamp(glm::dot(point - from, along) / length, 0.0f, 1.0f) : 0;
              // Fades over one pixel across the edge: at a width of 3, coverage is 1 at a distance
              // of 1 from the middle, 0.5 at 1.5 and 0 at 2.
              return half + 0.5f - glm::distance(point, from + along * t);
          });
}

void Canvas::DashedLine(float x1, float x2, float y, float width, float dash, Rgb colour) {
    // Gaps are as long as dashes, less the round ends that reach into them. The last dash is cut
    // at x2, and `dash` has to be above 0 for the loop to end.
    for (float x = x1; x < x2; x += 2 * dash) Line(x, y, std::min(x + dash, x2), y, width, colour);
}

void Canvas::Disk(float x, float y, float radius, Rgb colour) {
    const glm::vec2 centre{x, y};
    Cover(x - radius - 1, y - radius - 1, x + radius + 1, y + radius + 1, colour,
          [&](glm::vec2 point) { return radius + 0.5f - glm::distance(point, centre); });
}

namespace {

/// Spaces keep their own width.
int KerningOf(const platform::Typeface& face, std::string_view text, std::size_t i) {
    if (i + 1 >= text.size() || text[i] == ' ' || text[i + 1] == ' ') return 0;
    return face.Kerning(static_cast<unsigned char>(text[i]), static_cast<unsigned char>(text[i + 1]));
}

}  // namespace

// Has to add up the same steps as Text's pen, or centred and right-aligned text would stand off.
// Each byte counts as one character.
float Canvas::WidthOf(const platform::Typeface& face, std::string_view text) {
    int width = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        width += face.MetricsOf(static_cast<unsigned char>(text[i])).advance + KerningOf(face, text, i);
    return static_cast<float>(width);
}

void Canvas::Text(const platform::Typeface& face, std::string_view text, float x, float baseline, Rgb colour,
                  Align align) {
    if (align != Align::Left) x -= WidthOf(face, text) / (align == Align::Centre ? 2 : 1);
    int pen = static_cast<int>(std::lround(x));
    const int line = static_cast<int>(std::lround(baseline));
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t character = static_cast<unsigned char>(text[i]);
        const platform::Typeface::Metrics box = face.MetricsOf(character);
        const std::vector<std::uint8_t> coverage = face.Rasterise(character);
        const int width = box.right - box.left;
        // Rows run down from the glyph's top above the baseline: a top of 12 and a bottom of -3
        // give 15 rows, from 12 above the line to 2 below. A glyph without width draws nothing but
        // still moves the pen.
        for (int row = 0; width > 0 && row < box.top - box.bottom; ++row) {
            for (int column = 0; column < width; ++column)
                Blend(pen + box.left + column, line - box.top + row, colour,
                      static_cast<float>(coverage[static_cast<std::size_t>(row) * width + column]) / 255);
        }
        pen += box.advance + KerningOf(face, text, i);
    }
}

void Canvas::OutlinedText(const platform::Typeface& face, std::string_view text, float x, float baseline, Rgb colour,
                          Rgb outline, Align align) {
    constexpr int kDirections = 12;
    // Draws the text 12 times on a circle, 30 degrees apart, and the real one last so that it
    // covers their middle.
    for (int direction = 0; direction < kDirections; ++direction) {
        const float angle = 2 * static_cast<float>(M_PI) * static_cast<float>(direction) / kDirections;
        Text(face, text, x + kOutline * std::cos(angle), baseline + kOutline * std::sin(angle), outline, align);
    }
    Text(face, text, x, baseline, colour, align);
}
