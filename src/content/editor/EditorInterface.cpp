/*
 * Builds the level editor's interface when the game calls its InitEditor hook: a bar with arrows,
 * phase buttons and the current tool, and a tabbed panel for tools, dialogs and view options. One
 * LevelEditorManager is made first, and the other parts call it or read it by reference. Buttons
 * that light up ask a function for the present state instead of keeping their own. The bar must
 * exist before the panel, because the view page's marks read the parts that the bar stores in the
 * editor. BarPlacement then moves the bar when the screen's shape changes.
 */
#include "content/editor/EditorInterface.h"

#include "content/editor/EditorParts.h"
#include "content/game/GameScene.h"
#include "content/game/interface/Hud.h"
#include "level/Zi2GameManager.h"
#include "platform/Screen.h"
#include "ui/editor/EditorTools.h"
#include "ui/editor/dialogs/FilesDialog.h"
#include "ui/editor/dialogs/GameGoalsDialog.h"
#include "ui/editor/dialogs/GeneralSettingsDialog.h"
#include "ui/editor/dialogs/MapSettingsDialog.h"
#include "ui/editor/dialogs/RoadEndsDialog.h"
#include "ui/editor/dialogs/SpawnSpotDialog.h"
#include "ui/editor/dialogs/TheTwistEditorDialog.h"
#include "ui/editor/dialogs/WavesDialog.h"
#include "ui/editor/widgets/CurrentToolDisplay.h"
#include "ui/editor/widgets/LevelButtons.h"
#include "ui/editor/widgets/PhaseList.h"

namespace {

/// Every page is as large as the fullest, so that the tabs stay where they are.
struct PageShape {
    Vec2 cell;
    int columns;
    int rows;

    // There is one gap fewer than there are cells, hence the last subtraction. In landscape that
    // gives 6 * 180 - 8 = 1072 by 3 * 164 - 8 = 484.
    Vec2 Size() const { return (cell + kCellGap) * Vec2{columns, rows} - kCellGap; }
    static constexpr float kCellGap = 8;
};

// Landscape holds 18 cells and portrait 20, so a page that is to fit both ways can have at most
// 18.
constexpr PageShape kLandscapePage{{172, 156}, 6, 3};
constexpr PageShape kPortraitPage{{132, 160}, 4, 5};
constexpr float kToolIconSize = 92;
constexpr float kBarEdge = 12;
constexpr float kPhaseButtonHeight = 76;

/// The tool panel: a row of tabs over the page of the chosen one.
class TabbedPanel {
public:
    // The tabs come above the pages because members are made in the order in which they are
    // declared. The object itself may be gone soon after the build, so the callbacks here and in
    // AddPage hold scene objects and never `this`.
    explicit TabbedPanel(SceneObject& panel)
        : m_tabs(Row(panel, PageShape::kCellGap).Named("Tabs").Wide().Size(0, 116)),
          m_pages(Area(panel, "Pages", Vec2{0})) {
        m_tabs.Get<LinearLayout>().stretchChildren = true;
        WhenTurned(m_pages, [&rect = m_pages.Get<RectTransform>()](bool portrait) {
            rect.SetSize((portrait ? kPortraitPage : kLandscapePage).Size());
        });
    }

