/*
 * Builds two developer scenes, one of moving toys steered by sliders and one of a cube grid on a
 * turntable, together with the cube and coin templates they instantiate. Templates and scenes are
 * stored as builder functions under string keys, and a template is looked up by its key while a
 * scene is being built or a button is tapped, so RegisterMotionScenes has to run before either.
 * The builders join components by hand: a component is added, its references and speeds are set,
 * and the widgets that call it are made last.
 */
#include "board/TileMap.h"
#include "board/effects/Motions.h"
#include "board/tiles/MovingGround.h"
#include "board/tiles/TerrainCube.h"
#include "content/art/PropModels.h"
#include "content/art/TerrainArt.h"
#include "content/art/TowerModels.h"
#include "content/developer/DeveloperKit.h"
#include "content/developer/DeveloperScenes.h"
#include "core/pools/GameObjectPoolManager.h"
#include "core/pools/SimplePoolObject.h"
#include "frontend/devtools/GameSceneTest.h"
#include "frontend/devtools/TimeSlider.h"
#include "level/view/ARPlacement.h"
#include "platform/Random.h"

namespace {

constexpr std::string_view kCubePath = "Developer/TerrainCube";
constexpr std::string_view kGridCubePath = "Developer/GridCube";
constexpr std::string_view kPooledCoinPath = "Developer/PooledCoin";
constexpr int kTreadmillLength = 9;
constexpr float kToyScale = 2.2f;

/// A tile with no neighbours.
void BuildLoneCube(SceneObject& root) {
    auto& cube = root.Add<TerrainCube>();
    BuildTerrainCube(cube, Zi2Tileset::eWorld1);
    // Only the offset (0, 0) counts as ground, so the cube finds itself but no neighbour on any
    // side.
    cube.Autotile([](int dx, int dy) { return dx == 0 && dy == 0; });
    cube.EnableGroundFace(true, false, false);
}

void BuildPooledCoin(SceneObject& root) {
    constexpr Vec2 kSize{0.2f};
    AddPicture(root, "coin", kSize);
    // The pool component is added in the capture itself, so it exists before the button does and
    // the tap can hand this very coin back to its pool.
    MakeWorldButton(root, kSize, {.tap = [&coin = root.Add<SimplePoolObject>()] { coin.EverybodyBackInThePool(); }});
}

void AddTreadmill(SceneObject& root) {
    SceneObject& belt = AddTilted(root, "Treadmill", {0, -0.05f, 0}, 1.1f);
    auto& treadmill = belt.Add<Treadmill>();
    treadmill.speed = 0.3f;
    // With 9 cubes the middle is 4, so i - middle runs from -4 to 4 and the belt is centred on its
    // parent.
    const int middle = kTreadmillLength / 2;
    for (int i = 0; i < kTreadmillLength; ++i) {
        SceneObject& cube = LoadTemplate(kCubePath)->Instantiate(belt);
        cube.SetLocalPosition({static_cast<float>(i - middle) * kGameTileWH, 0, 0});
        treadmill.terrainCubes.emplace_back(cube);
    }
}

/// Returns the one that is turned by hand.
Zi2RotateMe& AddMovingToys(SceneObject& root) {
    // The toy is a child of the tilted stand, so a component that turns the toy works on the toy's
    // own rotation and leaves the tilt alone.
    const auto addStand = [&root](float x) -> SceneObject& {
        return AddTilted(root, "Stand", {x, 0.35f, 0}, kToyScale).AddChild("Toy");
    };

    SceneObject& spinning = addStand(-0.9f);
    spinning.Add<Spinner>().spinSpeedZ = 90;
    BuildTowerModel(spinning, TowerType::Crossbow, 2);

    SceneObject& bobbing = addStand(-0.3f);
    auto& bobber = bobbing.Add<Bobber>();
    bobber.bobSpeed = 2;
    bobber.bobRange = 0.06f;
    // The model hangs under a second object, so the bobber and the elevation platform each have an
    // object of their own and the model follows both.
    SceneObject& platform = bobbing.AddChild("Platform");
    platform.Add<ElevationPlatform>().m_elevatorScalar = 0.1f;
    BuildPropModel(platform, DoodadType::ePresent_Coins);

    SceneObject& turned = addStand(0.3f);
    BuildTowerModel(turned, TowerType::Blaster, 3);
    // As a child of the tower the flag would turn with it, which gives RemoveWorldRotation
    // something to undo when the Turn slider moves.
    SceneObject& upright = AddPicture(turned, "flag", Vec2{0.1f}, {0, 0, -0.34f});
    upright.Add<RemoveWorldRotation>();

    SceneObject& flipBook = root.AddChild("FlipBook");
    flipBook.SetLocalPosition({0.9f, 0.55f, 0});
    auto& animator = flipBook.Add<HackyFlipbboardAnimator>();
    animator.m_frameDelay = 0.4f;
    // All four pictures share one place, and the order of this list is the order of the frames.
    for (const char* gem : {"jade", "amber", "azure", "ruby"})
        animator.m_frames.emplace_back(AddPicture(flipBook, gem, Vec2{0.35f}));
    return turned.Add<Zi2RotateMe>();
}

void BuildTimeSlider(SceneObject& root) {
    AddFlatView(root, 1.15f, 2.7f);
    AddTreadmill(root);
    auto& turnable = AddMovingToys(root);

    SceneObject& panel = BareWoodPanel(SafeCanvas(root), "");
    FrameOf(panel).At(Anchor::Bottom);
    auto& slider = root.Add<TimeSlider>();
    // Read from the shared clock, not assumed to be 1, so that the label and the slider open on
    // the pace that is really in force.
    const float pace = Shared<FrameClock>().timeScale;
    const auto paceRow = FormRow(panel, "Time");
    // Set before the Pace slider is made, because that slider's callback calls SetTimeScale on
    // this component.
    slider.timeScaleText = Label(paceRow, fmt::format("{:.2f}", pace)).Named("TimeScale");
    SliderBar(
        paceRow, "Pace", {.max = 2, .value = pace}, [&slider](float value) { slider.SetTimeScale(value); },
        kCompactSize);
    SliderBar(
        FormRow(panel, "Turn"), "Turn", {.max = 360}, [&turnable](float angle) { turnable.SetRotationAngle(angle); },
        kCompactSize);

    const auto echo = Row(panel);
    auto& pulse = root.Add<PulsateAlpha>();
    pulse.m_imageToPulsate = Icon(echo, "timer", 48);
    pulse.m_pulseSpeed = 4;
    auto& listener = root.Add<TestEventListener>();
    listener.m_timeSlider = slider;
    listener.m_testText = Label(echo, "Move the slider", TextStyle::Caption).Named("Echo");

    // The capture is evaluated once, so every tap draws from the same pool manager. Adding the
    // manager inside the body would give each coin a new, empty pool.
    const auto takeCoin = [&pools = root.AddChild("Pools").Add<GameObjectPoolManager>()] {
        pools.PoolGet(*LoadTemplate(kPooledCoinPath)).SetPosition({platform::RandomFloat(-1, 1), 1.02f, -1});
    };
    TextButton(echo, {"Coin", Special, takeCoin}, kCompactSize);
}

void BuildCubeGrid(SceneObject& root) {
    // A row of kSide cubes has kSide - 1 gaps, and half of them lie on each side of the centre: a
    // side of 5 would give 2.
    constexpr float kHalfSide = (GameSceneTest::kSide - 1) / 2.f;
    AddFlatView(root, 5, 12);
    SceneObject& turntable = AddTilted(root, "Stand", {0, 0.8f, 0}, 1).AddChild("Turntable");
    turntable.Add<Spinner>().spinSpeedZ = 6;

    auto& grid = root.Add<GameSceneTest>();
    grid.terrainCube = LoadTemplate(kGridCubePath);
    grid.levelAnchor = turntable.AddChild("LevelAnchor");
    // Shifts the grid's corner away from the turntable's origin, so that the grid spins about its
    // middle and not about its first cube.
    grid.levelAnchor->SetLocalPosition({-kHalfSide, -kHalfSide, 0});
}

}  // namespace

void RegisterMotionScenes() {
    RegisterTemplate(kCubePath, BuildLoneCube);
    RegisterTemplate(kGridCubePath, [](SceneObject& root) {
        BuildLoneCube(root);
        // Dividing by the tile size makes a cube that is one tile wide come out 0.65 wide,
        // whatever kGameTileWH is.
        root.SetLocalScale(0.65f / kGameTileWH);
    });
    RegisterTemplate(kPooledCoinPath, BuildPooledCoin);
    RegisterDeveloperScene("TimeSlider", BuildTimeSlider);
    RegisterDeveloperScene("CubeGrid", BuildCubeGrid);
}
