/*
 * Paints a mesh into a sprite on the processor. PaintPortrait turns the model, scales it to fit
 * and shades its vertices, then has a Raster fill the triangles, draw the outline and average the
 * samples into pixels. The steps must run in that order: the outline looks for samples that the
 * model left empty, and Resolve reads the finished colours.
 */
#include "engine/render/ModelSprite.h"

#include <limits>

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

constexpr int kSamples = 2;      // a pixel, each way
constexpr float kSolid = 0.99f;  // alpha from which a surface hides what is behind it

// Clamped because the lights can add up to more than 1. Premultiplied colours can be blended and
// averaged by plain sums.
Vec4 Premultiplied(Color color) {
    return {glm::clamp(Vec3(color.r, color.g, color.b), 0.f, 1.f) * color.a, color.a};
}

// Twice the signed area of the triangle (0, a, b), positive when a to b turns anticlockwise with y
// up.
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// A square of samples with a depth test. Rows run upwards and colours are premultiplied.
class Raster {
public:
    explicit Raster(int size)
        : m_size(size), m_colors(size * size, Vec4(0)), m_depths(size * size, std::numeric_limits<float>::max()) {}

    // Corners are in samples, with z growing away from the viewer. Triangles may reach beyond the
    // square; the loops are cut to it.
    void Fill(const std::array<Vec3, 3>& corners, const std::array<Vec4, 3>& colors) {
        const Vec2 a = corners[0], b = corners[1], c = corners[2];
        const float area = Cross(b - a, c - a);
        // The viewer looks along +z, so a front has a normal with negative z and a negative area.
        // Triangles seen edge-on have an area of 0 and go too, which keeps the division below
        // valid.
        if (area >= 0) return;  // faces away
        const glm::ivec2 low = glm::max(glm::ivec2(glm::min(a, glm::min(b, c))), 0);
        const glm::ivec2 high = glm::min(glm::ivec2(glm::max(a, glm::max(b, c))), m_size - 1);
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                const Vec2 point(x + 0.5f, y + 0.5f);
                // Barycentric weights at the middle of the sample. Dividing by the negative area
                // makes all three positive inside the triangle, and they add up to 1.
                const Vec3 weights =
                    Vec3(Cross(b - point, c - point), Cross(c - point, a - point), Cross(a - point, b - point)) / area;
                if (weights.x < 0 || weights.y < 0 || weights.z < 0) continue;
                const float depth = glm::dot(weights, Vec3(corners[0].z, corners[1].z, corners[2].z));
                const int sample = y * m_size + x;
                if (depth >= m_depths[sample]) continue;
                const Vec4 color = colors[0] * weights.x + colors[1] * weights.y + colors[2] * weights.z;
                m_colors[sample] = color + m_colors[sample] * (1 - color.a);
                // A translucent surface leaves the depth alone, so that others behind it can still
                // be painted.
                if (color.a > kSolid) m_depths[sample] = depth;
            }
        }
    }

    // `width` is in samples. The edge fades out over one more: with a width of 3, a distance of 3
    // gets the full colour, 3.4 gets 0.6 of it and 4 nothing.
    void Outline(Color color, float width) {
        const std::vector<float> distances = DistancesToModel();
        for (std::size_t sample = 0; sample < m_colors.size(); ++sample) {
            if (m_colors[sample].a == 0)
                m_colors[sample] = Premultiplied(color) * Clamp01(width + 1 - distances[sample]);
        }
    }

    Texture Resolve() const {
        Texture texture(m_size / kSamples, m_size / kSamples);
        for (int y = 0; y < texture.height; ++y) {
            for (int x = 0; x < texture.width; ++x) {
                Vec4 sum(0);
                for (int i = 0; i < kSamples * kSamples; ++i) {
                    sum += m_colors[(y * kSamples + i / kSamples) * m_size + x * kSamples + i % kSamples];
                }
                // An empty pixel has no colour to recover, and dividing by its alpha would be 0 /
                // 0.
                if (sum.a == 0) continue;
                // Dividing by the summed alpha undoes the premultiplication, so empty samples
                // don't darken an edge: one opaque red sample out of four gives pure red with an
                // alpha of 0.25. Rows are flipped, as the raster's run upwards.
                texture.At(x, texture.height - 1 - y) =
                    ToPixel({sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / (kSamples * kSamples)});
            }
        }
        return texture;
    }

