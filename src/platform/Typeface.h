#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace platform {

/// A font file, opened at one size. All measures are pixels at that size, y up from the baseline. Any thread may use
/// it.
class Typeface {
public:
    struct Metrics {
        int advance = 0;
        int left = 0, bottom = 0, right = 0, top = 0;  // the box around the ink
    };

    /// Throws std::runtime_error when the file is not a font.
    Typeface(const std::filesystem::path& file, int pixelsPerEm);
    ~Typeface();

    bool Has(char32_t character) const;
    Metrics MetricsOf(char32_t character) const;
    /// What to add to the first character's advance when the second follows it.
    int Kerning(char32_t first, char32_t second) const;
    /// The coverage of every pixel of the ink's box, rows from the top down.
    std::vector<std::uint8_t> Rasterise(char32_t character) const;

private:
    struct Face;
    std::unique_ptr<Face> m_face;
};

}  // namespace platform
