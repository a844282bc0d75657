/*
 * Draws a frame in layers and hands it to the screen or to a texture. The cameras and the
 * interface up to its last stage go into a multisampled target, which is then averaged into a
 * plain one that receives the outlines and the rest of the interface. DrawQueue and DrawFlat set
 * the depth test that their passes rely on. Showing and capturing share this path and differ only
 * in where the plain target's pixels go.
 */
#include "engine/render/Renderer.h"

#include "engine/Shared.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/RenderScene.h"
#include "engine/render/Views.h"
#include "engine/render/gl/BlendPass.h"
#include "engine/render/gl/MeshPass.h"
#include "engine/render/gl/OutlinePass.h"
#include "engine/render/gl/RenderTarget.h"
#include "platform/Screen.h"

namespace engine {
namespace {

constexpr int kSamples = 4;  // every OpenGL ES 3.0 device has these

constexpr float kStageOverhang = 0.5f;  // how far models may leave their rectangle, in its heights

using Commands = std::span<const DrawList::Command>;

bool IsStage(const DrawList::Command& command) {
    return command.stage != nullptr;
}

void ClearColor(Color color) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void ClearDepth() {
    // Clearing obeys the depth mask, so with writes switched off the clear would do nothing.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

/// Fills clip space.
MeshPtr SkyMesh(const Sky& sky) {
    // Three rows of two vertices, left before right, make four triangles: vertices 0 to 3 span the
    // upper half and 2 to 5 the lower. They wind clockwise, which MeshPass takes as the front of
    // an unmirrored batch.
    Mesh mesh{.indices = {0, 1, 2, 1, 3, 2, 2, 3, 4, 3, 5, 4}};
    for (const auto& [y, color] : {std::pair{1.f, sky.top}, {0.f, sky.middle}, {-1.f, sky.bottom}}) {
        for (float x : {-1.f, 1.f}) mesh.vertices.push_back({.position = {x, y, 0}, .color = color, .glow = 1});
    }
    return std::make_shared<const Mesh>(std::move(mesh));
}

}  // namespace

class Renderer::BackEnd {
public:
    explicit BackEnd(RenderStats& stats)
        : m_stats(stats), m_meshPass(stats), m_blendPass(stats), m_outlinePass(stats) {}

