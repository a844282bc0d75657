/*
 * Darkens pixels that border on ones with a lower alpha. Draw turns the areas into triangles made
 * of square cells, copies the target into a texture and draws the triangles over the target, while
 * the shader looks up alphas in the copy. The copy is needed because a shader can't dependably
 * read the picture it is drawing into. CopyPicture also binds the target, so it has to run before
 * the draw call.
 */
#include "engine/render/gl/OutlinePass.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

constexpr float kWidth = 1.f / 440;  // of the screen's shorter side
constexpr int kCellSize = 16;        // pixels

constexpr const char* kVertexShader = R"(
layout(location = 0) in vec2 pixel;
uniform vec2 screenSize;

void main() {
    gl_Position = vec4(2.0 * pixel / screenSize - 1.0, 0.0, 1.0);
})";

// Compares a pixel with eight others around it and inks it by how far its alpha exceeds their
// lowest. A pixel of alpha 1 beside one of 0 gets 0.85 ink, while one of alpha 0 gets none, so the
// line lies outside the mesh. The clamp matters at the edges, as texelFetch is undefined outside
// the picture.
constexpr const char* kFragmentShader = R"(
uniform sampler2D picture;
uniform ivec2 reach;  // straight and diagonally
uniform ivec2 lastPixel;
out vec4 result;

const vec3 kInk = vec3(0.15, 0.08, 0.17);
const float kStrength = 0.85;

float Clearest(ivec2 here, ivec2 offset) {
    return min(texelFetch(picture, clamp(here + offset, ivec2(0), lastPixel), 0).a,
               texelFetch(picture, clamp(here - offset, ivec2(0), lastPixel), 0).a);
}

void main() {
    ivec2 here = ivec2(gl_FragCoord.xy);
    vec4 own = texelFetch(picture, here, 0);
    float near = min(min(Clearest(here, ivec2(reach.x, 0)), Clearest(here, ivec2(0, reach.x))),
                     min(Clearest(here, reach.yy), Clearest(here, ivec2(reach.y, -reach.y))));
    result = vec4(mix(own.rgb, kInk, kStrength * max(own.a - near, 0.0)), 1.0);
})";

/// Triangles that cover every area and `margin` around it, and no pixel twice.
std::vector<Vec2> Cover(std::span<const Rect> areas, float margin, glm::ivec2 screen) {
    // Rounds up so that a partial last cell counts: 1080 pixels need (1080 + 15) / 16 = 68 cells.
    const glm::ivec2 cells = (screen + kCellSize - 1) / kCellSize;
    const auto cellAt = [&](Vec2 pixel) {
        // The upper limit is the cell count itself, not the last index, because the result also
        // serves as an exclusive end.
        return glm::ivec2(glm::clamp(pixel / Vec2(kCellSize), Vec2(0), Vec2(cells)));
    };
    std::vector<std::vector<char>> rows(cells.y, std::vector<char>(cells.x));
    for (const Rect& area : areas) {
        const glm::ivec2 first = cellAt(area.min - margin);
        // The extra cell makes the end exclusive: a max of 100 with a margin of 4 gives 120 / 16,
        // cut to 7, so cell 6 with pixel 104 is the last one filled.
        const glm::ivec2 end = cellAt(area.max + (margin + kCellSize));
        for (int y = first.y; y < end.y; ++y) std::fill(rows[y].begin() + first.x, rows[y].begin() + end.x, true);
    }

    std::vector<Vec2> corners;
    for (int y = 0; y < cells.y; ++y) {
        const std::vector<char>& row = rows[y];
        // Each unbroken run becomes one rectangle of two triangles: cells 2 to 4 of row 1 span x
        // from 32 to 80 and y from 16 to 32.
        for (auto run = std::find(row.begin(), row.end(), true); run != row.end();) {
            const auto gap = std::find(run, row.end(), false);
            const Vec2 low = Vec2(run - row.begin(), y) * Vec2(kCellSize);
            const Vec2 high = Vec2(gap - row.begin(), y + 1) * Vec2(kCellSize);
            corners.insert(corners.end(), {low, {high.x, low.y}, high, low, high, {low.x, high.y}});
            run = std::find(gap, row.end(), true);
        }
    }
    return corners;
}

}  // namespace

OutlinePass::OutlinePass(RenderStats& stats) : m_stats(stats), m_program(kVertexShader, kFragmentShader) {
    glBindVertexArray(m_layout);
    glBindBuffer(GL_ARRAY_BUFFER, m_corners);
    // The vertex array remembers the buffer's name, so later uploads into m_corners need no new
    // pointer.
    FloatAttribute(0, 2, sizeof(Vec2), 0);
    glBindTexture(GL_TEXTURE_2D, m_picture);
    // The default filter expects mipmaps, and this texture has a single level, which would leave
    // it incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

void OutlinePass::Draw(const RenderTarget& target, std::span<const Rect> areas) {
    const glm::ivec2 size = target.size();
    const float width = std::max(1.f, kWidth * static_cast<float>(std::min(size.x, size.y)));
    // The diagonal step is shorter, so that the eight points lie roughly on a circle: a shorter
    // side of 2160 gives a width of 4.9 and steps of 5 and 3. The minimum width of 1 keeps both
    // steps from rounding to 0.
    const glm::ivec2 reach = glm::round(Vec2(width, width / std::sqrt(2.f)));
    const std::vector<Vec2> corners = Cover(areas, width + 1, size);
    if (corners.empty()) return;

    CopyPicture(target);
    m_program.Use();
    glUniform2f(m_program.Uniform("screenSize"), static_cast<float>(size.x), static_cast<float>(size.y));
    glUniform2i(m_program.Uniform("lastPixel"), size.x - 1, size.y - 1);
    glUniform2i(m_program.Uniform("reach"), reach.x, reach.y);
    glBindVertexArray(m_layout);
    Upload(GL_ARRAY_BUFFER, m_corners, corners, GL_STREAM_DRAW);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // Without blending, the shader's alpha of 1 replaces the stored one.
    glDisable(GL_BLEND);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners.size()));
    ++m_stats.drawCalls;
    m_stats.triangles += static_cast<int>(corners.size() / 3);
}

void OutlinePass::CopyPicture(const RenderTarget& target) {
    const glm::ivec2 size = target.size();
    target.Bind();
    glBindTexture(GL_TEXTURE_2D, m_picture);
    // Storage is made anew only when the size changes. The initial size of 0 makes the first
    // picture allocate it.
    if (std::exchange(m_pictureSize, size) != size)
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, size.x, size.y);
}

}  // namespace engine
