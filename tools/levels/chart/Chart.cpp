/*
 * Draws the measured margins as a PNG with a panel for each world, two panels to a row below the
 * title and key. DrawChart groups the measures by world and position, sizes the canvas by the
 * number of worlds, and calls DrawKey and then DrawWorld for each panel. The canvas paints over
 * what is there, so the order of calls decides what lies on top. The dashed lines come from the
 * same constants that the targets are judged by.
 */
#include "levels/chart/Chart.h"

#include <array>
#include <map>

#include <fmt/format.h>

#include "core/data/Worlds.h"
#include "levels/Targets.h"
#include "levels/chart/Canvas.h"
#include "platform/Files.h"

namespace {

constexpr const char* kFontFile = "fonts/Dosis-ExtraBold.otf";
constexpr int kTitleSize = 34;  // pixels to the em
constexpr int kLabelSize = 19;
constexpr int kHeadingSize = 24;

// Pixels.
constexpr int kWidth = 1400;
constexpr int kColumns = 2;
constexpr float kGap = 24;
// The title and key are placed by fixed numbers in DrawKey, which have to stay within this height.
constexpr float kTop = 110;  // above the first panel, for the title and the key
constexpr float kPanelHeight = 300;
constexpr float kBandHeight = 40;                                                  // the panel's heading
constexpr float kPlotLeft = 56, kPlotRight = 24, kPlotTop = 18, kPlotBottom = 40;  // inside the panel
constexpr float kCurveWidth = 3;
constexpr float kDotRadius = 7.5f;
// Leaves a ring of ink 2.5 pixels wide around the dot.
constexpr float kDotInside = 5;
constexpr float kDash = 9;

constexpr float kHighestShown = 7;  // margins above are drawn at the top, with their figure
// 50 steps are a margin of 2.5, and the 25 steps below are 1.25.
constexpr float kGentleMargin = static_cast<float>(kGentleMarginSteps) / MarginSearch::kStepsPerUnit;
constexpr float kLeastMargin = static_cast<float>(kLeastMarginSteps) / MarginSearch::kStepsPerUnit;

constexpr Rgb kBackground{0xf3ead8};
constexpr Rgb kPanel{0xfffaf0};
constexpr Rgb kFrame{0xd8c8a8};
constexpr Rgb kGrid{0xe9dfcb};
constexpr Rgb kAxis{0x8a7a60};
constexpr Rgb kInk{0x3b2f25};
constexpr Rgb kWhite{0xffffff};
constexpr Rgb kGentleColour{0x2f9a4a};
constexpr Rgb kLeastColour{0xd64545};

/// A world's sky from the top to the horizon, and the colour of its curve.
struct WorldColours {
    Rgb skyTop, horizon, curve;
};
// Looked up by world number less one. A world added without a row here would be drawn in black.
constexpr std::array<WorldColours, WorldCount::numWorlds> kWorldColours{{
    {{0x4aa8f0}, {0xd6f1ff}, {0x6cb83a}},
    {{0xf59e5b}, {0xffe9c2}, {0xc46a3c}},
    {{0x3f8f9c}, {0xf3e3b5}, {0x8f8f2a}},
    {{0x19b5c9}, {0xf6e3a8}, {0x1596a8}},
    {{0x241a47}, {0xb0568c}, {0x8c3f8f}},
    {{0x27467f}, {0xbfdcf2}, {0x4f7fb8}},
    {{0xe673a8}, {0xffe8ef}, {0xd9578f}},
    {{0x58b7d8}, {0xeafbe0}, {0x2f9f55}},
}};

// A typeface has one fixed size, so the same font is opened once for each size used.
struct Faces {
    platform::Typeface title{platform::ShippedFolder() / kFontFile, kTitleSize};
    platform::Typeface heading{platform::ShippedFolder() / kFontFile, kHeadingSize};
    platform::Typeface label{platform::ShippedFolder() / kFontFile, kLabelSize};
};

// A full dot stands for a win of naive's, a white one for a loss, in the key as in the panels.
void DrawDot(Canvas& canvas, float x, float y, Rgb colour, bool isFull) {
    canvas.Disk(x, y, kDotRadius, kInk);
    canvas.Disk(x, y, kDotInside, isFull ? colour : kWhite);
}

/// The title, and on its right a key to the dots and the dashed lines.
void DrawKey(Canvas& canvas, const Faces& faces) {
    canvas.Text(faces.title, "The curve of difficulty", kGap, 46, kInk);
    canvas.Text(faces.label,
                "Each level's margin: how many times stronger its roruze can be with solution still winning it", kGap,
                84, kInk);
    constexpr float kMarkWidth = 30;
    constexpr float kSpacing = 26;
    constexpr float kBaseline = 7;  // below the middle of a mark
    // The numbers pick the marks below: 0 a full dot, 1 an empty one, 2 and 3 the dashed lines.
    const std::array<std::pair<int, std::string>, 4> entries{
        {{0, "naive wins"},
         {1, "naive loses"},
         {2, fmt::format("{:g} for levels 1 to {}", kGentleMargin, kGentleLevels)},
         {3, fmt::format("{:g} for all", kLeastMargin)}}};
    // The entries are drawn from left to right but have to end at the right margin, so their whole
    // width is measured first.
    float width = 0;
    for (const auto& [mark, text] : entries) width += kMarkWidth + Canvas::WidthOf(faces.label, text) + kSpacing;
    // The sum counts a space after the last entry too. Adding it back lets the last text end
    // exactly kGap from the edge.
    float x = kWidth - kGap - width + kSpacing;
    const float y = 38;  // level with the title
    for (const auto& [mark, text] : entries) {
        if (mark < 2) DrawDot(canvas, x + kMarkWidth / 2 - 4, y, kAxis, mark == 0);
        if (mark >= 2)
            canvas.DashedLine(x, x + kMarkWidth - 6, y, 3, kDash / 2, mark == 2 ? kGentleColour : kLeastColour);
        canvas.Text(faces.label, text, x + kMarkWidth, y + kBaseline, kInk);
        // Has to move on by the same amount that the sum above took for an entry.
        x += kMarkWidth + Canvas::WidthOf(faces.label, text) + kSpacing;
    }
}

// Draws from back to front: panel, grid and limits, axes, curve, dots. `levels` is keyed by
// position and may have gaps.
void DrawWorld(Canvas& canvas, const Faces& faces, int world, const std::map<int, const LevelMeasure*>& levels,
               float left, float top) {
    // With two columns and three gaps of 24, a panel is 664 pixels wide.
    const float right = left + (kWidth - (kColumns + 1) * kGap) / kColumns;
    const float bottom = top + kPanelHeight;
    const WorldColours& colours = kWorldColours[static_cast<std::size_t>(world - 1)];
    // One pixel larger on each side than the panel painted over it, which leaves a thin frame.
    canvas.FillRect(left - 1, top - 1, right + 1, bottom + 1, kFrame);
    canvas.FillRect(left, top, right, bottom, kPanel);
    canvas.FillRect(left, top, right, top + kBandHeight, colours.skyTop, colours.horizon);
    canvas.OutlinedText(faces.heading, fmt::format("World {}", world), left + 14, top + 29, kWhite, kInk);

    const float plotLeft = left + kPlotLeft;
    const float plotRight = right - kPlotRight;
    const float plotTop = top + kBandHeight + kPlotTop;
    const float plotBottom = bottom - kPlotBottom;
    // Margin 0 lies on the lower axis and the highest shown at the top. The plot is 202 pixels
    // high, so 3.5 lies 101 above the axis, and 9 is drawn at the same height as 7.
    const auto yOf = [&](float margin) {
        return plotBottom - std::min(margin, kHighestShown) / kHighestShown * (plotBottom - plotTop);
    };
    // Puts a level in the middle of its share of the width: of 584 pixels each of the 20 levels
    // gets 29.2, so the first stands 14.6 from the axis.
    const auto xOf = [&](int position) {
        return plotLeft + (static_cast<float>(position) - 0.5f) / kLevelsPerWorld * (plotRight - plotLeft);
    };

    for (int whole = 0; whole <= static_cast<int>(kHighestShown); ++whole) {
        const float y = yOf(static_cast<float>(whole));
        canvas.Line(plotLeft, y, plotRight, y, 1, kGrid);
        canvas.Text(faces.label, fmt::format("{}", whole), plotLeft - 10, y + 7, kInk, Canvas::Align::Right);
    }
    canvas.DashedLine(plotLeft, plotRight, yOf(kGentleMargin), 2, kDash, kGentleColour);
    canvas.DashedLine(plotLeft, plotRight, yOf(kLeastMargin), 2, kDash, kLeastColour);
    canvas.Line(plotLeft, plotTop, plotLeft, plotBottom, 2, kAxis);
    canvas.Line(plotLeft, plotBottom, plotRight, plotBottom, 2, kAxis);
    for (int position = 1; position <= kLevelsPerWorld; ++position) {
        const float x = xOf(position);
        canvas.Line(x, plotBottom, x, plotBottom + 5, 2, kAxis);
        // Labels 1, 5, 10 and so on, as a number under each tick would be crowded.
        if (position == 1 || position % 5 == 0)
            canvas.Text(faces.label, fmt::format("{}", position), x, plotBottom + 26, kInk, Canvas::Align::Centre);
    }

    // The map runs in order of position, so `previous` is the nearest measured level to the left.
    // Only direct neighbours are joined; a level that was not measured leaves a break in the
    // curve.
    const LevelMeasure* previous = nullptr;
    for (const auto& [position, level] : levels) {
        if (previous && PositionOfSlot(previous->slot) == position - 1)
            canvas.Line(xOf(position - 1), yOf(previous->Margin()), xOf(position), yOf(level->Margin()), kCurveWidth,
                        colours.curve);
        previous = level;
    }
    // A second pass, so that no piece of the curve crosses a dot drawn before it.
    for (const auto& [position, level] : levels) {
        const float x = xOf(position);
        const float y = yOf(level->Margin());
        DrawDot(canvas, x, y, colours.curve, level->naive.outcome == PlayResult::Outcome::Won);
        // Below the dot, clear of the curve that leaves it.
        if (level->Margin() > kHighestShown)
            canvas.Text(faces.label, fmt::format("{:.2f}", level->Margin()), x + 8, y + 36, kInk);
    }
}

}  // namespace

