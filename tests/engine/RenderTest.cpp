/*
 * Draws small scenes into an offscreen window and reads pixels back to check cameras, batching,
 * outlines, blending, lighting, sprites and stages. The Drawing fixture owns the window, the
 * renderer and a camera at z = -5; PixelOver projects a point of the world to the screen, and
 * PixelAt captures a new frame and reads it there. The WithoutGl tests open no window and check
 * particle vertices and painted textures instead.
 */
#include "EngineTest.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelSprite.h"
#include "engine/render/ModelStage.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Views.h"
#include "engine/shapes/Shapes.h"
#include "engine/widgets/SpriteFiles.h"
#include "engine/widgets/text/Font.h"
#include "platform/Log.h"
#include "platform/Window.h"

namespace {

constexpr glm::ivec2 kScreen{160, 120};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};

MATCHER_P(Shows, color, testing::PrintToString(std::array{color.r, color.g, color.b})) {
    const Pixel expected = ToPixel(color);
    // The three differences are added up, so a total of 6 is allowed for rounding. Alpha is not
    // compared.
    return std::abs(arg.r - expected.r) + std::abs(arg.g - expected.g) + std::abs(arg.b - expected.b) <= 6;
}

// Takes its drawing as a function, so that a test can write its interface commands in place.
class Overlay final : public Drawable {
public:
    explicit Overlay(std::function<void(DrawList&)> draw) : m_draw(std::move(draw)) {}

    std::optional<int> ScreenOrder() const override { return 0; }
    void DrawOnScreen(DrawList& list) override { m_draw(list); }

private:
    std::function<void(DrawList&)> m_draw;
};

class Drawing : public EngineTest {
protected:
    // The screen size outlives the fixture, so it is put back for the tests that follow.
    ~Drawing() override { platform::SetScreenSize(platform::kDefaultScreenSize); }
    Drawing() {
        platform::SetScreenSize(kScreen);
        camera.Object().SetLocalPosition({0, 0, -5});
        camera.backgroundColor = kBlack;
    }

    static MeshRenderer& AddBall(Vec3 position, Color color) {
        // Balls made here share one mesh, which the test on draw calls relies on. A test that
        // needs another shape replaces the mesh of its own ball.
        auto& ball = AddModel(Scenes::Current(), "Ball", SharedMesh("ball", [] { return Sphere(0.5f); }));
        ball.Object().SetLocalPosition(position);
        ball.tint = color;
        // Without lighting a pixel shows the tint itself and can be compared with a plain colour.
        ball.lit = false;
        return ball;
    }

    Pixel PixelAt(Vec2 screen) {
        // Screen y counts from the bottom and texture rows from the top: on this screen of 120
        // rows, y = 0 is row 119.
        return renderer.Capture().At(static_cast<int>(screen.x), kScreen.y - 1 - static_cast<int>(screen.y));
    }
    Pixel PixelOver(Vec3 world) { return PixelAt(camera.WorldToScreenPoint(world)); }

    // Declared before the renderer, so it exists first and goes last. The engine is torn down in
    // the base class, after both are gone.
    platform::Window window{platform::WindowMode::Offscreen, kScreen};
    Renderer renderer;
    Camera& camera = NewObject().Add<Camera>();
};

TEST_F(Drawing, AThingIsDrawnWhereTheCameraSaysAndItsRayHitsIt) {
    const Vec3 place{1.5f, 1, 0};
    AddBall(place, kRed);
    camera.Object().SetLocalPosition({0, -3, -5});
    camera.Object().SetLocalEuler({-30, 0, 0});
    camera.orthographicSize = 3;
    for (bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        camera.lensShift = Vec2{0};
        // Measured without a shift as the base for both rounds below. A shift is a share of half
        // the screen, so -0.5 across moves the point by 40 pixels and -0.6 down by 36.
        const Vec3 unshifted = camera.WorldToScreenPoint(place);
        EXPECT_GT(unshifted.x, kScreen.x / 2);
        EXPECT_GT(unshifted.y, kScreen.y / 2);
        for (const Vec2 shift : {Vec2{0}, Vec2{-0.5f, -0.6f}}) {
            camera.lensShift = shift;
            const Vec3 point = camera.WorldToScreenPoint(place);
            EXPECT_NEAR(point.x, unshifted.x + shift.x * kScreen.x / 2, 0.01f);
            EXPECT_NEAR(point.y, unshifted.y + shift.y * kScreen.y / 2, 0.01f);
            EXPECT_THAT(PixelAt(point), Shows(kRed));
            const Ray ray = camera.ScreenPointToRay(point);
            // With a direction of length 1, the cross product's length is the distance from the
            // place to the ray.
            EXPECT_LT(glm::length(glm::cross(place - ray.origin, ray.direction)), 1e-3f);
        }
    }
}

