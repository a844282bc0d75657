/*
 * Turns coverage into a signed distance from the shape's edge, stored as alpha. Two grids at the
 * resolution of the coverage hold squared distances, one to the nearest ink and one to the nearest
 * paper. Both are seeded from the coverage and spread, and the difference of their roots is the
 * depth, which is averaged over two by two pixels for each texel.
 */
#include "engine/widgets/text/DistanceField.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

// Marks a cell without a seed, so it has to exceed the squared distances that matter: it is the
// square of 1000 pixels.
constexpr float kFar = 1e6f;

/// Squared distances to the nearest seed, by the lower envelope of parabolas (Felzenszwalb and Huttenlocher).
class DistanceGrid {
public:
    DistanceGrid(int width, int height, float fill)
        : m_width(width),
          m_height(height),
          m_cells(static_cast<std::size_t>(width) * height, fill),
          m_line(std::max(width, height)),
          m_apexes(m_line.size()),
          m_starts(m_line.size()) {}

    float& At(int x, int y) { return m_cells[static_cast<std::size_t>(y) * m_width + x]; }

    // A squared distance is the sum of a part in x and a part in y, so one pass down the columns
    // and one along their results give the distance in the plane.
    void Spread() {
        for (int x = 0; x < m_width; ++x) {
            SpreadLine(&At(x, 0), m_width, m_height);
        }
        for (int y = 0; y < m_height; ++y) {
            SpreadLine(&At(0, y), 1, m_width);
        }
    }

private:
    // Each seed raises a parabola, its value plus the squared distance from it. The first loop
    // keeps those that are lowest somewhere, with the place where each takes over; the second
    // reads off the lowest at every cell. A line without seeds is left as it is.
    void SpreadLine(float* cells, std::ptrdiff_t stride, int length) {
        int count = 0;
        for (int i = 0; i < length; ++i) {
            m_line[i] = cells[i * stride];
            if (m_line[i] >= kFar) {
                continue;
            }
            // If the new parabola gets below the last one before that one takes over, the last is
            // lowest nowhere and is dropped.
            while (count > 0 && Crossing(m_apexes[count - 1], i) <= m_starts[count - 1]) {
                --count;
            }
            m_starts[count] = count == 0 ? -kFar : Crossing(m_apexes[count - 1], i);
            m_apexes[count++] = i;
        }
        for (int i = 0, lowest = 0; count > 0 && i < length; ++i) {
            while (lowest + 1 < count && m_starts[lowest + 1] < static_cast<float>(i)) {
                ++lowest;
            }
            const int apex = m_apexes[lowest];
            cells[i * stride] = m_line[apex] + static_cast<float>((i - apex) * (i - apex));
        }
    }

    // Needs left < right. Values of 0 at 2 and 4 at 6 cross at (4 + 36 - 4) / 8 = 4.5, where both
    // parabolas stand at 6.25.
    float Crossing(int left, int right) const {
        return (m_line[right] - m_line[left] + static_cast<float>(right * right - left * left)) /
               static_cast<float>(2 * (right - left));
    }

    int m_width;
    int m_height;
    std::vector<float> m_cells;
    std::vector<float> m_line;
    std::vector<int> m_apexes;
    std::vector<float> m_starts;
};

}  // namespace

Texture MakeDistanceField(std::span<const std::uint8_t> coverage, int width, int reach) {
    // The number of rows follows from the coverage, so `width` must not be zero.
    const int height = static_cast<int>(coverage.size()) / width;
    Texture field{(width + 1) / 2 + 2 * reach, (height + 1) / 2 + 2 * reach};
    const int margin = 2 * reach;

    // The grids start as bare paper, margin included, so pixels without coverage need no work.
    DistanceGrid toInk{2 * field.width, 2 * field.height, kFar};
    DistanceGrid toPaper{2 * field.width, 2 * field.height, 0};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint8_t covered = coverage[static_cast<std::size_t>(y) * width + x];
            if (covered == 0) {
                continue;
            }
            const float depth = static_cast<float>(covered) / 255 - 0.5f;  // of the pixel's centre behind the edge
            // A partly covered pixel places the edge more finely than whole pixels could. Coverage
            // 204 has depth 0.3: it is ink, 0.09 squared from the paper. Coverage 51 has depth
            // -0.3 and is the reverse.
            toInk.At(x + margin, y + margin) = depth < 0 ? depth * depth : 0;
            toPaper.At(x + margin, y + margin) = covered == 255 ? kFar : (depth > 0 ? depth * depth : 0);
        }
    }
    toInk.Spread();
    toPaper.Spread();

    const auto depthAt = [&](int x, int y) { return std::sqrt(toPaper.At(x, y)) - std::sqrt(toInk.At(x, y)); };
    for (int y = 0; y < field.height; ++y) {
        for (int x = 0; x < field.width; ++x) {
            const float depth = (depthAt(2 * x, 2 * y) + depthAt(2 * x + 1, 2 * y) + depthAt(2 * x, 2 * y + 1) +
                                 depthAt(2 * x + 1, 2 * y + 1)) /
                                4;
            // Depth and margin are both in pixels of the coverage, two to a texel. With a margin
            // of 24, a depth of -12 gives 0.25 and -24 gives 0.
            const float alpha = std::clamp(0.5f + 0.5f * depth / static_cast<float>(margin), 0.f, 1.f);
            field.At(x, y) = {255, 255, 255, static_cast<std::uint8_t>(std::lround(alpha * 255))};
        }
    }
    return field;
}

}  // namespace engine