    SceneObject& AddPage(const std::string& title, const IconRef& icon) {
        // The cell size and the single column only fill the arguments. The callback below sets the
        // real values for each orientation.
        const auto grid = CellGrid(m_pages, Vec2{0}, 1, PageShape::kCellGap).Named(title + " Page").At(Anchor::Top);
        WhenTurned(grid, [&layout = *grid](bool portrait) {
            const PageShape& shape = portrait ? kPortraitPage : kLandscapePage;
            layout.cellSize = shape.cell;
            layout.constraintCount = shape.columns;
        });
        SceneObject& page = grid;
        // The count already includes the new page, so it is 1 for the first page alone, and that
        // one starts open.
        page.SetActive(m_pages.ChildCount() == 1);

        // Opens this page and closes its siblings, which is why nothing but pages may be a child
        // of m_pages.
        const auto show = [&page] {
            for (SceneObject& other : page.Parent()->Children()) other.SetActive(&other == &page);
        };
        const auto tab = PictureButton(m_tabs, {title, Secondary, show, icon, title + " Tab"}, 56).Wide();
        tab.element().preferredWidth = 100;
        // Without a minimum width, the tabs can shrink until they all fit in the row.
        tab.element().minWidth = 0;
        MarkWhile(tab, [&page] { return page.IsActive(); });
        return page;
    }

private:
    SceneObject& m_tabs;
    SceneObject& m_pages;
};

SceneObject& AddCell(SceneObject& page, const std::string& name, const IconRef& icon, ButtonAction action) {
    return PictureButton(page, {name, Neutral, std::move(action), icon}, kToolIconSize);
}

void AddTools(SceneObject& page, LevelEditorManager& editor, std::span<const EditorTool> tools) {
    for (const EditorTool& tool : tools) {
        const EditorMode mode = tool.mode;
        // A tool named "Ice gift" would be captioned "Ice". If " gift" is not found, find returns
        // npos and substr keeps the whole name.
        const std::string caption{tool.name.substr(0, tool.name.find(" gift"))};  // the page says that
        SceneObject& cell =
            AddCell(page, caption, ToolIcon(mode, editor.def().tileset), [&editor, mode] { editor.SelectTool(mode); });
        // The object is named after the full tool name, so it stays distinct even where the
        // caption was cut.
        cell.SetName(fmt::format("{} Tool", tool.name));
        MarkWhile(cell, [&editor, mode] { return editor.editorMode() == mode; });
    }
}

// The object is switched off before the dialog is added and built, so the dialog stays out of
// sight until something opens it. The type of `build` tells the compiler which Dialog to make.
template <class Dialog>
Dialog& AddDialog(LevelEditorManager& editor, std::string_view name, void (*build)(Dialog&)) {
    SceneObject& object = editor.Object().AddChild(name);
    object.SetActive(false);
    auto& dialog = object.Add<Dialog>();
    build(dialog);
    return dialog;
}

void AddLevelPage(SceneObject& page, LevelEditorManager& editor) {
    const auto add = [&](const std::string& name, const IconRef& icon, auto build) {
        // The capture makes the dialog at once, together with its cell. Each tap then toggles that
        // same dialog.
        AddCell(page, name, icon, [&dialog = AddDialog(editor, name + " Dialog", build)] { dialog.ToggleSelf(); });
    };
    add("Settings", "coins", BuildGeneralSettingsDialog);
    add("Map", "map", BuildMapSettingsDialog);
    add("Waves", "wave", BuildWavesDialog);
    add("Phases", "phase_change", BuildPhasesDialog);
    add("Twists", "twist", BuildTwistDialog);
    add("Road ends", ToolIcon(EditorMode::ePath, editor.def().tileset), BuildRoadEndsDialog);

    // One dialog serves all the goal queues. Each button copies its own queue number and opens the
    // dialog with it.
    GameGoalsDialog& goals = AddDialog(editor, "Goals Dialog", BuildGameGoalsDialog);
    for (int queue = 0; queue < kNumGoalQueues; ++queue) {
        AddCell(page, fmt::format("Goals Q{}", queue), "star", [&goals, queue] { goals.OpenGameGoalsDialog(queue); });
    }
    add("Files", "document", BuildFilesDialog);
    AddCell(page, "Restart", "time_warp", [&editor] { editor.game.controls.RestartLevel(); });
    // It has no cell on the page; the editor holds the handle and opens it.
    editor.spawnSpotDialog = AddDialog(editor, "Spawn Spot Dialog", BuildSpawnSpotDialog);
}

void AddViewPage(SceneObject& page, LevelEditorManager& editor) {
    using Editor = LevelEditorManager;
    // Pairs a toggle of the editor with a test that reads the setting where it is kept, so the
    // mark stays right even when something else changes the setting.
    const auto add = [&](const std::string& name, const IconRef& icon, void (Editor::*toggle)(),
                         std::function<bool()> isOn) {
        MarkWhile(AddCell(page, name, icon, [&editor, toggle] { (editor.*toggle)(); }), std::move(isOn));
    };
    const Zi2GameManager& game = editor.game;
    add("Distances", "flag", &Editor::EditorToggleShowPathDebug, [&game] { return game.board.showPathDebug; });
    add("Path glow", "spark", &Editor::EditorToggleShowGlow, [&game] { return game.pathGlow.enablePathGlow; });
    add("Phase hints", "warning", &Editor::EditorToggleShowPhaseHintGlow,
        [&game] { return game.phases.enableShowPhaseHintGlow; });
    add("Grid", "map", &Editor::EditorToggleShowGrid, [&game] { return game.terrain.enableShowGrid; });
    add("Phase bar", "phase_change", &Editor::TogglePhaseDisplay,
        [&editor] { return editor.m_editorPhaseSelectButtonArea->IsActive(); });
    add("Arrows", "target", &Editor::ToggleEditorAndDebugUI, [&editor] { return editor.editorAndDebugUI->IsActive(); });
}

void BuildToolPanel(LevelEditorManager& editor) {
    editor.editorDialog = editor.Object().AddChild("Tool Panel");
    editor.editorDialog->SetActive(false);
    // The wooden panel is the lasting part, and `panel` only helps to fill it. The tabs appear in
    // the order of the calls below, and Board, the first, is the one that is open.
    TabbedPanel panel{
        WoodPanel(*editor.editorDialog, "Level Editor", {.onClose = [&editor] { editor.ToggleEditorDialog(); }})};
    AddTools(panel.AddPage("Board", "obstacle"), editor, BoardTools());
    AddTools(panel.AddPage("Gifts", "gift"), editor, PresentTools());
    AddTools(panel.AddPage("Towers", "tower"), editor, TowerTools());
    AddLevelPage(panel.AddPage("Level", "settings"), editor);
    AddViewPage(panel.AddPage("View", "info"), editor);
}

void AddPhaseSelectButtons(SceneObject& bar, LevelEditorManager& editor) {
    const auto list = ScrollList(bar, "Phase Buttons", Axis::Horizontal, 6);
    list.element().preferredWidth = kEditorBarWidth;
    ContentOf(list).Get<LinearLayout>().padding = {6, 6, 6, 14};
    // PhaseList calls this for an item with the ID of its phase. "P-" is only the starting text,
    // and the button's component holds the label and the mark.
    ContentOf(list).Add<PhaseList>().buildItem = [](SceneObject& item, int phaseID) {
        item.Add<LinearLayout>();
        const auto button = TextButton(item, {"P-"}, kPhaseButtonHeight).Size(92, 0);
        auto& choice = Operate(button, &EditorPhaseSelectButton::OnTap);
        choice.m_phaseID = phaseID;
        choice.m_phaseLabel = button.Object().FindInChildren<Text>();
        choice.m_selectionBox = CurrentMark(button);
    };
    editor.m_editorPhaseSelectButtonArea = list;
}

void AddCurrentToolButton(SceneObject& bar, LevelEditorManager& editor) {
    // The icon and the label passed here matter although both are changed later: the lines below
    // find those two children by name.
    const auto button = TextButton(bar, {"", Special, [&editor] { editor.ToggleEditorDialog(); }, "editor", "Editor"});
    button.element().preferredWidth = kEditorBarWidth;
    auto& display = button.Object().Add<CurrentToolDisplay>();
    display.icon = button.Object().FindChild("Icon")->Get<Image>();
    display.icon->Get<RectTransform>().SetSize(Vec2{76});
    display.label = button.Object().FindChild("Label")->Get<Text>();
    display.label->fontSize = 36;
    display.label->minFontSize = 22;
    Icon(button, "editor", 52).Named("Pencil").At(Anchor::TopRight, {8, 10});
    // The tileset is read at each call, so the icons follow the level's current world.
    display.iconOf = [&editor](EditorMode mode) { return ToolIcon(mode, editor.def().tileset); };
}

/// For a map that is larger than the screen.
void AddArrows(SceneObject& bar, LevelEditorManager& editor) {
    constexpr float kArrowSize = 72;
    // Hidden until the Arrows option on the view page switches it on through editorAndDebugUI.
    const auto pad = Row(bar, 4).Named("Arrow Pad").Hidden();
    const auto add = [&](const char* icon, void (CameraLayout::*move)() const) {
        RoundButton(
            pad, icon, icon, Secondary, [&layout = editor.game.layout, move] { (layout.*move)(); }, kArrowSize);
    };
    add("arrow_left", &CameraLayout::NavLeft);
    add("arrow_up", &CameraLayout::NavUp);
    add("arrow_down", &CameraLayout::NavDown);
    add("arrow_right", &CameraLayout::NavRight);
    editor.editorAndDebugUI = pad;
}

/// The screen that places the board in a room has its sliders where the bar is.
class HiddenWhilePlacing final : public Component {
public:
    Handle<SceneObject> placingScreen;
    Handle<SceneObject> bar;

private:
    // This sits on the canvas and not on the bar: a component on the bar would stop updating once
    // it had switched its own object off, and the bar would never come back.
    void OnLateUpdate() override { bar->SetActive(!placingScreen->IsActive()); }
};

/// Beside the board in landscape where there is room, and otherwise in a row below it, where the board leaves a band.
class BarPlacement final : public Component {
public:
    BarPlacement(RectTransform& room, RectTransform& bar, LinearLayout& controls)
        : m_room(room), m_bar(bar), m_controls(controls) {}

private:
    // Places the bar as soon as it is enabled, so it is not seen for a frame in the wrong place.
    void OnEnable() override { OnUpdate(); }
    void OnUpdate() override {
        const bool isBelow = platform::IsPortrait(platform::CurrentOrientation()) ||
                             !EditorBarFitsBesideBoard(Get<RectTransform>().Size().x);
        // exchange stores the new answer and returns the old one. At first the old one is empty,
        // which equals neither true nor false, so the first pass does the layout; after that only
        // a change does.
        if (std::exchange(m_wasBelow, isBelow) == isBelow) return;
        // In landscape the room ends at the board's left side: the anchor puts its right edge at
        // the middle, and the margin moves it back by half a board. On a canvas 2000 wide with
        // half a board of 600, it would run from 12 to 400. The anchor is set after Stretch, which
        // would otherwise undo it.
        m_room.Stretch({kBarEdge, isBelow ? kBarEdge : kBoardHalfWidthInLandscape, 0, kBarEdge});
        if (!isBelow) m_room.anchorMax = Vec2{0.5f, m_room.anchorMax->y};
        m_bar.Place(isBelow ? Anchor::Bottom : Anchor::BottomLeft);
        m_controls.axis = isBelow ? Axis::Horizontal : Axis::Vertical;
    }