TEST_F(Drawing, CopiesShareACallAndHiddenOnesAreNotDrawn) {
    for (int i = 0; i < 100; ++i) AddBall({0, 0, i}, kGreen);
    // Three red balls in front of the green ones, kept out in three ways: inactive, destroyed, and
    // on a layer outside the camera's mask. If one were drawn, the pixel would be red and the
    // counts too high.
    AddBall({0, 0, -1}, kRed).Object().SetActive(false);
    AddBall({0, 0, -2}, kRed).Object().DestroyNow();
    AddBall({0, 0, -3}, kRed).Object().SetLayer(5);
    // Bit 0 alone, so layer 5 is not seen.
    camera.cullingMask = 1;

    EXPECT_THAT(PixelOver({0, 0, 0}), Shows(kGreen));
    EXPECT_EQ(renderer.stats().drawCalls, 1);
    EXPECT_EQ(renderer.stats().triangles, 100 * Sphere(0.5f).mesh().TriangleCount());
}

TEST_F(Drawing, EdgesAreSmoothed) {
    AddBall({0, 0, -3}, kRed);
    const Texture frame = renderer.Capture();
    // Neither the black background nor the full red of the ball falls in this range, only pixels
    // that mix the two along the edge.
    EXPECT_GT(std::count_if(frame.pixels.begin(), frame.pixels.end(), [](Pixel p) { return p.r > 30 && p.r < 225; }),
              40);
}

TEST_F(Drawing, AnOutlineRunsAroundWhatIsSeenOfItsMesh) {
    camera.backgroundColor = kWhite;
    const auto inkedPixels = [&] {
        const Texture frame = renderer.Capture();
        EXPECT_THAT(frame.pixels, testing::Each(testing::Field(&Pixel::a, 255)));
        // Green and white both have a full green channel, so only the outline's pixels fall below
        // 200.
        return std::count_if(frame.pixels.begin(), frame.pixels.end(), [](Pixel pixel) { return pixel.g < 200; });
    };
    MeshRenderer& ball = AddBall({0, 0, -3}, kGreen);
    EXPECT_EQ(inkedPixels(), 0);

    ball.outlined = true;
    EXPECT_GT(inkedPixels(), 120);
    EXPECT_THAT(PixelOver({0, 0, -3}), Shows(kGreen));

    // Nearer to the camera, it covers the first ball together with its outline. The ink has to
    // stay hidden behind a blended mesh too.
    AddBall({0, 0, -4}, kWhite).blend = Blend::Transparent;
    EXPECT_EQ(inkedPixels(), 0);
}

TEST_F(Drawing, BlendedThingsGoFromBackToFrontAndBehindSolidOnes) {
    AddBall({0, 0, -1}, kRed.WithAlpha(0.5f));
    auto& sprite = NewObject().Add<SpriteRenderer>();
    sprite.color = kBlue;
    // Half red over blue gives half of each. The ball was created first but lies in front, so the
    // order of creation would give another colour.
    EXPECT_THAT(PixelOver({0, 0, 0}), Shows(Color{0.5f, 0, 0.5f}));

    // Added last and nearest, a solid ball has to hide both blended things.
    AddBall({0, 0, -3}, kGreen);
    EXPECT_THAT(PixelOver({0, 0, 0}), Shows(kGreen));
}