private:
    /// A chamfer distance transform: one sweep up the rows and one down.
    std::vector<float> DistancesToModel() const {
        std::vector<float> distances;
        // Covered samples are 0, and the rest start at the raster's size, to be lowered by the
        // sweeps.
        for (const Vec4& color : m_colors) distances.push_back(color.a > 0 ? 0 : m_size);
        const int count = m_size * m_size;
        for (const int way : {1, -1}) {
            // Starting one past the first row keeps `behind - 1` and, on the way down, `behind +
            // 1` inside the array. The left and right edges run into each other here, but
            // PaintPortrait's margin leaves both beyond the outline's reach.
            for (int step = m_size + 1; step < count; ++step) {
                const int sample = way > 0 ? step : count - 1 - step;
                const int behind = sample - way * m_size;
                const float straight = std::min(distances[sample - way], distances[behind]) + 1;
                const float diagonal = std::min(distances[behind - 1], distances[behind + 1]) + 1.4f;
                distances[sample] = std::min({distances[sample], straight, diagonal});
            }
        }
        return distances;
    }

    int m_size;
    std::vector<Vec4> m_colors;
    std::vector<float> m_depths;
};

Texture PaintPortrait(const Mesh& model, const ModelSpriteStyle& style) {
    Mesh mesh;
    // Append turns the normals along with the positions, so the lighting can work in the viewer's
    // space.
    mesh.Append(model, glm::mat4_cast(style.rotation));
    const Mesh::Bounds bounds = mesh.CalculateBounds();
    const auto size = static_cast<float>(style.size * kSamples);
    const float outlineWidth = style.outlineWidth * size;
    const float extent = std::max(bounds.max.x - bounds.min.x, bounds.max.y - bounds.min.y);
    // Leaves room on each side for the outline and one pixel. With the default style that is 384 -
    // 2 * (8.448 + 2), about 363 samples for the model's longer side.
    const float scale = (size - 2 * (outlineWidth + kSamples)) / extent;

    Raster raster(style.size * kSamples);
    // Solid triangles go first, so that translucent ones blend over them and are hidden where they
    // lie behind. The first corner's alpha decides for the whole triangle.
    for (const bool solidPass : {true, false}) {
        // A mesh without any width or height has no usable scale, so nothing is filled and the
        // sprite stays empty.
        for (std::size_t i = 0; extent > 0 && i < mesh.indices.size(); i += 3) {
            if ((mesh.vertices[mesh.indices[i]].color.a > kSolid) != solidPass) continue;
            std::array<Vec3, 3> corners{};
            std::array<Vec4, 3> colors{};
            for (int k = 0; k < 3; ++k) {
                const MeshVertex& vertex = mesh.vertices[mesh.indices[i + k]];
                corners[k] = (vertex.position - (bounds.min + bounds.max) / 2.f) * scale + size / 2;
                colors[k] = Premultiplied(style.lighting.Shade(vertex, {0, 0, -1}));
            }
            raster.Fill(corners, colors);
        }
    }
    raster.Outline(style.outline, outlineWidth);
    return raster.Resolve();
}

}  // namespace

// The painter runs later, so it owns the model's function and a copy of the style. Whatever that
// function refers to must live as long.
SpritePtr ModelSprite(std::string name, std::function<Mesh()> model, const ModelSpriteStyle& style) {
    return Sprite::Create(std::move(name), style.size, style.size,
                          [model = std::move(model), style] { return PaintPortrait(model(), style); });
}

}  // namespace engine
