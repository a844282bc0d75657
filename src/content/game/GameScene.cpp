/*
 * Builds the game scene. BuildGameScene first makes the managers and the board, then the board's
 * groups and pools, the camera and the canvas, and collects references to the main parts in a
 * GameScene. It passes that to the builders of the scenery, the AR mode, the interface and the
 * editor, which add to the same objects. The order matters, since later steps use fields that
 * earlier ones set. The GameScene is also returned, for scenes that extend the game.
 */
#include "content/game/GameScene.h"

#include "board/effects/CameraShaker.h"
#include "content/art/worlds/Landforms.h"
#include "content/board/SharedAssets.h"
#include "content/editor/EditorInterface.h"
#include "content/game/ARScene.h"
#include "content/game/GameScenery.h"
#include "content/game/interface/GameInterface.h"
#include "content/sounds/Sounds.h"
#include "core/input/InputManager.h"
#include "core/pools/GameObjectPool.h"
#include "core/pools/GameObjectPoolManager.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasScaler.h"
#include "engine/widgets/RectTransform.h"
#include "level/Zi2GameManager.h"
#include "level/goals/GoalManager.h"
#include "level/view/ShownWithBoard.h"
#include "progress/dialogs/ShopErrorDialogManager.h"
#include "progress/dialogs/UseUFOConfirmationDialogManager.h"