TEST_F(Drawing, AFadingSolidShowsOnlyItsFrontWhereATransparentMeshShowsEveryLayer) {
    // One mesh of two balls, the second behind the first as the camera sees them, at half strength over black.
    MeshRenderer& pair = AddBall({0, 0, -1}, kRed.WithAlpha(0.5f));
    pair.mesh = std::make_shared<Mesh>(Sphere(0.5f) + Sphere(0.5f).At(0, 0, 0.6f));
    EXPECT_THAT(PixelOver({0, 0, -1}), Shows(Color{0.5f, 0, 0}));
    // Now both balls count: the far one gives 0.5 over black, and the near one makes it 0.5 + 0.5
    // * 0.5 = 0.75.
    pair.blend = Blend::Transparent;
    EXPECT_THAT(PixelOver({0, 0, -1}), Shows(Color{0.75f, 0, 0}));
}

TEST_F(Drawing, MirroredAndBlendedMeshesAreLitLikePlainOnes) {
    NewObject().Add<Light>().Object().SetLocalEuler({20, 50, 0});
    MeshRenderer& ball = AddBall({0, 0, -3}, Rgb(0x80c040));
    ball.mesh = std::make_shared<Mesh>(Sphere(0.5f, 16, 10).Shiny());
    ball.lit = true;
    const Vec2 litSide{70, 62};
    const Pixel plain = PixelAt(litSide);
    // This first reading is the reference for the mirrored and the blended ball, so no shade has
    // to be worked out by hand.
    const Color expected{plain.r / 255.f, plain.g / 255.f, plain.b / 255.f};
    // Makes sure that the light has a bright and a dark side here; on an evenly lit ball the
    // comparisons below would prove little.
    EXPECT_GT(plain.g, PixelAt({100, 58}).g + 30);

    // A negative scale on one axis reverses the winding of the triangles, so culling and normals
    // have to allow for it.
    ball.Object().SetLocalScale({-1, 1, 1});
    EXPECT_THAT(PixelAt(litSide), Shows(expected));
    ball.blend = Blend::Transparent;
    EXPECT_THAT(PixelAt(litSide), Shows(expected));
}

TEST_F(Drawing, SpritesAreUprightAndSurviveTheAtlasStartingOver) {
    auto& picture = NewObject().Add<SpriteRenderer>();
    picture.size = {4, 4};
    // Each round brings another large picture, until the atlas has to start over. The top changes
    // colour every time, so a picture left from the round before would be noticed.
    for (int round = 0; round < 12; ++round) {
        const Color top = round % 2 == 0 ? kRed : kGreen;
        Texture texture(1030, 1030, ToPixel(kBlue));
        // Rows are stored from the top, so the first half of the pixels is the upper half of the
        // picture.
        std::fill_n(texture.pixels.begin(), texture.pixels.size() / 2, ToPixel(top));
        picture.sprite = Sprite::Create("picture", std::move(texture));
        EXPECT_THAT(PixelOver({0, 1, 0}), Shows(top));
        EXPECT_THAT(PixelOver({0, -1, 0}), Shows(kBlue));
    }
}

TEST_F(Drawing, AStageLiesBetweenInterfaceLayersAndIsClipped) {
    auto& stage = NewObject().Add<ModelStage>();
    AddModel(stage.Object(), "Ball", std::make_shared<Mesh>(Sphere(0.5f).Painted(kGreen).Glowing()));
    EXPECT_THAT(PixelOver({0, 0, 0}), Shows(kBlack)) << "cameras don't see it";

    NewObject().Add<Overlay>([&](DrawList& list) {
        // Covers the whole screen, beneath the stage. The red square added last has to come out
        // above the stage.
        list.AddQuad({}, QuadAround({80, 60, 0}, {80, 0, 0}, {0, 60, 0}), kBlue);
        list.PushClip({{0, 0}, {90, 120}});
        list.AddStage(stage, {{40, 20}, {120, 100}});
        list.PopClip();
        list.AddQuad({}, QuadAround({80, 80, 0}, {5, 0, 0}, {0, 5, 0}), kRed);
    });
    EXPECT_THAT(PixelAt({80, 60}), Shows(kGreen));
    // Within the stage's rectangle but past the clip's edge at x = 90, so the blue beneath shows.
    EXPECT_THAT(PixelAt({100, 60}), Shows(kBlue));
    EXPECT_THAT(PixelAt({80, 80}), Shows(kRed));
}