    /// Returns the target that holds the frame.
    const RenderTarget& Draw() {
        Animator::PoseAll();
        BeginFrame();
        std::vector<Camera*> cameras = Shared<RenderScene>().cameras;
        // Sorts a copy, so the scene's own list keeps its order. Cameras of equal depth stay in
        // that order too.
        std::stable_sort(cameras.begin(), cameras.end(),
                         [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
        const DrawList interface = ListInterface();
        PrepareSprites(interface);
        Commands commands = interface.commands();

        m_smooth->Bind();
        // When no camera paints a background first, the previous frame would show through.
        if (cameras.empty() || cameras.front()->background == Camera::Background::None) ClearColor(kBlack);
        for (const Camera* camera : cameras) DrawCamera(*camera);

        // Sprites and text have smooth edges of their own, so only what lies under a stage is multisampled.
        while (true) {
            // For sprite, stage, text, stage, label, the loop draws the first four commands in two
            // rounds and leaves the label for the plain target.
            const auto stage = std::find_if(commands.begin(), commands.end(), IsStage);
            if (stage == commands.end()) break;
            DrawFlat(interface, {commands.begin(), stage});
            DrawStage(*stage);
            commands = {stage + 1, commands.end()};
        }
        // The outline pass needs one sample a pixel, so the averaging comes first. It also leaves
        // the plain target bound, which the last DrawFlat depends on when there are no outlines
        // and that pass returns early.
        m_smooth->CopyTo(m_plain->framebuffer());
        m_outlinePass.Draw(*m_plain, m_meshPass.TakeOutlinedAreas());
        DrawFlat(interface, commands);
        return *m_plain;
    }

private:
    void BeginFrame() {
        // The passes hold the same stats by reference and add to them, so they are reset before
        // anything is drawn.
        m_stats = {};
        m_meshPass.ForgetDeadMeshes();
        m_blendPass.ForgetDeadSprites();
        if (m_plain && m_plain->size() == platform::ScreenSize()) return;
        m_smooth.emplace(platform::ScreenSize(), kSamples);
        m_plain.emplace(platform::ScreenSize(), 1);
    }

    void DrawCamera(const Camera& camera) {
        if (camera.background == Camera::Background::Color) ClearColor(camera.backgroundColor);
        if (camera.background == Camera::Background::Sky) {
            ClearDepth();
            DrawSky(camera);
            DrawQueue(QueueBackdrop(camera));
        }
        // Runs for every kind of background, so a camera's scene covers its own backdrop and the
        // cameras before it, whatever their depths.
        ClearDepth();
        DrawQueue(QueueScene(camera));
    }

    void DrawSky(const Camera& camera) {
        const Environment* environment = CurrentEnvironment();
        if (!environment || !environment->sky) return ClearColor(camera.backgroundColor);
        // Rebuilds the mesh only when the sky differs from the last one drawn.
        if (std::exchange(m_sky, environment->sky) != environment->sky) m_skyMesh = SkyMesh(*m_sky);
        RenderQueue queue({});
        queue.AddOpaque(m_skyMesh, {}, 0);
        // With the test off, GL writes no depth either, so the sky can't hide the backdrop drawn
        // after it.
        glDisable(GL_DEPTH_TEST);
        m_meshPass.Draw(queue);
    }

    void DrawStage(const DrawList::Command& command) {
        // A strip has many stages, most of them scrolled away, and clearing all of the depth for each is slow.
        const Vec2 overhang(kStageOverhang * command.stageArea.Size().y);
        // A stage 200 pixels high gets 100 more on each side.
        const Rect reach{command.stageArea.min - overhang, command.stageArea.max + overhang};
        const Rect shown = reach.Intersection(command.clip.value_or(Rect{Vec2(0), platform::ScreenSize()}));
        if (shown.IsEmpty()) return;
        // The scissor also limits the depth clear, which keeps it cheap. It has to be lifted
        // afterwards, since it would cut later draws, clears and copies as well.
        SetScissor(shown);
        ClearDepth();
        DrawQueue(QueueStage(*command.stage, command.stageArea));
        SetScissor(std::nullopt);
    }

    void DrawQueue(const RenderQueue& queue) {
        glEnable(GL_DEPTH_TEST);
        // Opaque meshes go first, so that blended items mix with what is already behind them.
        m_meshPass.Draw(queue);
        const DrawList blended = queue.SortedBlended();
        m_blendPass.Draw(blended, blended.commands(), queue.view().viewProjection);
    }

    void DrawFlat(const DrawList& list, Commands commands) {
        glDisable(GL_DEPTH_TEST);
        m_blendPass.Draw(list, commands, ScreenProjection());
    }

    RenderStats& m_stats;
    MeshPass m_meshPass;
    BlendPass m_blendPass;
    OutlinePass m_outlinePass;
    std::optional<RenderTarget> m_smooth;
    std::optional<RenderTarget> m_plain;
    std::optional<Sky> m_sky;
    MeshPtr m_skyMesh;
};

Renderer::Renderer() : m_backEnd(std::make_unique<BackEnd>(m_stats)) {}

// Stands here because unique_ptr needs the complete BackEnd to delete it.
Renderer::~Renderer() = default;

void Renderer::DrawFrame() {
    // Framebuffer 0 is the window's own.
    m_backEnd->Draw().CopyTo(0);
}

Texture Renderer::Capture() {
    return m_backEnd->Draw().Read();
}

void Renderer::Finish() {
    glFinish();
}

}  // namespace engine
