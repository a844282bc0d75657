#pragma once

#include <functional>

#include "engine/render/Mesh.h"

namespace engine {

/// A mesh being modelled. Every operation returns a changed copy, so a model reads as one expression:
///
///     Shape toadstool = Cylinder(0.02f, 0.06f).Painted(cream) + Dome(0.06f).Painted(red).At(0, 0.05f, 0);
///
/// Models are made with y up and their face towards -z. Angles are degrees.
class [[nodiscard]] Shape {
public:
    Shape() = default;
    explicit Shape(Mesh mesh) : m_mesh(std::move(mesh)) {}

    Shape At(Vec3 offset) const;
    Shape At(float x, float y, float z) const { return At({x, y, z}); }
    Shape Scaled(Vec3 factors) const;
    Shape Scaled(float x, float y, float z) const { return Scaled({x, y, z}); }
    Shape Scaled(float factor) const { return Scaled(Vec3(factor)); }
    /// About the origin: z first, then x, then y.
    Shape Turned(float x, float y, float z) const;
    /// Turned so that its y axis points along `direction`.
    Shape Aimed(Vec3 direction) const;
    /// Turned from y up to -z up, with its face towards -y.
    Shape Standing() const { return Turned(-90, 0, 0); }
    Shape Transformed(const Mat4& transform) const;

    /// Together with its mirror image in x.
    Shape Mirrored() const;
    /// `count` copies, evenly turned about `axis`.
    Shape Around(int count, Vec3 axis = {0, 1, 0}) const;
    /// `count` copies, each `step` further than the last.
    Shape Repeated(int count, Vec3 step) const;

    Shape Painted(Color color) const;
    /// Each vertex by its position.
    Shape Painted(const std::function<Color(Vec3)>& colorAt) const;
    /// Each triangle by its centre and normal, with sharp borders: stripes, patches, snow on top.
    Shape PaintedFaces(const std::function<Color(Vec3 centre, Vec3 normal)>& colorOf) const;
    /// From one end of the shape to the other along `axis`.
    Shape Gradient(Color from, Color to, Vec3 axis = {0, 1, 0}) const;
    /// Multiplies the colours it has.
    Shape Tinted(Color tint) const;
    /// Darker towards its foot by up to `amount`, which seats it on the ground.
    Shape Grounded(float amount = 0.3f) const;
    /// Each triangle lighter or darker by up to `amount`.
    Shape Mottled(float amount, int seed = 0) const;
    Shape Glowing(float glow = 1) const;
    Shape Shiny(float shine = 1) const;

    /// Moves every vertex, and turns its normal to match: bend, taper, twist.
    Shape Warped(const std::function<Vec3(Vec3)>& move) const;
    /// Corners moved at random by up to `amount`; faces stay joined.
    Shape Jittered(float amount, int seed = 0) const;
    /// Flat faces.
    Shape Faceted() const;
    /// Shaded as one rounded surface.
    Shape Smoothed() const;
    Shape InsideOut() const;
    Shape TwoSided() const;
    /// Without the triangles whose centre and normal `unseen` accepts.
    Shape Without(const std::function<bool(Vec3 centre, Vec3 normal)>& unseen) const;

    Shape& operator+=(const Shape& other);
    friend Shape operator+(Shape left, const Shape& right) { return std::move(left += right); }

    const Mesh& mesh() const { return m_mesh; }
    /// Lets a function that returns a shape be handed to `SharedMesh`.
    operator Mesh() const { return m_mesh; }  // NOLINT(google-explicit-constructor)

private:
    Shape WithEachVertex(const std::function<void(MeshVertex&)>& change) const;
    Shape WithEachFace(const std::function<void(MeshVertex&, Vec3 centre, Vec3 normal)>& change) const;

    Mesh m_mesh;
};

/// A repeatable number from -1 to 1 for a point, for art that must not draw on the game's random source.
float Noise(Vec3 point, int seed = 0);

}  // namespace engine
