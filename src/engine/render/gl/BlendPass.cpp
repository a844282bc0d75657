/*
 * Draws blended triangles through the sprite atlas. Draw first converts the commands into one
 * vertex and one index array, merging neighbours with the same state into runs, then uploads both
 * and draws the runs in order. Atlas uploads happen in that first stage, before any run is drawn.
 * Colours stay premultiplied from the vertices to the blend function.
 */
#include "engine/render/gl/BlendPass.h"

#include <glm/gtc/type_ptr.hpp>

namespace engine {
namespace {

constexpr float kMipBias = -0.3f;  // leans to the sharper level

struct BlendVertex {
    Vec3 position;
    Vec2 uv;
    Vec4 color;  // premultiplied
    Vec2 style;  // distance edge, greyscale
};

// A stretch of indices drawn with the same state. One with oneSurface set is drawn twice, and
// counts twice in the statistics.
struct Run {
    GLuint texture;
    std::optional<Rect> clip;
    bool oneSurface;
    std::size_t firstIndex;
    std::size_t indexCount;
};

void DrawRun(const Run& run, RenderStats& stats) {
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.indexCount), GL_UNSIGNED_INT,
                   BufferOffset(run.firstIndex * sizeof(std::uint32_t)));
    ++stats.drawCalls;
    stats.triangles += static_cast<int>(run.indexCount / 3);
}

constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uvIn;
layout(location = 2) in vec4 colorIn;
layout(location = 3) in vec2 styleIn;
uniform mat4 viewProjection;
out vec2 uv;
out vec4 color;
flat out vec2 style;

void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
    uv = uvIn;
    color = colorIn;
    style = styleIn;
})";

// With a positive style.x, the texel's alpha is a distance and style.x the value at the outline.
// For an edge of 0.5 and a blur of 0.1, alpha 0.45 gives no coverage, 0.5 half and 0.55 full. The
// added 0.001 avoids a division by zero where alpha is flat.
constexpr const char* kFragmentShader = R"(
uniform sampler2D atlas;
uniform float mipBias;
in vec2 uv;
in vec4 color;
flat in vec2 style;
out vec4 result;

void main() {
    vec4 texel = texture(atlas, uv, mipBias);
    float blur = 0.8 * fwidth(texel.a) + 0.001;
    float coverage = clamp((texel.a - style.x) / blur + 0.5, 0.0, 1.0);
    vec4 painted = color * (style.x > 0.0 ? vec4(coverage) : texel);
    result = vec4(mix(painted.rgb, vec3(dot(painted.rgb, vec3(0.3, 0.59, 0.11))), style.y), painted.a);
})";

BlendVertex ToBlendVertex(const DrawVertex& vertex, const Brush& brush, const Atlas::Place& place) {
    // Only alpha is clamped, so colour channels above 1 keep their extra brightness.
    const float alpha = Clamp01(vertex.color.a);
    return {vertex.position, place.uvOrigin + vertex.uv * place.uvSize,
            Vec4(vertex.color.r * alpha, vertex.color.g * alpha, vertex.color.b * alpha, alpha),
            Vec2(brush.distanceEdge, brush.greyscale ? 1 : 0)};
}

}  // namespace

BlendPass::BlendPass(RenderStats& stats)
    : m_stats(stats),
      m_program(kVertexShader, kFragmentShader),
      m_plain(Sprite::Create("", Texture(8, 8, ToPixel(kWhite)))) {
    m_program.Use();
    glUniform1f(m_program.Uniform("mipBias"), kMipBias);
    glBindVertexArray(m_layout);
    // The vertex array records the buffer that is bound when an attribute is set, so this comes
    // before the attributes.
    glBindBuffer(GL_ARRAY_BUFFER, m_vertices);
    FloatAttribute(0, 3, sizeof(BlendVertex), offsetof(BlendVertex, position));
    FloatAttribute(1, 2, sizeof(BlendVertex), offsetof(BlendVertex, uv));
    FloatAttribute(2, 4, sizeof(BlendVertex), offsetof(BlendVertex, color));
    FloatAttribute(3, 2, sizeof(BlendVertex), offsetof(BlendVertex, style));
}

void BlendPass::Draw(const DrawList& list, std::span<const DrawList::Command> commands, const Mat4& viewProjection) {
    if (commands.empty()) return;
    std::vector<BlendVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Run> runs;
    for (const DrawList::Command& command : commands) {
        const Atlas::Place& place = m_atlas.PlaceOf(command.brush.sprite ? command.brush.sprite : m_plain);
        // Only neighbours merge, because blending depends on order: pages A, A, B, A make three
        // runs.
        if (runs.empty() || runs.back().texture != place.texture || runs.back().clip != command.clip ||
            runs.back().oneSurface != command.brush.oneSurface) {
            runs.push_back({place.texture, command.clip, command.brush.oneSurface, indices.size(), 0});
        }
        runs.back().indexCount += command.indexCount;
        for (std::uint32_t index : std::span(list.indices()).subspan(command.firstIndex, command.indexCount)) {
            // List indices count from the list's first vertex, but the new array starts at the
            // first command's. If that one begins at vertex 100, index 103 becomes 3. This relies
            // on the commands' vertices following one another without gaps.
            indices.push_back(index - commands.front().firstVertex);
        }
        for (const DrawVertex& vertex : std::span(list.vertices()).subspan(command.firstVertex, command.vertexCount)) {
            vertices.push_back(ToBlendVertex(vertex, command.brush, place));
        }
    }

    m_program.Use();
    glUniformMatrix4fv(m_program.Uniform("viewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    // The index buffer's binding belongs to the vertex array, so the layout is bound before the
    // indices are uploaded.
    glBindVertexArray(m_layout);
    Upload(GL_ARRAY_BUFFER, m_vertices, vertices, GL_STREAM_DRAW);
    Upload(GL_ELEMENT_ARRAY_BUFFER, m_indices, indices, GL_STREAM_DRAW);
    glDisable(GL_CULL_FACE);
    // Blended surfaces must not hide what is drawn behind them later. Depth writing is still off
    // when Draw returns, and a depth clear would have no effect until it is on again.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);  // alpha too: what covers a mesh covers its outline

    for (const Run& run : runs) {
        if (run.clip) SetScissor(run.clip);
        glBindTexture(GL_TEXTURE_2D, run.texture);
        if (run.oneSurface) {
            // The depth alone first, then the colour only where it is the nearest.
            glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
            glDepthMask(GL_TRUE);
            DrawRun(run, m_stats);
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
            glDepthMask(GL_FALSE);
            // The second pass meets the very depths that the first has written, which GL_LESS
            // would reject. That comparison is put back afterwards for the runs that follow.
            glDepthFunc(GL_LEQUAL);
            DrawRun(run, m_stats);
            glDepthFunc(GL_LESS);
        } else {
            DrawRun(run, m_stats);
        }
        // Lifted again, so that a following run without a rectangle is not confined by this one.
        if (run.clip) SetScissor(std::nullopt);
    }
}

void SetScissor(const std::optional<Rect>& pixels) {
    if (!pixels) return glDisable(GL_SCISSOR_TEST);
    // Rounds the corners and not the size, so rectangles that share an edge neither overlap nor
    // leave a gap: 10.4 to 20.6 becomes 10 to 21, a size of 11. An inverted rectangle gets size 0,
    // as glScissor rejects negative sizes, and then nothing is drawn.
    const glm::ivec2 low = glm::round(pixels->min);
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(pixels->max)) - low, 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(low.x, low.y, size.x, size.y);
}

}  // namespace engine