namespace {

constexpr float kFieldOfView = 20;  // degrees, until the board is framed
// In tiles: the jar and the doors fit in a box this wide and this tall.
constexpr float kFixtureWidth = 1;
constexpr float kFixtureHeight = 1.5f;

// Tells the layout how far an island reaches beyond its tiles. The constants are in tiles, so each
// one is multiplied by kGameTileWH. An island in the sea counts its lagoon as part of the lip, and
// ends at the water instead of at the foot of the cliff.
IslandShape IslandOf(Zi2Tileset tileset) {
    const bool standsInSea = ArtOf(tileset).cliff.standsInSea;
    const float lip = worldkit::kLipWidth + (standsInSea ? worldkit::kLagoonWidth : 0);
    // The sea level is a height, so it is negated to become a depth.
    const float depth = standsInSea ? -worldkit::kSeaLevel : worldkit::kCliffDepth;
    return IslandShape{.lipWidth = lip * kGameTileWH,
                       .cliffDepth = depth * kGameTileWH,
                       .fixtureWidth = kFixtureWidth * kGameTileWH,
                       .fixtureHeight = kFixtureHeight * kGameTileWH};
}
constexpr int kPunchPoofPoolSize = 8;

void AssignGoalSounds(GoalManager& goals) {
    goals.m_goalCriteriaIncremented = ClipOf(Sound::CriteriaIncremented);
    goals.m_goalCriteriaPenultimateIncremented = ClipOf(Sound::CriteriaPenultimateIncremented);
    goals.m_goalCriteriaDecremented = ClipOf(Sound::CriteriaDecremented);
    goals.m_goalCriteriaCompleted = ClipOf(Sound::CriteriaCompleted);
    goals.m_goalCriteriaFailed = ClipOf(Sound::CriteriaFailed);
}

Zi2GameManager& AddManagers(SceneObject& root) {
    SceneObject& managers = root.AddChild("_Managers");
    SceneObject& boardObject = managers.AddChild("Zi2GameManager");
    auto& goals = managers.AddChild("GoalManager").Add<GoalManager>();
    auto& gcm = root.AddChild("_GameCommonManager").Add<GameCommonManager>();
    AssignGoalSounds(goals);

    // The manager takes the board, the common manager and the goals when it is constructed, so
    // those must exist first. The board is added to the same object within this call.
    auto& game = boardObject.Add<Zi2GameManager>(boardObject.Add<Board>(), gcm, goals);
    // The game opens these dialogs through hooks, which are filled in here.
    game.hooks.ShowErrorDialog = ShopErrorDialogManager::ShowErrorDialog;
    game.hooks.ShowUFOConfirmationDialog = UseUFOConfirmationDialogManager::ShowConfirmationDialog;
    return game;
}

void FurnishBoard(Board& board) {
    // The assets have to be assigned before the pools are made, because the punch poof pool copies
    // its prefab from them below.
    AssignCombatAssets(board.assets);
    AssignGroundAssets(board.assets);

    SceneObject& tiles = board.Object().AddChild("GameTilesGroup");
    AddMeshCombiner(tiles);
    // BuildGameScenery later adds the table's ocean to this group, so it must be set by then.
    board.gameTilesGroup = tiles;
    board.roruzeGroup = tiles.AddChild("RoruzeGroup");
    board.pathGroup = tiles.AddChild("PathGroup");

    SceneObject& pools = board.Object().AddChild("Pools");
    board.poolManager = pools.AddChild("Effects").Add<GameObjectPoolManager>();
    board.projectilePoolManager = pools.AddChild("Projectiles").Add<GameObjectPoolManager>();
    board.punchPoofPool = pools.AddChild("Punch Poofs").Add<GameObjectPool>();
    board.punchPoofPool->gameObjectPrefab = board.assets.punchPoofPrefab;
    board.punchPoofPool->startingPoolSize = kPunchPoofPoolSize;
}

void AddGameCamera(SceneObject& root, BoardView& view) {
    SceneObject& mount = root.AddChild("Camera Mount");
    // The shaker is on the mount and the camera is its child. The view can thus be shaken without
    // changing the camera's own place, which the framing uses.
    mount.Add<CameraShaker>();
    SceneObject& camera = mount.AddChild("Game Camera");
    camera.SetTag("MainCamera");
    view.m_gameCamera = camera.Add<Camera>();
    view.m_gameCamera->fieldOfView = kFieldOfView;
    // Asks the view for the camera on each call instead of keeping one, since BuildARScene gives
    // the view a second camera.
    root.AddChild("InputManager").Add<InputManager>().activeCamera = [&view] { return &view.ActiveCamera(); };
}

SceneObject& AddFullRect(SceneObject& parent, std::string_view name) {
    SceneObject& child = parent.AddChild(name);
    child.Add<RectTransform>().Stretch();
    return child;
}

GameScene AddCanvas(SceneObject& root, Zi2GameManager& game) {
    SceneObject& canvas = root.AddChild("GameUICanvas");
    canvas.Add<Canvas>();
    game.layout.m_gameUICanvasScaler = canvas.Add<CanvasScaler>();
    // Made before the safe zone, and so the canvas's first child, as GameScene promises. What
    // floats over the board is therefore drawn beneath the interface.
    game.board.view.m_gameUICanvas = AddFullRect(canvas, "OverTheBoard");
    game.board.view.m_gameUICanvas->Add<CanvasGroup>();
    game.board.view.m_gameUICanvas->Add<ShownWithBoard>();

    SceneObject& safeZone = AddFullRect(canvas, "SafeZone");
    // The members are references and must all be bound at once, so the two layouts are created
    // within the braces. These are evaluated in order, which makes Landscape the first child and
    // Portrait the second.
    const GameScene scene{
        root, game, canvas, safeZone, AddFullRect(safeZone, "Landscape"), AddFullRect(safeZone, "Portrait")};
    game.layout.m_safeZoneRT = safeZone.Get<RectTransform>();
    game.layout.m_gameUiLandscape = scene.landscape;
    game.layout.m_gameUiPortrait = scene.portrait;
    return scene;
}

}  // namespace

GameScene BuildGameScene(SceneObject& root) {
    Zi2GameManager& game = AddManagers(root);
    FurnishBoard(game.board);
    AddGameCamera(root, game.board.view);
    // Stored as a function, so that the layout can ask for the shape once the level's tileset is
    // known.
    game.layout.islandOf = IslandOf;

    const GameScene scene = AddCanvas(root, game);
    // The scene is const, but its members are references, so the builders can still change the
    // objects behind them.
    BuildGameScenery(scene);
    BuildARScene(scene);
    BuildGameInterface(scene);
    BuildEditorInterface(scene);
    return scene;
}

void RegisterGameScene() {
    Scenes::Register(kGameSceneName, BuildGameScene);
}
