/*
 * Fills the backdrop behind the board and the menus: clouds, far islands, stars, weather or an
 * open sea. Most of it goes through `Drift`, which draws many copies of one mesh and works out
 * their places from the time and the camera's yaw at each submit. The helpers add a `Drift` with
 * its mesh and speed, and then give it copies. Depth follows nearness, from 9 at the back to -9 in
 * front, and haze blends distant things into the sky. In the menus the drifts are also tied to a
 * camera and an environment, after all of them have been made.
 */
#include "content/art/Scenery.h"

#include "content/art/worlds/Landforms.h"
#include "content/art/worlds/WorldKit.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/RenderQueue.h"
#include "platform/Screen.h"

using namespace worldkit;

namespace {

// Points from the scene to the sun; its negative z is the sky's side.
constexpr Vec3 kTowardsSun{-0.42f, -0.48f, -0.77f};

constexpr Color kDeepSea = Rgb(0x0f8fb8);
constexpr float kWrapMargin = 0.4f;        // beyond the screen's edge, where a drifting thing turns round
constexpr float kShiftPerDegree = 0.012f;  // of the camera's yaw, for a thing at nearness 1

/// Half the screen, in the backdrop's units.
Vec2 HalfScreen() {
    const Vec2 size = platform::ScreenSize();
    // Dividing by the longer side makes that one reach from -1 to 1. A screen of 1920 by 1080
    // gives (1, 0.5625).
    return size / std::max(size.x, size.y);
}

// `height` runs from -1 at the bottom to 1 at the top, with the middle colour at 0; 0.5 is halfway
// from middle to top.
Color SkyAt(const Sky& sky, float height) {
    return height > 0 ? Lerp(sky.middle, sky.top, height) : Lerp(sky.middle, sky.bottom, -height);
}

/// Draws copies of a mesh that cross the backdrop for ever. They keep their places in the screen, whatever its shape.
class Drift final : public Drawable {
public:
    // What differs between the copies of one mesh. The place is relative to the screen and is
    // multiplied by its half size when drawn, but the scale is in backdrop units. The alpha of
    // `haze` is its strength.
    struct Copy {
        Vec2 place;      // -1 to 1 across the screen
        float nearness;  // 0 to 1; nearer is faster
        Vec2 scale;
        Color haze = kClear;
    };

    MeshPtr mesh;
    std::vector<Copy> copies;
    float speed = 0;  // at nearness 1, backdrop units a second
    float swell = 0;  // the part of its size by which a copy breathes
    // Without a camera the yaw stays 0 and time alone moves the copies.
    Handle<SceneObject> turningCamera;
    /// When set, the haze takes its colour from this sky, which may be changing.
    Handle<Environment> environment;

    void Submit(RenderQueue& queue) override {
        const Vec2 half = HalfScreen();
        // The width of the loop, margins included. A copy that reaches further than the margin
        // from its centre would vanish or appear in view.
        const double span = 2 * (half.x + kWrapMargin);
        // Kept in double, since the time grows without end and a float would make slow things
        // jerk.
        const double travel = EngineTime() * speed - Yaw() * kShiftPerDegree;
        for (const Copy& copy : copies) {
            // The remainder lies within half a span of 0, so what leaves on one side comes in at
            // the other. With `half.x` at 1 the span is 2.8, and 1.5 becomes -1.3.
            const double x = std::remainder(copy.place.x * half.x + travel * copy.nearness, span);
            // The place shifts the phase, so that copies don't swell in step.
            const float breath = 1 + swell * static_cast<float>(std::sin(EngineTime() + 40 * copy.place.x));
            const Vec2 scale = copy.scale * breath;
            // The columns of a scale and a move. Larger nearness gives smaller z, which puts fast
            // copies in front of slow ones.
            Mat4 transform(Vec4(scale.x, 0, 0, 0), Vec4(0, scale.y, 0, 0), Vec4(0, 0, scale.y, 0),
                           Vec4(x, copy.place.y * half.y, 9 - 18 * copy.nearness, 1));
            queue.AddOpaque(mesh, {.transform = transform, .flash = HazeOf(copy)}, Object().Layer());
        }
    }

private:
    Color HazeOf(const Copy& copy) const {
        // With an environment the colour is looked up at each submit and follows a changing sky,
        // but the strength stays the copy's own.
        return environment ? SkyAt(environment->sky.value(), copy.place.y).WithAlpha(copy.haze.a) : copy.haze;
    }