bool DrawChart(const std::vector<LevelMeasure>& measures, const std::filesystem::path& file) {
    // Points into `measures`, and a slot measured twice shows its later measure.
    std::map<int, std::map<int, const LevelMeasure*>> worlds;
    for (const LevelMeasure& level : measures) worlds[WorldOfSlot(level.slot)][PositionOfSlot(level.slot)] = &level;
    // Rounds up: 3 worlds take 2 rows, which makes the picture 110 + 2 * 324 = 758 pixels high.
    const int rows = (static_cast<int>(worlds.size()) + kColumns - 1) / kColumns;
    Canvas canvas(kWidth, static_cast<int>(kTop + static_cast<float>(rows) * (kPanelHeight + kGap)), kBackground);
    const Faces faces;
    DrawKey(canvas, faces);

    // The same formula as in DrawWorld, which works out its right edge itself; the two have to
    // change together.
    const float panelWidth = (kWidth - (kColumns + 1) * kGap) / kColumns;
    int index = 0;
    for (const auto& [world, levels] : worlds) {
        // Passed over without counting in `index`, so no hole is left between the panels.
        if (!IsWorld(world)) continue;
        // Fills row by row: the fourth panel, with index 3, stands in the second row on the right.
        const int row = index / kColumns;
        const int column = index % kColumns;
        DrawWorld(canvas, faces, world, levels, kGap + static_cast<float>(column) * (panelWidth + kGap),
                  kTop + static_cast<float>(row) * (kPanelHeight + kGap));
        ++index;
    }
    return platform::SavePng(canvas.Picture(), file);
}