using WithoutGl = EngineTest;

TEST_F(WithoutGl, ABurstEndsAndPlaysAgainWhenShown) {
    const auto& camera = NewObject().Add<Camera>();
    auto& emitter = NewObject().Add<ParticleEmitter>();
    // Each particle is a quad of four vertices.
    const auto particles = [&] { return QueueScene(camera).SortedBlended().vertices().size() / 4; };
    Step(3);
    EXPECT_EQ(particles(), emitter.style.count);
    // With the three frames before, 1.1 seconds have passed and the burst is over.
    Step(30);
    EXPECT_EQ(particles(), 0);
    emitter.Object().SetActive(false);
    // The full count has to be back at once, as no step follows.
    emitter.Object().SetActive(true);
    EXPECT_EQ(particles(), emitter.style.count);
}

TEST_F(WithoutGl, APortraitIsPaintedOnDemandWithAnOutline) {
    const SpritePtr portrait =
        ModelSprite("ball", [] { return Sphere(3, 24, 16).Painted(kGreen).Glowing().At(9, 9, 9); },
                    {.size = 64, .outline = kRed, .outlineWidth = 0.1f});
    // Creating the sprite paints nothing yet; the first call to texture() does.
    EXPECT_THAT(LoadedTextures(), testing::IsEmpty());

    EXPECT_THAT(portrait->texture().At(32, 32), Shows(kGreen));
    EXPECT_THAT(portrait->texture().At(4, 32), Shows(kRed));
    EXPECT_EQ(portrait->texture().At(0, 0).a, 0);
    // Four bytes for each of 64 x 64 pixels, and one texture although it was asked for three
    // times.
    EXPECT_THAT(LoadedTextures(), testing::ElementsAre(testing::Field(&LoadedTexture::bytes, 64 * 64 * 4)));
}

TEST_F(WithoutGl, DrawingsPreparedTogetherPaintAsOneAloneWouldAndReportTheirFaultsWhenPainted) {
    // Radius and colour both depend on i, so drawings that were swapped would be noticed: 2 gives
    // a radius of 3 and the fill 2000ff.
    const auto drawing = [](int i) {
        return SpriteFromSvg(
            "disc",
            fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><circle cx="4" cy="4" )"
                        R"(r="{}" fill="#{:06x}"/></svg>)",
                        1 + i % 3, 0x100000 * i + 0xff),
            {48, 48});
    };
    const auto letters = U"Roruze";
    const auto made = [&] {
        std::vector<SpritePtr> sprites;
        for (int i = 0; i < 12; ++i) sprites.push_back(drawing(i));
        for (const char32_t letter : std::u32string_view(letters))
            sprites.push_back(Shared<Font>().GlyphOf(letter).field);
        return sprites;
    };
    std::vector<Texture> alone;
    for (const SpritePtr& sprite : made()) alone.push_back(sprite->texture());
    TearDown();

    std::vector<SpritePtr> together = made();
    // Empty, as the image library leaks what it parsed of a drawing that has no size.
    together.push_back(SpriteFromSvg("broken", "", {8, 8}));
    std::vector<const Sprite*> all;
    for (const SpritePtr& sprite : together) all.push_back(sprite.get());
    // The first sprite is listed twice, so the preparation has to cope with duplicates.
    all.push_back(all.front());
    Sprite::PrepareTogether(all);
    // The broken drawing comes after the last index compared, as it has no counterpart in the
    // first batch.
    for (std::size_t i = 0; i < alone.size(); ++i) EXPECT_EQ(together[i]->texture().pixels, alone[i].pixels) << i;

    std::string log;
    // Hooked in only after the preparation, so the log holds just what is reported while painting.
    const platform::LogHook hook{[&](const platform::LogEntry& entry) { log += entry.message; }};
    // Even a drawing that cannot be read yields a texture of the width asked for.
    EXPECT_EQ(together.back()->texture().width, 8);
    EXPECT_THAT(log, testing::HasSubstr("broken"));
}

}  // namespace