    /// Counts whole turns, so that the sky doesn't jump at 360 degrees.
    float Yaw() {
        // Adds the shortest turn since the last call: from 350 to 10 degrees the yaw goes on to
        // 370. The camera must turn by less than half a circle between two submits for this to
        // hold.
        if (turningCamera) m_yaw += DeltaAngle(m_yaw, turningCamera->LocalEuler().y);
        return m_yaw;
    }

    float m_yaw = 0;
};

// Each call adds a further `Drift` to the same object, one for each mesh. It has no copies yet and
// draws nothing until the caller adds some.
Drift& AddDrift(SceneObject& root, MeshPtr mesh, float speed) {
    auto& drift = root.Add<Drift>();
    drift.backdrop = true;
    drift.mesh = std::move(mesh);
    drift.speed = speed;
    return drift;
}

/// About two units wide, with a flat base.
Shape Cloud(const SkyArt& sky, int variant) {
    // Two clouds, so `variant` must be 0 or 1.
    const std::array<std::vector<Vec3>, 2> puffs{{
        {{-0.72f, 0.18f, 0.22f},
         {-0.36f, 0.3f, 0.34f},
         {0.12f, 0.4f, 0.45f},
         {0.56f, 0.24f, 0.3f},
         {0.86f, 0.13f, 0.16f}},
        {{-0.85f, 0.13f, 0.16f},
         {-0.52f, 0.26f, 0.3f},
         {-0.1f, 0.3f, 0.38f},
         {0.32f, 0.2f, 0.25f},
         {0.62f, 0.22f, 0.26f}},
    }};
    const Color shade = Lerp(sky.cloud, sky.gradient.middle, 0.42f);
    Shape cloud;
    for (Vec3 puff : puffs[variant]) {  // x, y and radius
        // Each puff is a shaded disc with a smaller, brighter one in front, moved up and to the
        // left, so that a rim of shade remains below and to the right.
        const Shape disc = Polygon(CircleOutline(puff.z, 20));
        cloud += disc.Painted(shade).At(puff.x, puff.y, 0) +
                 disc.Scaled(0.92f).Painted(sky.cloud).At(puff.x - 0.04f * puff.z, puff.y + 0.09f * puff.z, -0.1f);
    }
    // Fills the gaps between the puffs down to the base, once for each of the two layers.
    const auto fill = [](Color color, float bottom) {
        return Polygon({{-0.7f, bottom}, {0.65f, bottom}, {0.65f, 0.2f}, {-0.7f, 0.2f}}).Painted(color);
    };
    Mesh flattened = (cloud + fill(shade, 0) + fill(sky.cloud, 0.1f).At(0, 0, -0.1f)).Glowing();
    // Lifts whatever hangs below the base. The front layer, known by its negative z, stops at 0.12
    // and the shade at 0.02, which leaves a dark strip along the bottom.
    for (MeshVertex& vertex : flattened.vertices)
        vertex.position.y = std::max(vertex.position.y, vertex.position.z < 0 ? 0.12f : 0.02f);
    return Shape(std::move(flattened));
}

void AddCloudBanks(SceneObject& root, Zi2Tileset tileset) {
    struct Bank {
        Vec2 place;
        float nearness;
    };
    constexpr Bank kBanks[] = {{{-0.98f, 0.5f}, 0.55f},  {{0.72f, 0.68f}, 0.4f},  {{0.92f, -0.18f}, 0.6f},
                               {{-0.3f, 0.8f}, 0.25f},   {{-0.95f, -0.2f}, 0.3f}, {{-0.7f, -0.9f}, 0.95f},
                               {{0.55f, -0.98f}, 0.85f}, {{1.25f, 0.15f}, 0.2f},  {{-1.35f, -0.58f}, 0.5f},
                               {{0.1f, -0.66f}, 0.35f}};
    const SkyArt& sky = ArtOf(tileset).sky;
    for (int variant = 0; variant < 2; ++variant) {
        Drift& drift =
            AddDrift(root, WorldMesh(tileset, "cloud", variant, [&] { return Cloud(sky, variant); }), 0.016f);
        // Even entries of the table take the first cloud and odd ones the second.
        for (std::size_t i = variant; i < std::size(kBanks); i += 2) {
            const auto [place, nearness] = kBanks[i];
            // Nearer clouds are larger and clearer: nearness 0.6 gives scale 0.2 and haze 0.248,
            // while 0.2 gives 0.1 and 0.496.
            drift.copies.push_back({place, nearness, Vec2(0.05f + 0.25f * nearness),
                                    SkyAt(sky.gradient, place.y).WithAlpha(0.62f * (1 - nearness))});
        }
    }
}

void AddFarIslands(SceneObject& root, Zi2Tileset tileset) {
    const WorldArt& world = ArtOf(tileset);
    const MeshPtr mesh = WorldMesh(tileset, "far island", 0, [&] {
        // The tilt comes first, because the filter then drops the faces that point to +z, away
        // from the viewer, for good. The mesh can be seen from the front alone.
        return (FloatingIsland(world, 1.2f, 2.2f, 3) + world.large[0]().Scaled(0.8f))
            .Turned(-20, 0, 0)
            .Without([](Vec3, Vec3 normal) { return normal.z > 0; });
    });
    // At speed 0 the islands stand still until a camera turns.
    Drift& drift = AddDrift(root, mesh, 0);
    for (Vec3 island : {Vec3(-0.8f, 0.32f, 0.034f), {0.8f, -0.52f, 0.028f}}) {  // x, y and size
        drift.copies.push_back({island, 0.15f, Vec2(island.z), SkyAt(world.sky.gradient, island.y).WithAlpha(0.58f)});
    }
}

void AddNightSky(SceneObject& root, const SkyArt& sky) {
    Drift& stars = AddDrift(
        root, SharedMesh("night star", [] { return Polygon(StarOutline(1, 0.3f, 4)).Painted(kCream).Glowing(); }), 0);
    // The swelling makes the stars twinkle.
    stars.swell = 0.3f;
    for (int i = 0; i < 46; ++i)
        stars.copies.push_back(
            {{1.3f * Wobble(i), 0.35f + 0.65f * Wobble(i, 1)}, 0.02f, Vec2(0.008f + 0.004f * Wobble(i, 2))});

    const MeshPtr moon = SharedMesh("moon", [&] {
        const auto crater = [](float radius) {
            return Polygon(CircleOutline(radius, 12)).Painted(Rgb(0xf0dca8)).At(0, 0, -0.2f);
        };
        // A wide, faint disc behind the moon makes its halo, and the craters lie in front of it;
        // smaller z is nearer.
        return (Polygon(CircleOutline(1.3f, 32))
                    .Painted(Lerp(SkyAt(sky.gradient, 0.6f), kCream, 0.12f))
                    .At(0, 0, 0.2f) +
                Polygon(CircleOutline(1, 32)).Painted(Rgb(0xfff3c8)) + crater(0.24f).At(-0.35f, 0.3f, 0) +
                crater(0.16f).At(0.4f, -0.1f, 0) + crater(0.12f).At(-0.1f, -0.5f, 0))
            .Glowing();
    });
    // So small a nearness makes the moon move very little with the camera, as a far thing should.
    AddDrift(root, moon, 0).copies.push_back({{0.6f, 0.42f}, 0.06f, Vec2(0.08f)});
}

ParticleStyle StyleOf(Weather weather) {
    // The common ground for all weathers: particles that start at rest and are carried by a weak
    // pull alone. The cases below replace what differs.
    ParticleStyle style{.count = 26,
                        .loops = true,
                        .lifetime = {9, 9},
                        .sprite = GetStockSprite(StockSprite::Disc),
                        .angle = {90},
                        .startRadius = {0.3f, 1.1f},
                        .speed = {0},
                        .gravity = {0.004f, -0.012f, 0},
                        .size = {0.012f, 0.024f},
                        .growTime = 0.2f};
    // For leaves and petals, flat meshes take the place of the round sprite. They are two-sided
    // since they tumble and show their backs.
    const auto flutter = [&](const std::vector<Vec2>& outline, std::vector<Color> colors) {
        style.mesh = std::make_shared<Mesh>(Polygon(outline).TwoSided().Glowing(0.7f));
        style.spin = {40, 110};
        style.size = {0.016f, 0.028f};
        style.colors = std::move(colors);
    };
    if (weather == Weather::Leaves)
        flutter(RoundedRectOutline({1, 0.55f}, 0.26f, 1), {Rgb(0xe0592a), Rgb(0xf7a32e), Rgb(0xc23f24)});
    if (weather == Weather::Petals) flutter(HeartOutline(1, 10), {kWhite, Rgb(0xffd0e0), Rgb(0xf0508a)});
    // Snow keeps the disc, with more and smaller flakes.
    if (weather == Weather::Snow) {
        style.count = 90;
        style.size = {0.006f, 0.016f};
    }
    if (weather == Weather::Fireflies) {
        style.sprite = GetStockSprite(StockSprite::Glow);
        // The pull is upwards here, so fireflies rise where the others sink.
        style.gravity = {0.002f, 0.004f, 0};
        style.colors = {Rgb(0xe8ff8a)};
        style.size = {0.02f, 0.04f};
    }
    return style;
}

void AddSkyLife(SceneObject& root, Zi2Tileset tileset) {
    const SkyArt& sky = ArtOf(tileset).sky;
    AddCloudBanks(root, tileset);
    AddFarIslands(root, tileset);
    if (sky.isNight) AddNightSky(root, sky);
    if (sky.weather == Weather::None) return;
    SceneObject& weather = root.AddChild("Weather");
    // In front of the nearest drifting copies, which reach z = -9.
    weather.SetLocalPosition({0, 0.15f, -9.5f});
    auto& emitter = weather.Add<ParticleEmitter>();
    emitter.backdrop = true;
    emitter.style = StyleOf(sky.weather);
}

/// A patch of other water, about two units wide.
Shape Shoal() {
    std::vector<Vec2> outline = CircleOutline(1, 28);
    for (Vec2& point : outline) {
        // The angle is taken from the circle before the point moves. Whole multiples of it make
        // the bumps meet where the outline closes, and the radius stays between 0.78 and 1.22 of
        // the ellipse's.
        const float angle = std::atan2(point.y, point.x);
        point *= Vec2(1, 0.5f) * (1 + 0.14f * std::sin(3 * angle) + 0.08f * std::sin(5 * angle + 1));
    }
    return Polygon(outline).Glowing();
}

Shape Islet() {
    // The islets take their ground and large obstacle from this one world, whatever board they
    // surround.
    const WorldArt& world = ArtOf(Zi2Tileset::eWorld4);
    const Shape water = Spot(1.7f, Rgb(0x5fd8d8), 1, 14) + Spot(1.2f, kWhite, 2, 12).At(0, 0.02f, 0);
    const Shape land = Rock({2, 0.3f, 1.8f}, world.ground, 1, 1) + world.large[0]().Scaled(0.9f).At(0.2f, 0.2f, 0.3f) +
                       Rock({0.7f, 0.5f, 0.6f}, Rgb(0xc4b8a8), 2).At(1.2f, 0, -0.5f);
    // The water's spots glow and so keep their colours in any light, while the land is shaded. The
    // tilt shows the whole from above.
    return (water.Glowing() + land).Turned(-50, 0, 0);
}

Shape Wavelet() {
    const Shape crest =
        Polygon({{0, 0.3f}, {0.2f, 0.1f}, {0.5f, 0.02f}, {1, 0.16f}, {0.55f, -0.12f}, {0.2f, -0.06f}, {0, 0.08f}});
    // The outline covers x from 0 to 1, and mirroring adds the other half.
    return crest.Mirrored().Painted(Rgb(0xc8f7f5)).Glowing();
}

}  // namespace

