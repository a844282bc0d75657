/*
 * Builds five developer scenes around one real level: the older interface, the older tutorial,
 * toys that answer to tilt, a flat board and the AR tools. Each scene starts with BuildBareLevel,
 * which hands over the level, builds the normal game scene and takes the introduction away; the
 * scene's own builder then adds to that game or rewires it. The toys and the tower unlocks wait
 * for AtStart instead of being made during the build. Buttons reach their components through
 * references, so a component and the buttons that call it have to live in the same scene. The
 * build button and the targeting arrow are templates, registered under a path here and loaded by
 * that path when needed.
 */
#include "board/doodads/FancyBed.h"
#include "board/giants/Zi2GiantUFO.h"
#include "board/giants/Zi2GiantWhirlwind.h"
#include "board/indicators/TargetingArrow.h"
#include "board/indicators/TowerSlot.h"
#include "board/roads/Zi2RoruzePath.h"
#include "board/roads/Zi2RozedExit.h"
#include "board/roruze/Tornado.h"
#include "board/tiles/MeshCombiner.h"
#include "board/tiles/Zi2GameTile.h"
#include "content/art/GiantModels.h"
#include "content/art/Icons.h"
#include "content/art/ModelKit.h"
#include "content/board/CombatTemplates.h"
#include "content/board/GroundTemplates.h"
#include "content/developer/DeveloperKit.h"
#include "content/developer/DeveloperScenes.h"
#include "content/game/GameScene.h"
#include "core/GlobalData.h"
#include "core/data/Worlds.h"
#include "engine/physics/Collider.h"
#include "engine/shapes/Shapes.h"
#include "frontend/devtools/DebugInfoPanel.h"
#include "level/StartLevel.h"
#include "level/view/AccelObject.h"
#include "platform/InputFeed.h"
#include "ui/legacy/BuildMenu.h"
#include "ui/legacy/GoalQueueDisplay.h"
#include "ui/legacy/NewbieTutorial.h"
#include "ui/legacy/OlderDialogs.h"
#include "ui/legacy/ScreenHelpers.h"

