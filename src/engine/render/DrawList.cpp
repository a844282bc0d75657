/*
 * Gathers triangles into shared vertex and index arrays, with commands that each cover one
 * unbroken run of them. Quads and fans go through `AddTriangles`, which asks `CommandFor` whether
 * the last command can be extended. Each command stores the clip rectangle in force when it was
 * begun, so later pushes and pops leave it as it is.
 */
#include "engine/render/DrawList.h"

namespace engine {

void DrawList::AddQuad(const Brush& brush, const QuadCorners& corners, Color color, Vec2 uvMin, Vec2 uvMax) {
    const DrawVertex vertices[] = {{corners[0], uvMin, color},
                                   {corners[1], {uvMax.x, uvMin.y}, color},
                                   {corners[2], uvMax, color},
                                   {corners[3], {uvMin.x, uvMax.y}, color}};
    constexpr std::uint32_t kIndices[] = {0, 1, 2, 0, 2, 3};
    AddTriangles(brush, vertices, kIndices);
}

void DrawList::AddTriangles(const Brush& brush, std::span<const DrawVertex> vertices,
                            std::span<const std::uint32_t> indices) {
    // Leaves early so that nothing to draw starts no command.
    if (indices.empty()) return;
    // Must come before the vertices are inserted, as a new command takes the present array sizes
    // as its start.
    Command& command = CommandFor(brush);
    const auto first = static_cast<std::uint32_t>(m_vertices.size());
    m_vertices.insert(m_vertices.end(), vertices.begin(), vertices.end());
    // With 4 vertices already there, a quad's 0, 2, 3 is stored as 4, 6, 7.
    for (std::uint32_t index : indices) m_indices.push_back(first + index);
    command.vertexCount += vertices.size();
    command.indexCount += indices.size();
}

void DrawList::AddFan(const Brush& brush, std::span<const DrawVertex> vertices) {
    std::vector<std::uint32_t> indices;
    // Five vertices give 0 1 2, 0 2 3 and 0 3 4; fewer than three give no indices, and so nothing
    // is added.
    for (std::uint32_t i = 2; i < vertices.size(); ++i) indices.insert(indices.end(), {0, i - 1, i});
    AddTriangles(brush, vertices, indices);
}

void DrawList::Append(const DrawList& other) {
    for (const Command& source : other.m_commands) {
        Command& command = CommandFor(source.brush);
        // May wrap below zero, which unsigned addition undoes: with 4 vertices here and a source
        // run from 8, index 9 becomes 5.
        const auto shift = static_cast<std::uint32_t>(m_vertices.size()) - source.firstVertex;
        const auto vertices = std::span(other.m_vertices).subspan(source.firstVertex, source.vertexCount);
        m_vertices.insert(m_vertices.end(), vertices.begin(), vertices.end());
        for (std::uint32_t index : std::span(other.m_indices).subspan(source.firstIndex, source.indexCount)) {
            m_indices.push_back(index + shift);
        }
        command.vertexCount += source.vertexCount;
        command.indexCount += source.indexCount;
    }
}

void DrawList::AddStage(const ModelStage& stage, const Rect& pixels) {
    // Only the address is kept, so the stage must outlive the use of this list.
    m_commands.push_back({.clip = CurrentClip(), .stage = &stage, .stageArea = pixels});
}

void DrawList::PushClip(const Rect& pixels) {
    // The last entry already includes all the outer ones, so intersecting with it is enough.
    m_clips.push_back(m_clips.empty() ? pixels : pixels.Intersection(m_clips.back()));
}

void DrawList::PopClip() {
    // Needs a matching `PushClip`, as popping an empty vector is undefined.
    m_clips.pop_back();
}

DrawList::Command& DrawList::CommandFor(const Brush& brush) {
    const std::optional<Rect> clip = CurrentClip();
    if (!m_commands.empty()) {
        Command& last = m_commands.back();
        // Only the last command may grow: joining an earlier one would change the drawing order
        // and break its unbroken run. A stage has no triangles to extend.
        if (!last.stage && last.brush == brush && last.clip == clip) return last;
    }
    return m_commands.emplace_back(Command{.brush = brush,
                                           .clip = clip,
                                           .firstVertex = static_cast<std::uint32_t>(m_vertices.size()),
                                           .firstIndex = static_cast<std::uint32_t>(m_indices.size())});
}

std::optional<Rect> DrawList::CurrentClip() const {
    if (m_clips.empty()) return std::nullopt;
    return m_clips.back();
}

void PrepareSprites(const DrawList& list) {
    std::vector<const Sprite*> sprites;
    for (const DrawList::Command& command : list.commands()) {
        // Plain-colour commands have no sprite. One used by several commands is listed as often.
        if (command.brush.sprite && !command.brush.sprite->IsPainted()) sprites.push_back(command.brush.sprite.get());
    }
    Sprite::PrepareTogether(sprites);
}

}  // namespace engine