WorldLook LookOf(Zi2Tileset tileset) {
    const SkyArt& sky = ArtOf(tileset).sky;
    // The last colour is the sun's divided by the road's light intensity: an intensity of 2 shades
    // it by 0.5.
    return {sky.gradient, sky.ambient, sky.sun, sky.sun, Shade(sky.sun, 1 / sky.roadLightIntensity)};
}

Quat SunRotation() {
    // The light travels away from the sun, hence the minus.
    return LookRotation(-kTowardsSun);
}

void BuildClouds(SceneObject& root, Zi2Tileset tileset) {
    // Worlds that stand in the sea get no clouds or weather.
    if (!ArtOf(tileset).cliff.standsInSea) AddSkyLife(root, tileset);
}

void BuildOcean(SceneObject& root) {
    auto& water = AddModel(root, "Water", SharedMesh("ocean", [] {
                               return (Disc(0.45f, 16).Painted(kSea) + FlatRing(0.45f, 1.5f, 16, kSea, kDeepSea))
                                   .Turned(-90, 0, 0)
                                   .At(0, 0, 9.5f)
                                   .Glowing();
                           }));
    water.backdrop = true;

    Drift& shoals = AddDrift(root, SharedMesh("shoal", Shoal), 0.03f);
    shoals.swell = 0.03f;
    for (int i = 0; i < 9; ++i) {
        // The x steps by 0.382 of the width and wraps within -1.4 to 1.4, while y climbs evenly
        // from -0.889 to 0.889. This scatters the shoals without chance, the same way each time.
        const Vec2 place(std::remainder(0.382f * i, 1.f) * 2.8f, (i + 0.5f) / 4.5f - 1);
        shoals.copies.push_back(
            {place, 0.05f + 0.01f * i, Vec2(0.2f + 0.07f * Wobble(i)), i % 2 == 0 ? Rgb(0x22bccd) : Rgb(0x13a6c3)});
    }
    // Speed 0 keeps the two islets at their corners while shoals and waves pass.
    AddDrift(root, SharedMesh("islet", Islet), 0).copies = {
        {{-0.8f, 0.5f}, 0.8f, Vec2(0.04f), kSea.WithAlpha(0.25f)},
        {{0.8f, -0.56f}, 0.8f, Vec2(0.048f), kSea.WithAlpha(0.25f)}};

    Drift& waves = AddDrift(root, SharedMesh("wavelet", Wavelet), 0.012f);
    waves.swell = 0.35f;
    for (int i = 0; i < 64; ++i) {
        const Vec2 place(std::remainder(0.618f * i, 1.f) * 3, (i + 0.5f) / 32 - 1);
        // Waves shrink towards the top, from about 0.032 at the bottom to 0.02, so that the sea
        // seems to recede.
        waves.copies.push_back({place, 0.5f + 0.2f * Wobble(i), Vec2(0.026f - 0.006f * place.y),
                                kSea.WithAlpha(0.42f + 0.25f * Wobble(i, 1))});
    }
}

SceneObject& BuildMenuSky(SceneObject& root, Zi2Tileset tileset) {
    auto& environment = root.AddChild("Environment").Add<Environment>();
    // `HazeOf` reads this sky through `value()`, so it must be set before the drifts are drawn.
    environment.sky = ArtOf(tileset).sky.gradient;
    SceneObject& camera = root.AddChild("SkyCamera");
    camera.Add<Camera>();
    SceneObject& clouds = root.AddChild("Clouds");
    AddSkyLife(clouds, tileset);
    // Must come after `AddSkyLife`, since it reaches just the drifts that exist by now. From here
    // on the caller turns the returned camera to shift the sky, and changes the environment's sky
    // to recolour the haze.
    for (Drift* drift : clouds.FindAll<Drift>()) {
        drift->turningCamera = camera;
        drift->environment = environment;
    }
    return camera;
}