namespace {

/// It has free ground at (3, 3) and a rock at (4, 4), as the older tutorial expects.
constexpr int kSlot = LevelSlot(1, 4);
// ToggleOlderBuildMenu hangs its menu on this tile, so a change of kSlot has to keep this place
// free in the new level too.
constexpr TileCoords kFreeTile{3, 3};
constexpr int kShownGoalQueue = 1;

constexpr std::string_view kBuildButtonPath = "Developer/BuildMenuButton";
constexpr std::string_view kTargetingArrowPath = "Developer/TargetingArrow";
// The tap area, the round picture and the menu's buttonWH all take this size, so what is drawn,
// what can be tapped and what the menu lays out agree. The tower icon takes 0.8 of it, which is
// 0.192.
constexpr float kBuildButtonSize = 0.24f;
constexpr float kTilt = 0.4f;  // of gravity
constexpr float kHeightSliderWidth = 240;

// One step of the tutorial. A null onTap leaves the bubble without a Next button.
struct TutorialPanel {
    const char* text;
    void (NewbieTutorial::*onTap)();
};
// The order is that of NewbieTutorial::panels: the entry at index 0 becomes panel Newbie1 and
// calls OnTap_Newbie1, and so on up to Newbie10. A step that is put in or taken out shifts all the
// later ones, and there must be at least as many entries as the tutorial has panels.
constexpr TutorialPanel kTutorialPanels[] = {
    {"The roruze are coming! Tap a free tile...", &NewbieTutorial::OnTap_Newbie1},
    {"...and choose a Blaster.", &NewbieTutorial::OnTap_Newbie2},
    {"It fires at whatever comes near.", nullptr},
    {"Tap a rock to make it the target.", &NewbieTutorial::OnTap_Newbie4},
    {"Your towers leave the roruze alone for it.", nullptr},
    {"Tap it again to call them off.", &NewbieTutorial::OnTap_Newbie6},
    {"Back to the roruze!", nullptr},
    {"Now tap your Blaster...", &NewbieTutorial::OnTap_Newbie8},
    {"...and upgrade it.", &NewbieTutorial::OnTap_Newbie9},
    {"That is all. Guard your cookies!", nullptr},
};

// It goes through the current board, so a level must have been built before the call.
Zi2GameTile& TileAt(TileCoords at) {
    return Board::Instance().theMap.GetGameTile(at.x, at.y);
}

/// The game scene, without the level's introduction.
GameScene BuildBareLevel(SceneObject& root) {
    // BuildGameScene is not told which level to build, so the slot has to be handed over before it
    // runs.
    HandOverLevel(kSlot);
    const GameScene scene = BuildGameScene(root);
    // Hiding the dialog keeps it off the screen, and clearing the handle leaves the game manager
    // with no introduction to open later. The object itself stays in the scene, inactive.
    scene.game.gcm.m_levelIntroDialog->SetActive(false);
    scene.game.gcm.m_levelIntroDialog = nullptr;
    return scene;
}

/// A plate clear of the board and of the level's own buttons.
SceneObject& AddToolPlate(SceneObject& root) {
    // In landscape the plate sits at the right edge, 40 units below the middle. In portrait it
    // hangs from the top, 410 units down.
    const auto plate = Plate(SafeCanvas(root, "ToolCanvas", kToolOrder));
    plate->spacing = kGap / 2;
    return plate.At(Anchor::Right, {-kGap / 2, -40}).InPortrait(Anchor::Top, {0, -410});
}

// The older interface

void BuildOlderBuildButton(SceneObject& root) {
    // The template for one button of the older build menu. Its name and icon depend on towerType,
    // which is not set here, so they wait for AtStart; whoever makes a copy of the template has
    // until then to choose the tower.
    auto& button = root.Add<BuildMenuButton>();
    MakeWorldButton(root, Vec2{kBuildButtonSize}, {.tap = [&button] { button.BuildTower(); }});
    AtStart(root, [&root, &button] {
        root.SetName("Older" + NameOf(button.towerType));
        // The round plate draws at order 1 and the icon at 2, so the icon stays on top whatever
        // their depth.
        AddPicture(root, RoundButtonSprite(Neutral, false), Vec2{kBuildButtonSize}).Get<SpriteRenderer>().sortingOrder =
            1;
        AddPicture(root, TowerIconPath(button.towerType), Vec2{0.8f * kBuildButtonSize})
            .Get<SpriteRenderer>()
            .sortingOrder = 2;
    });
}

// No flag records whether the menu is open: a BuildMenu found below the tile means that it is. A
// tap then hides that one, and otherwise a new menu is made, filled in and shown.
void ToggleOlderBuildMenu() {
    SceneObject& tile = TileAt(kFreeTile).Object();
    if (auto* open = tile.FindInChildren<BuildMenu>()) return open->Hide();

    SceneObject& object = tile.AddChild("BuildMenu");
    object.SetLocalPosition({0, -0.25f, -0.4f});
    auto& menu = object.Add<BuildMenu>();
    menu.buttonPrefab = LoadTemplate(kBuildButtonPath);
    // All the measures are set before Show. A button of 0.24 with a gap of 0.02 gives steps of
    // 0.26, the same as rowVertOffset, so rows and columns are spaced alike.
    menu.buttonWH = kBuildButtonSize;
    menu.buttonHorizontalBufferDist = 0.02f;
    menu.rowVertOffset = 0.26f;
    menu.appearSeconds = 0.15f;
    menu.Show();
}

void BuildOlderPauseMenu(SceneObject& root) {
    auto& menu = root.Add<PauseMenu>();
    ButtonRow(WoodPanel(root, "Paused"),
              {{"Quit", Danger, [&menu] { menu.QuitGame(); }, "home"},
               {"Restart", Secondary, [&menu] { menu.OpenRestartConfirmationDialog(); }, "restart"},
               {"Resume", Primary, [&menu] { menu.ClosePauseMenu(); }, "play"}});
}

// The game comes in through a lambda at the call, because HiddenDialog passes its builder only the
// root. Closing switches the dialog off without destroying it, so the Summary button can show it
// again.
void BuildGameOverSummary(SceneObject& root, Zi2GameManager& game) {
    auto& summary = root.Add<GameOverSummary>();
    summary.gameManager = game;
    ButtonRow(WoodPanel(root, "Game Over", {.onClose = [&root] { root.SetActive(false); }}),
              {{"Quit", Danger, [&summary] { summary.QuitGame(); }, "home"},
               {"Restart", Primary, [&summary] { summary.RestartLevel(); }, "restart"}});
}

void AddTowerSlot(SceneObject& parent) {
    const auto area = Area(parent, "TowerSlot", Vec2{kButtonSize});
    Backing(area, Surface::Card);
    auto& slot = area.Object().Add<TowerSlot>();
    // One hidden icon for each tower type, in the order of AllOf, so an index into towerSprites
    // follows the order of the types. As they all start hidden, the slot looks empty until Fill
    // chooses the Blaster.
    for (const TowerType kind : AllOf<TowerType>())
        slot.towerSprites.emplace_back(Icon(area, TowerIconPath(kind), 96).Hidden().Object());
    MakeTappable(area, [&slot] { slot.OnTap(); });
    TextButton(parent, {"Fill", Secondary, [&slot] { slot.SetSelectedTower(TowerType::Blaster); }}, kCompactSize);
}

void BuildLevelInfo(SceneObject& root) {
    SceneObject& panel = WoodPanel(root, "This Level", {.onClose = [&root] { root.SetActive(false); }});
    auto& info = root.Add<DebugInfoPanel>();
    // The loop goes over pointers to the panel's fields, so each new label is stored straight into
    // its field. The order of the list is also the order of the lines on the panel.
    for (Handle<Text>* line : {&info.levelSlot, &info.levelNum, &info.upgradeLevelText, &info.damageScalarText}) {
        *line = Label(panel, "", TextStyle::Caption);
    }

    auto& strip = root.Add<GoalQueueDisplay>();
    strip.m_goalRewardTypeDisplayRoot = Card(panel).Named("GoalStrip");
    AtStart(root, [&strip] { strip.SetQueue(kShownGoalQueue); });

    const auto oddments = Row(panel);
    AddTowerSlot(oddments);
    const auto power = RoundButton(oddments, "CookiePower", "cookie", Special, {});
    // The component can be added only once the button exists, so the button is made without an
    // action. The capture then adds the component, once, while this line runs, and each tap calls
    // ActivatePower on that same one.
    power->onClick = [&button = power.Object().Add<CookiePowerButton>()] { button.ActivatePower(); };

    const auto health = Row(panel);
    // The bar starts hidden with a fixed fill of 60 percent. The Hit button is a sibling of the
    // bar's column and not a child, so it can still be tapped while the bar is away.
    auto& bar = Column(health).Named("HealthBar").Hidden().Object().Add<HealthBar>();
    bar.secondsToStayVisible = 2;
    ProgressBar(bar.Object(), kBrightGreen, {200, 32})->SetFillAmount(0.6f);
    TextButton(health, {"Hit", Danger, [&bar] { bar.Show(false); }}, kCompactSize);
}

void BuildOlderInterface(SceneObject& root) {
    Zi2GameManager& game = BuildBareLevel(root).game;
    // The level's own pause dialog is hidden before its handle is replaced, since afterwards this
    // code has no way to reach it. Whatever opens normal.pauseMenuDialog from then on gets the
    // older menu.
    game.gcm.normal.pauseMenuDialog->SetActive(false);
    game.gcm.normal.pauseMenuDialog = HiddenDialog(root, "OlderPauseMenu", BuildOlderPauseMenu);
    SceneObject& summary =
        HiddenDialog(root, "GameOverSummary", [&](SceneObject& dialog) { BuildGameOverSummary(dialog, game); });
    SceneObject& info = HiddenDialog(root, "LevelInfo", BuildLevelInfo);

    SceneObject& plate = AddToolPlate(root);
    IconButton(plate, "Build Menu", "tower", Primary, ToggleOlderBuildMenu, kCompactSize);
    IconButton(plate, "Summary", "flag", Secondary, Showing(summary), kCompactSize);
    IconButton(plate, "Level Info", "info", Secondary, Showing(info), kCompactSize);
    // These towers are switched on in the shared GlobalData and not in a copy that belongs to this
    // scene.
    AtStart(root.AddChild("Unlocks"), [] {
        for (const TowerType kind : {TowerType::Glue, TowerType::Boomerang, TowerType::Shuriken, TowerType::Battery}) {
            GlobalData::Instance().enabledTowers.SetEnabled(kind, true);
        }
    });
}

// The older tutorial

void BuildOlderTutorial(SceneObject& root) {
    BuildBareLevel(root);
    SceneObject& object = root.AddChild("NewbieTutorial");
    auto& tutorial = object.Add<NewbieTutorial>();
    SceneObject& screen = SafeCanvas(object, "TutorialCanvas", kDialogOrder);
    // The tutorial's own panel count drives the loop, and kTutorialPanels supplies the text for
    // each index.
    for (std::size_t i = 0; i < tutorial.panels.size(); ++i) {
        const TutorialPanel& step = kTutorialPanels[i];
        const auto bubble = Bubble(screen).Named(fmt::format("Newbie{}", i + 1));
        bubble.At(Anchor::Bottom, {0, kGap}).InPortrait(Anchor::Bottom, {0, 200});
        Paragraph(bubble, step.text, TextStyle::Body, 440);
        // bind_front ties the member function to this tutorial, so a tap on Next calls, for
        // example, tutorial.OnTap_Newbie1().
        if (step.onTap) RoundButton(bubble, "Next", "next", Primary, std::bind_front(step.onTap, &tutorial));
        // Only the first bubble starts visible. The others are reached through tutorial.panels.
        bubble.Object().SetActive(i == 0);
        tutorial.panels[i] = bubble;
    }
}

// The toys that no level has

Shape BedShape() {
    const Color wood = Rgb(0xa9744a);
    // A wooden base and headboard, a red blanket and a white pillow. The blanket ends at a depth
    // of -0.035 + 0.08 = 0.045, just where the pillow begins at 0.075 - 0.03, so the two meet
    // without overlapping.
    return (Box({0.2f, 0.04f, 0.24f}, 0.01f).Painted(wood).At(0, 0.03f, 0) +
            Box({0.2f, 0.15f, 0.025f}, 0.01f).Painted(wood).At(0, 0.075f, 0.12f) +
            Box({0.19f, 0.045f, 0.16f}, 0.018f).Painted(Rgb(0xe8504a)).At(0, 0.07f, -0.035f) +
            Box({0.14f, 0.04f, 0.06f}, 0.018f).Painted(kWhite).At(0, 0.075f, 0.075f))
        .Standing();
}

// The new object takes the tile's position before `build` runs, so the builder can place its parts
// relative to the tile. It is a child of the tile group and not of the tile, so switching that
// tile off does not hide it.
SceneObject& AddOverTile(std::string_view name, TileCoords tile, const Builder& build) {
    return Board::Instance().gameTilesGroup->AddChild(name, [&](SceneObject& object) {
        object.SetPosition(TileAt(tile).Object().Position());
        build(object);
    });
}

void BuildTiltedUfo(SceneObject& root) {
    BuildGiantUfoModel(root);
    // A trigger that is masked to kRozedLayer, so things on other layers do not set it off. The
    // whirlwind below uses the same mask with a smaller radius.
    root.Add<Collider>().AsSphere(0.2f).TriggerOn(MaskOf(kRozedLayer));
    root.Add<GiantUFO>();
    root.Add<AccelObject>();
}

void BuildHuntingWhirlwind(SceneObject& root) {
    BuildTornadoModel(root);
    root.Add<Collider>().AsSphere(0.12f).TriggerOn(MaskOf(kRozedLayer));
    auto& whirlwind = root.Add<Zi2GiantWhirlwind>();
    whirlwind.m_acceleration = 1.5f;
    whirlwind.m_maxSpeed = 0.6f;
    whirlwind.m_maxTurnRate = 400;
    whirlwind.m_maxTargetLockTime = 1;
    whirlwind.m_effectTime = 1;
}

void BuildBed(SceneObject& root) {
    // The shape is passed as a function together with a name for the mesh, so no other shape
    // should be given that name.
    AddModel(root, "Model", SharedMesh("Developer/Bed", BedShape));
    auto& bed = root.Add<FancyBed>();
    SceneObject& button = root.AddChild("Bed");
    // A little towards the camera, so that the button lies in front of the tile the bed stands on.
    button.SetLocalPosition({0, 0, -0.1f});
    MakeWorldButton(button, Vec2{kGameTileWH}, {.tap = [&bed] {
                        bed.Jump();
                        bed.ShowNoSmoking();
                    }});
}

/// Its arrow shows only beside a tile that is switched off.
void AddExit() {
    constexpr TileCoords kEdge{1, 4};
    // The tile below the edge, one step down from (1, 4), goes dark so that the arrow has a reason
    // to show.
    TileAt(kEdge.Step(Direction::eDown)).Object().SetActive(false);
    AddOverTile("Exit", kEdge, [&](SceneObject& root) {
        auto& exit = root.Add<Zi2RozedExit>();
        exit.myGameTile = TileAt(kEdge);
        // This exit draws nothing but its arrow, so myGeo is an empty object.
        exit.myGeo = root.AddChild("Geo");
        exit.myArrow = AddPicture(root, "arrow_right", Vec2{0.18f}, {0, 0, -0.02f});
    });
}

/// The first step from the door, laid over the level's own road.
void AddDoorRoad() {
    // The road piece takes its place from the board's spawn point, so it follows the level's door.
    // Init comes last, once the place and the direction are in.
    const Board& board = Board::Instance();
    auto& road = LoadTemplate(kDoorRoadPath)->Instantiate(*board.pathGroup).Get<Zi2RoruzePath>();
    road.x = board.Spawn_i;
    road.y = board.Spawn_j;
    road.pathDirections = {Direction::eDown};
    road.Init();
}

// It needs the finished board, because the toys are placed by looking up tiles. The bed is made
// before the targeting arrow, which takes it as its target.
void AddToys() {
    LoadTemplate(kTornadoPath)->Instantiate(*Board::Instance().gameTilesGroup).Get<Tornado>().ArriveAt(6, 4);
    AddOverTile("TiltedUFO", {2, 3}, BuildTiltedUfo);
    AddOverTile("HuntingWhirlwind", {4, 5}, BuildHuntingWhirlwind);
    SceneObject& bed = AddOverTile("FancyBed", {5, 1}, BuildBed);
    FloatingElement::Create<TargetingArrow>(*LoadTemplate(kTargetingArrowPath), &bed).Enable(true);
    AddExit();
    AddDoorRoad();
}

// The picture sits 50 units above the root's own point, so the arrow points down at its target
// instead of covering it.
void BuildTargetingArrow(SceneObject& root) {
    root.Add<RectTransform>();
    root.Add<TargetingArrow>();
    Icon(root, "arrow_down", 56).At(Anchor::Bottom, {0, 50});
}

void BuildTiltToys(SceneObject& root) {
    Zi2GameManager& game = BuildBareLevel(root).game;
    // The toys are put in place before the game is let run. With the introduction gone, this call
    // is what starts the level here.
    AtStart(root.AddChild("Toys"), [&game] {
        AddToys();
        game.controls.UnpauseGame();
    });

    // These stand in for the sensor of a device that has none.
    SceneObject& plate = AddToolPlate(root);
    // The button's action copies `way`, because it runs long after this helper has returned.
    const auto addTilt = [&plate](const char* name, const char* icon, Vec2 way) {
        IconButton(
            plate, name, icon, Secondary,
            [way] {
                // TiltLeft, for example, sends (-0.4, 0, -1): full gravity into the board and 0.4
                // of it to the left. The value stays until another button replaces it.
                platform::SetAcceleration({way * kTilt, -1});
            },
            kCompactSize);
    };
    addTilt("TiltLeft", "arrow_left", {-1, 0});
    addTilt("TiltUp", "arrow_up", {0, 1});
    addTilt("TiltDown", "arrow_down", {0, -1});
    addTilt("TiltRight", "arrow_right", {1, 0});
}

// Other views of the board

void BuildFlatLevel(SceneObject& root) {
    BuildBareLevel(root).game.board.perspectiveMode = false;
}

void BuildARTools(SceneObject& root) {
    Zi2GameManager& game = BuildBareLevel(root).game;
    SceneObject& plate = AddToolPlate(root);
    Switch(
        plate, "ARDebug", false, [&game](bool on) { game.ar.EnableARDebug(on); }, kCompactSize);

    // Hidden at first, to match the switch above, which starts off. The game's AR code gets the
    // column and the slider through these two handles, and the switch reaches them by way of
    // EnableARDebug.
    SceneObject& tools = Column(plate).Hidden();
    game.ar.m_arDebugStuff = tools;
    game.ar.m_arHeightSlider = SliderBar(tools, "Height", {}, {}, kCompactSize).Size(kHeightSliderWidth, 0);
    // The combiner is looked up at the tap and not while the scene is being built.
    TextButton(tools, {"Cubes", Secondary,
                       [&game] { game.board.gameTilesGroup->Get<MeshCombiner>().ShowSeperateGameCubeMeshes(); }});
}

}  // namespace

// The two templates are registered under the same constants that LoadTemplate uses, so a path has
// to be changed at the constant. They must be in place before the older interface or the tilt toys
// ask for them.
void RegisterOlderLevelScenes() {
    RegisterTemplate(kBuildButtonPath, BuildOlderBuildButton);
    RegisterTemplate(kTargetingArrowPath, BuildTargetingArrow);
    RegisterDeveloperScene("OlderInterface", BuildOlderInterface);
    RegisterDeveloperScene("OlderTutorial", BuildOlderTutorial);
    RegisterDeveloperScene("TiltToys", BuildTiltToys);
    RegisterDeveloperScene("FlatLevel", BuildFlatLevel);
    RegisterDeveloperScene("ARTools", BuildARTools);
}
