#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/Math.h"
#include "engine/render/Sprite.h"

namespace engine {

class ModelStage;

struct DrawVertex {
    Vec3 position{0};  // screen pixels from the bottom left, or world units, as the list's user says
    Vec2 uv{0};        // (0, 0) is the sprite's bottom left corner, (1, 1) its top right
    Color color{1, 1, 1, 1};
};

/// Bottom left, bottom right, top right, top left.
using QuadCorners = std::array<Vec3, 4>;

/// How a sprite's pixels become colour.
struct Brush {
    SpritePtr sprite{};  // none paints plain colour
    /// Above 0, the sprite's alpha is a distance field (greater inside) and the shape is where it exceeds this value:
    /// 0.5 for a glyph, less for its outline, which is drawn first.
    float distanceEdge = 0;
    bool greyscale = false;
    /// Only the nearest of the triangles is coloured where they overlap, as for a solid that fades: their depth is
    /// laid down first. Costs a second draw call.
    bool oneSurface = false;

    bool operator==(const Brush&) const = default;
};

/// Blended triangles, drawn in the order of adding. Sprites share an atlas, so only a change of the clip rectangle or a
/// stage costs a draw call.
class DrawList {
public:
    struct Command {
        Brush brush{};
        std::optional<Rect> clip{};
        std::uint32_t firstVertex = 0, vertexCount = 0;
        std::uint32_t firstIndex = 0, indexCount = 0;
        const ModelStage* stage = nullptr;  // when set, the command draws this in place of triangles
        Rect stageArea{};
    };

    void AddQuad(const Brush& brush, const QuadCorners& corners, Color color, Vec2 uvMin = {0, 0}, Vec2 uvMax = {1, 1});
    /// `indices` count from the first of `vertices`. Either winding is drawn.
    void AddTriangles(const Brush& brush, std::span<const DrawVertex> vertices, std::span<const std::uint32_t> indices);
    /// A convex outline, or one that can be seen whole from its first vertex.
    void AddFan(const Brush& brush, std::span<const DrawVertex> vertices);
    /// The triangles of a list that has no stages or clip rectangles.
    void Append(const DrawList& other);
    /// Screen lists only: the stage's 3D models, over what was added before and under what follows.
    void AddStage(const ModelStage& stage, const Rect& pixels);

    /// Screen lists only. Nested rectangles intersect.
    void PushClip(const Rect& pixels);
    void PopClip();

    const std::vector<DrawVertex>& vertices() const { return m_vertices; }
    /// These count from the list's first vertex.
    const std::vector<std::uint32_t>& indices() const { return m_indices; }
    const std::vector<Command>& commands() const { return m_commands; }

private:
    Command& CommandFor(const Brush& brush);
    std::optional<Rect> CurrentClip() const;

    std::vector<DrawVertex> m_vertices;
    std::vector<std::uint32_t> m_indices;
    std::vector<Command> m_commands;
    std::vector<Rect> m_clips;
};

/// Prepares the pictures of every sprite in the list together: see Sprite::PrepareTogether.
void PrepareSprites(const DrawList& list);

}  // namespace engine
