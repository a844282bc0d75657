/*
 * Draws the batches of a queue with one instanced call each. Draw puts the instances of all
 * batches into a single buffer, then walks the batches in the same order with a running index of
 * where each one's instances start. Bind uploads a mesh when it is first seen and keeps it under
 * its address until ForgetDeadMeshes finds the mesh gone. On the way, Draw collects the screen
 * areas of outlined instances, whose alpha the shader lowers.
 */
#include "engine/render/gl/MeshPass.h"

#include <glm/gtc/type_ptr.hpp>

#include "platform/Screen.h"

namespace engine {
namespace {

enum Attribute : GLuint {
    kPosition,
    kNormal,
    kColor,
    kGlowAndShine,
    kTransform,
    // A mat4 attribute takes four locations, one a column, so the transform fills 4 to 7 and the
    // tint lands on 8, as in the shader's layout.
    kTint = kTransform + 4,
    kFlash,
    kGlow,
    kOutline
};

// Keep the lighting in step with Lighting::Shade.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec3 color;
layout(location = 3) in vec2 glowAndShine;
layout(location = 4) in mat4 transform;
layout(location = 8) in vec3 tint;
layout(location = 9) in vec4 flash;
layout(location = 10) in float glow;
layout(location = 11) in float outline;
uniform mat4 viewProjection;
uniform vec3 towardsEye, up, skyAmbient, groundAmbient, towardsLight, light, rim;
out vec3 shaded;
flat out float alpha;

void main() {
    gl_Position = viewProjection * (transform * vec4(position, 1.0));
    mat3 m = mat3(transform);
    mat3 cofactors = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    vec3 n = normalize(cofactors * normal) * sign(dot(m[0], cofactors[0]));

    vec3 ambient = mix(groundAmbient, skyAmbient, 0.5 + 0.5 * dot(n, up));
    float highlight = pow(max(dot(n, normalize(towardsLight + towardsEye)), 0.0), 14.0);
    float edge = 1.0 - max(dot(n, towardsEye), 0.0);
    vec3 base = color * tint;
    vec3 lit = base * (ambient + light * max(dot(n, towardsLight), 0.0)) + rim * (edge * edge * edge) +
               0.45 * glowAndShine.y * highlight;
    shaded = mix(mix(lit, base, max(glowAndShine.x, glow)), flash.rgb, flash.a);
    alpha = 1.0 - outline;
})";

constexpr const char* kFragmentShader = R"(
in vec3 shaded;
flat in float alpha;
out vec4 result;

void main() {
    result = vec4(shaded, alpha);
})";

void PointAtInstances(std::size_t first) {
    const auto feed = [&](GLuint location, int count, std::size_t offset) {
        // The divisor of 1 moves these attributes on once an instance, not once a vertex. OpenGL
        // ES 3.0 has no draw call with a first instance, so `first` goes into the offset.
        FloatAttribute(location, count, sizeof(MeshInstance), first * sizeof(MeshInstance) + offset, 1);
    };
    // Relies on the transform being the first member of MeshInstance, as no offset is added for
    // it.
    for (GLuint column = 0; column < 4; ++column) feed(kTransform + column, 4, column * sizeof(Vec4));
    feed(kTint, 3, offsetof(MeshInstance, tint));
    feed(kFlash, 4, offsetof(MeshInstance, flash));
    feed(kGlow, 1, offsetof(MeshInstance, glow));
    feed(kOutline, 1, offsetof(MeshInstance, outline));
}

/// In pixels. The whole screen for a box that reaches behind the eye.
Rect ScreenAreaOf(const Mesh::Bounds& box, const Mat4& toClipSpace) {
    const Vec2 screen{platform::ScreenSize()};
    // Starts inside out, so that the corners pull both ends into place. A box past the left edge,
    // from -50 to -10, ends up as -50 to 0.
    Rect area{screen, Vec2(0)};
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of `corner` choose between min and max for x, y and z: 5 is binary 101, so x
        // and z come from max and y from min.
        const Vec3 which(corner & 1, corner >> 1 & 1, corner >> 2);
        const Vec4 clip = toClipSpace * Vec4(glm::mix(box.min, box.max, which), 1);
        // Dividing by such a w would mirror the point or send it to infinity, so one corner like
        // this rules out a tight box.
        if (clip.w <= 0) return {Vec2(0), screen};
        // Maps -1 to 1 onto the screen: on a width of 800, an x of 0.5 becomes 1.5 / 2 * 800 =
        // 600.
        const Vec2 pixel = (Vec2(clip) / clip.w + 1.f) / 2.f * screen;
        area = {glm::min(area.min, pixel), glm::max(area.max, pixel)};
    }
    return area;
}

}  // namespace

