/*
 * Builds the AR mode into the game scene: a room with its own camera, a separate set of lights,
 * and the interface for turning, scaling and confirming the board's place. The room comes first,
 * since the lights and the placement parts refer to its session. The session and the placer start
 * disabled, and the room, the lights and the interface start hidden. The finished parts are handed
 * to the game's managers through fields.
 */
#include "content/game/ARScene.h"

#include "content/art/RoomArt.h"
#include "content/art/Scenery.h"
#include "content/kit/Kit.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "level/Zi2GameManager.h"
#include "level/view/ARPlacement.h"
#include "level/view/ARSession.h"
#include "level/view/RoruzeARAmbient.h"

namespace {

constexpr Color kRoomBackground = Rgb(0xd9d2c5);
constexpr float kIslandDepth = 0.3f;  // from the board's top down to the table

constexpr SliderRange kRotationRange{-180, 180, 0};  // degrees
constexpr SliderRange kZoomRange{0.6f, 2, 1};        // the room's scale
constexpr float kSliderWidth = 420;
constexpr float kReticleSize = 150;

ARSession& AddRoom(const GameScene& scene) {
    SceneObject& origin = scene.root.AddChild("AR Session Origin");
    origin.SetLocalEuler({-90, 0, 0});  // the room's ceiling is the board's sky, also before a surface is found
    auto& session = origin.Add<ARSession>();
    session.SetEnabled(false);
    session.m_buildPlaneMarker = BuildPlaneMarker;

    SceneObject& room = origin.AddChild("AR Room");
    room.SetActive(false);
    BuildRoom(room.AddChild("Furniture"));
    session.m_trackables = room.AddChild("Trackables");
    session.m_camera = room.AddChild("AR Camera").Add<Camera>();
    session.m_camera->background = Camera::Background::Color;
    session.m_camera->backgroundColor = kRoomBackground;

    scene.game.gcm.m_arSession = session;
    // The field gets the whole room and not only the camera, so the furniture and the trackables
    // are switched along with it.
    scene.game.gcm.m_arCameras = room;
    scene.game.board.view.m_arTerrainCamera = session.m_camera;
    return session;
}

// This group has an Environment and a Light of its own, apart from the lights that
// BuildGameScenery makes, and is turned like that sun.
void AddRoomLight(const GameScene& scene, ARSession& session) {
    SceneObject& lights = scene.root.AddChild("AR Lights");
    lights.SetActive(false);
    lights.SetLocalRotation(SunRotation());
    lights.Add<Environment>();
    lights.Add<Light>();
    lights.Add<RoruzeARAmbient>().m_arCameraManager = session;
    scene.game.gcm.m_arLights = lights;
}

void AddScanningHints(SceneObject& ui, GameCommonManager& gcm) {
    // In portrait the hint drops by one more button and gap, which clears the buttons in the upper
    // corners.
    const auto hint = Plate(ui).At(Anchor::Top, {0, -kGap}).InPortrait(Anchor::Top, {0, -2 * kGap - kButtonSize});
    Paragraph(hint, "Drag to look around, and aim at the table.", TextStyle::Outlined, 520);
    gcm.m_arLearningText = hint;

    const auto searching = Icon(ui, "target", kReticleSize).Named("Scanning");
    Pulse(searching, 0.15f);
    gcm.m_scanningEffect_NoSurface = searching;

    // Takes the very place of the hint above, so the two are readable only one at a time.
    const auto found = Plate(ui).At(Anchor::Top, {0, -kGap}).InPortrait(Anchor::Top, {0, -2 * kGap - kButtonSize});
    Label(found, "Place your island!", TextStyle::Outlined);
    gcm.m_scanningEffect_Surface = found;
}

Piece<Slider> AddSlider(SceneObject& parent, std::string_view caption, SliderRange range,
                        std::function<void(float)> onChanged) {
    const auto row = Row(parent);
    Label(row, caption, TextStyle::Outlined).Size(150, 0);
    // The caption doubles as the slider's name.
    return SliderBar(row, caption, range, std::move(onChanged)).Size(kSliderWidth, 0);
}

void AddAdjustmentUI(const GameScene& scene, Zi2PlaceOnPlane& placer, Zi2ScaleMe& scaler) {
    ARMode& ar = scene.game.ar;
    GameCommonManager& gcm = scene.game.gcm;
    SceneObject& ui = Layer(scene.safeZone, "AR Adjustments").Hidden();
    gcm.m_arAdjustmentUI = ui;
    AddScanningHints(ui, gcm);

    const auto sliders = RowOrColumn(Plate(ui).At(Anchor::Bottom, {0, kGap}), 0);
    // The handlers live longer than this function. They may capture by reference only because ar,
    // placer and scaler are themselves references to things that stay in the scene. A local value
    // captured this way would dangle.
    ar.m_arRotationSlider =
        AddSlider(sliders, "Turn", kRotationRange, [&](float degrees) { placer.SetArRotation(degrees); });
    // The slider scales the room and not the board. A larger room makes the island look smaller in
    // it, hence the caption.
    ar.m_arZoomSlider = AddSlider(sliders, "Shrink", kZoomRange, [&](float scale) { scaler.SetScale(scale); });

    IconButton(ui, "Leave AR", "close", Danger, [&] { ar.EnableAR(false); }).At(Anchor::TopLeft, {kGap, -kGap});
    IconButton(ui, "Reset AR", "restart", Secondary, [&] {
        ar.ResetARSettings();
    }).At(Anchor::TopRight, {-kGap, -kGap});
    // In portrait the button is lifted by three button sizes, to stay above the sliders at the
    // bottom.
    gcm.m_arOkButton = TextButton(ui, {"OK", Primary, [&] { ar.FinalizeARAdjustments(); }, "tick", "Confirm AR"})
                           .At(Anchor::Right, {-kGap, 0})
                           .InPortrait(Anchor::Bottom, {0, 3 * kButtonSize});

    // Added after the sliders, because it needs the zoom slider that was stored just above.
    auto& placement = ui.Add<ARPlacementUI>();
    placement.m_placeOnPlane = placer;
    placement.m_scaleSlider = ar.m_arZoomSlider;
    placement.m_scaleMe = scaler;
}

}  // namespace

void BuildARScene(const GameScene& scene) {
    ARSession& session = AddRoom(scene);
    AddRoomLight(scene, session);

    auto& placer = session.Object().Add<Zi2PlaceOnPlane>();
    placer.SetEnabled(false);
    // The anchor hangs on the scene's root and not on the session's object, so turning or scaling
    // the room leaves it where it is.
    placer.m_worldAnchor = scene.root.AddChild("AR World Anchor");
    // The room's quarter turn makes its up direction the board's negative z. A positive z
    // therefore goes down, from the board's top to the table.
    placer.m_worldAnchor->SetLocalPosition({0, 0, kIslandDepth});
    scene.game.gcm.m_arWorldAnchor = placer.m_worldAnchor;
    // The scaler shares the session's object with the placer, so both work on the origin that
    // holds the room.
    AddAdjustmentUI(scene, placer, session.Object().Add<Zi2ScaleMe>());
}
