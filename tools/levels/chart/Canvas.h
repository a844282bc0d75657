#pragma once

#include <cstdint>
#include <string_view>

#include "platform/Picture.h"
#include "platform/Typeface.h"

/// A colour without alpha, written as in a style sheet: 0x8fd14f.
struct Rgb {
    std::uint32_t hex;

    std::uint8_t Red() const { return static_cast<std::uint8_t>(hex >> 16); }
    std::uint8_t Green() const { return static_cast<std::uint8_t>(hex >> 8); }
    std::uint8_t Blue() const { return static_cast<std::uint8_t>(hex); }
    Rgb Mixed(Rgb other, float share) const;
};

/// A picture to draw a chart on, with smoothed edges. Points are pixels from the top left; shapes may stick out.
class Canvas {
public:
    enum class Align { Left, Centre, Right };

    Canvas(int width, int height, Rgb background);

    void FillRect(float left, float top, float right, float bottom, Rgb colour);
    /// A gradient from the top down.
    void FillRect(float left, float top, float right, float bottom, Rgb topColour, Rgb bottomColour);
    /// A line of that width with round ends.
    void Line(float x1, float y1, float x2, float y2, float width, Rgb colour);
    void DashedLine(float x1, float x2, float y, float width, float dash, Rgb colour);
    void Disk(float x, float y, float radius, Rgb colour);
    /// Measures a line of text, in pixels.
    static float WidthOf(const platform::Typeface& face, std::string_view text);
    void Text(const platform::Typeface& face, std::string_view text, float x, float baseline, Rgb colour,
              Align align = Align::Left);
    /// Text with an outline, for where it stands on colour.
    void OutlinedText(const platform::Typeface& face, std::string_view text, float x, float baseline, Rgb colour,
                      Rgb outline, Align align = Align::Left);

    const platform::Picture& Picture() const { return m_picture; }

private:
    void Blend(int x, int y, Rgb colour, float coverage);
    /// Covers each pixel of the box by as much as `coverage` says of its centre.
    template <class Coverage>
    void Cover(float left, float top, float right, float bottom, Rgb colour, Coverage coverage);

    platform::Picture m_picture;
};