MeshPass::MeshPass(RenderStats& stats) : m_stats(stats), m_program(kVertexShader, kFragmentShader) {}

void MeshPass::Draw(const RenderQueue& queue) {
    if (queue.batches().empty()) return;
    std::vector<MeshInstance> instances;
    for (const auto& batch : queue.batches())
        instances.insert(instances.end(), batch.instances.begin(), batch.instances.end());
    Upload(GL_ARRAY_BUFFER, m_instances, instances, GL_STREAM_DRAW);

    const View& view = queue.view();
    // Uniform calls act on the program in use, so this precedes them, including those in
    // SetLighting.
    m_program.Use();
    glUniformMatrix4fv(m_program.Uniform("viewProjection"), 1, GL_FALSE, glm::value_ptr(view.viewProjection));
    glUniform3fv(m_program.Uniform("towardsEye"), 1, glm::value_ptr(-view.Forward()));
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);

    glDepthMask(GL_TRUE);

    std::size_t firstInstance = 0;
    int lighting = -1;
    for (const RenderQueue::Batch& batch : queue.batches()) {
        // The exchange stores the new index before the right-hand side reads it. The initial -1
        // matches no valid index, so the first batch sets its lighting.
        if (std::exchange(lighting, batch.lighting) != batch.lighting) SetLighting(view.lightings[lighting]);
        const Mesh::Bounds& bounds = Bind(batch.mesh).bounds;
        for (const MeshInstance& instance : batch.instances) {
            if (instance.outline > 0)
                m_outlinedAreas.push_back(ScreenAreaOf(bounds, view.viewProjection * instance.transform));
        }
        // Attribute pointers take the array buffer bound at that moment, and Bind leaves the
        // mesh's vertices bound after an upload.
        glBindBuffer(GL_ARRAY_BUFFER, m_instances);
        PointAtInstances(firstInstance);
        // A mirrored batch has the opposite winding, so culling would otherwise remove the faces
        // towards the eye.
        glFrontFace(batch.mirrored ? GL_CCW : GL_CW);
        const auto count = static_cast<GLsizei>(batch.instances.size());
        glDrawElementsInstanced(GL_TRIANGLES, 3 * batch.mesh->TriangleCount(), GL_UNSIGNED_INT, nullptr, count);
        // Keeps pace with the shared buffer: batches of 3, 5 and 2 instances start at 0, 3 and 8.
        firstInstance += count;
        ++m_stats.drawCalls;
        m_stats.triangles += count * batch.mesh->TriangleCount();
    }
}

void MeshPass::ForgetDeadMeshes() {
    std::erase_if(m_meshes, [](const auto& entry) { return entry.second.source.expired(); });
}

const MeshPass::UploadedMesh& MeshPass::Bind(const MeshPtr& mesh) {
    const auto [entry, isNew] = m_meshes.try_emplace(mesh.get());
    UploadedMesh& uploaded = entry->second;
    // Bound before the uploads, because the vertex array records the index buffer and the
    // attribute pointers. For a mesh seen before, this one call brings them all back.
    glBindVertexArray(uploaded.layout);
    if (!isNew) return uploaded;

    uploaded.source = mesh;
    uploaded.bounds = mesh->CalculateBounds();
    Upload(GL_ELEMENT_ARRAY_BUFFER, uploaded.indices, mesh->indices, GL_STATIC_DRAW);
    Upload(GL_ARRAY_BUFFER, uploaded.vertices, mesh->vertices, GL_STATIC_DRAW);
    FloatAttribute(kPosition, 3, sizeof(MeshVertex), offsetof(MeshVertex, position));
    FloatAttribute(kNormal, 3, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    FloatAttribute(kColor, 3, sizeof(MeshVertex), offsetof(MeshVertex, color));
    // Reads two floats from `glow` on, so the shine has to follow it directly in MeshVertex.
    FloatAttribute(kGlowAndShine, 2, sizeof(MeshVertex), offsetof(MeshVertex, glow));
    return uploaded;
}

void MeshPass::SetLighting(const Lighting& lighting) const {
    const auto setColor = [&](const char* name, Color color) {
        glUniform3f(m_program.Uniform(name), color.r, color.g, color.b);
    };
    glUniform3fv(m_program.Uniform("up"), 1, glm::value_ptr(lighting.up));
    glUniform3fv(m_program.Uniform("towardsLight"), 1, glm::value_ptr(lighting.towardsLight));
    setColor("skyAmbient", lighting.skyAmbient);
    setColor("groundAmbient", lighting.groundAmbient);
    setColor("light", lighting.light);
    setColor("rim", lighting.rim);
}

}  // namespace engine