    RectTransform& m_room;
    RectTransform& m_bar;
    LinearLayout& m_controls;
    std::optional<bool> m_wasBelow;
};

/// It shrinks rather than cover a tile.
Piece<LinearLayout> AddBar(SceneObject& canvas) {
    // The room is an unseen frame that marks how much space the bar may take. With a margin of
    // zero, the size fitter keeps the bar within it.
    const auto room = Layer(canvas, "Bar Room");
    const auto bar = Column(room, 4).At(Anchor::BottomLeft);
    bar.Object().Get<SizeFitter>().marginInParent = Vec2{0};
    return bar;
}

void BuildEditor(SceneObject& root, Zi2GameManager& game) {
    auto& editor = root.Add<LevelEditorManager>(game);
    SceneObject& canvas = SafeCanvas(root, "Editor Bar", kToolOrder);
    const auto bar = AddBar(canvas);
    auto& hider = canvas.Add<HiddenWhilePlacing>();
    hider.placingScreen = game.gcm.m_arAdjustmentUI;
    hider.bar = bar;
    AddArrows(bar, editor);
    const auto controls = Row(bar, 4);
    controls->stretchChildren = true;
    // It belongs on the canvas, because it measures the width of its own object to tell whether
    // the bar fits beside the board. The bar's parent is the room made in AddBar.
    canvas.Add<BarPlacement>(bar.Object().Parent()->Get<RectTransform>(), bar.rect(), *controls);
    AddPhaseSelectButtons(controls, editor);
    AddCurrentToolButton(controls, editor);
    BuildToolPanel(editor);
}

}  // namespace

void BuildEditorInterface(const GameScene& scene) {
    // Nothing is built until the game calls the hook. The captures refer to the root and the game
    // themselves and not to `scene`, which may be gone by then.
    scene.game.hooks.InitEditor = [&root = scene.root, &game = scene.game] {
        root.AddChild("EditorCanvas", [&](SceneObject& canvas) { BuildEditor(canvas, game); });
    };
}
