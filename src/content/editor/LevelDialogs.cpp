// The dialogs for the level as a whole: settings, map, phases, road ends and files.

#include "content/art/Icons.h"
#include "content/editor/EditorParts.h"
#include "ui/editor/dialogs/FilesDialog.h"
#include "ui/editor/dialogs/GeneralSettingsDialog.h"
#include "ui/editor/dialogs/MapSettingsDialog.h"
#include "ui/editor/dialogs/RoadEndsDialog.h"
#include "ui/editor/widgets/LevelButtons.h"
#include "ui/editor/widgets/PhaseList.h"

namespace {

// Fills the panels of five dialogs with controls and stores those that the dialogs need later in
// their fields. A Build function opens its panel through DialogPanel, lays out the controls, and
// connects buttons either with a lambda that calls the dialog or with Operate, which hangs a
// component on the button. Such a component gets its value, such as a level type or a phase
// number, right after it is added, so it is complete before a tap can come. The lambdas keep
// references to the dialog, which must therefore outlive its controls.
constexpr float kColumnWidth = 530;
constexpr float kSmallButton = 76;

/// By Zi2LevelType and by Direction.
constexpr const char* kLevelTypeNames[] = {"Normal", "Endless", "Doorbuster"};
constexpr const char* kRoadEndNames[] = {"Left", "Right", "Down", "Up", "Straight on"};

Piece<LinearLayout> Section(SceneObject& parent) {
    const auto column = Column(parent, 10);
    column->stretchChildren = true;
    column.element().preferredWidth = kColumnWidth;
    return column;
}

void AddLevelNumbers(SceneObject& section, GeneralSettingsDialog& dialog) {
    // Takes the address of the field, which belongs to an object under the panel, so the pointers
    // in the dialog stay good as long as the panel does.
    const auto add = [&](const NumberRule& rule) { return &AddNumberField(FormRow(section, rule.name), rule); };
    dialog.startingCoinsText = add({"Starting coins", 0, kLargestAmount});
    dialog.startingSparksText = add({"Starting sparks", 0, kLargestAmount});
    dialog.roruzEtartingLevel = add({"Roruze start level", 0, 1000});
    // The lowest factor is 0.01 rather than 0, so this rule, unlike its neighbours, has to deal in
    // fractions.
    dialog.rozedHealthScalar = add({"Roruze health factor", 0.01, 1000, false});
    dialog.doorHPText = add({"Door hit points", 1, kLargestAmount});
}

void AddLevelTypeButtons(SceneObject& section) {
    const auto row = Row(Captioned(section, "Level type"), 10);
    for (Zi2LevelType type : AllOf<Zi2LevelType>()) {
        // The value of the type is the index into the names, so a new level type needs its name at
        // the same position, or the read runs past the array.
        const auto button = TextButton(row, {kLevelTypeNames[ToInt(type)], Neutral}, kSmallButton).Wide();
        auto& choice = Operate(button, &GameModeButton::SetGameMode);
        choice.levelType = type;
        choice.myButtonHighlightImage = CurrentMark(button);
    }
}

void AddTowerButtons(SceneObject& section) {
    constexpr float kSize = 98;
    // Five cells of 98 with four gaps of 8 take 5 * 98 + 4 * 8 = 522, which fits the column's 530.
    const auto grid = CellGrid(Captioned(section, "Towers on offer"), Vec2{kSize}, 5, 8);
    for (TowerType type : AllOf<TowerType>()) {
        if (std::ranges::count(TowerFlags::kKinds, type) == 0) continue;
        const auto button = IconButton(grid, "Offer " + NameOf(type), TowerIconPath(type), Neutral, {}, kSize);
        auto& choice = Operate(button, &EnableTowerButton::OnTap);
        choice.towerType = type;
        choice.noSmokingSymbol = Icon(button, "no", kSize * 0.74f).Named("Not Offered").At(Anchor::Center, {0, 6});
    }
}

void AddTilesetButtons(SceneObject& section) {
    // Four cells of 124 with three gaps of 8 come to 520, again within the column's 530.
    const auto grid = CellGrid(Captioned(section, "World (restarts the level)"), {124, 116}, 4, 8);
    for (Zi2Tileset tileset : AllOf<Zi2Tileset>()) {
        const std::string name = fmt::format("World {}", ToInt(tileset) + 1);
        const auto button = PictureButton(grid, {name, Neutral, {}, ObstacleIconPath(tileset, DoodadType::eL1)}, 58);
        auto& choice = Operate(button, &EnvironmentButton::SetGameMode);
        choice.m_environment = tileset;
        choice.m_myButtonHighlightImage = CurrentMark(button);
    }
}

/// Two fields for columns and rows, and the button that applies them.
std::pair<NumberField*, NumberField*> AddSizeRow(SceneObject& section, const std::string& what, ButtonAction apply) {
    // `what` goes into the names too, so the map's and the view's controls stay distinct: Map
    // gives Map size, Map width, Map height and Set Map.
    const auto row = Row(Captioned(section, what + " size"), 12);
    NumberField& width = AddNumberField(row, {what + " width", 1, kMaxMapSize}, 140);
    Label(row, "x");
    NumberField& height = AddNumberField(row, {what + " height", 1, kMaxMapSize}, 140);
    Spacer(row);
    TextButton(row, {.text = "Set", .action = std::move(apply), .name = "Set " + what}, kSmallButton);
    // Width comes first, the order in which BuildMapSettingsDialog ties the pair to its fields.
    return {&width, &height};
}

void AddSaving(SceneObject& section, FilesDialog& dialog) {
    dialog.editorSaveNameInputText = TextField(Captioned(section, "File name"), "File name", "mylevel.lev");
    const auto buttons = Row(section, 10);
    TextButton(buttons, {"Save", Primary, [&dialog] { dialog.EditorSaveLevel(); }, "save"}, kSmallButton).Wide();
    TextButton(buttons, {"Quick save", Secondary, [&dialog] { dialog.SaveLevelFile(); }}, kSmallButton).Wide();
    // Empty for now; the height of 32 keeps its room in the column while there is nothing to say.
    dialog.status = Label(section, "", TextStyle::Caption).Named("Status").Size(0, 32);
    dialog.status->color = kInkGreen;

    const auto card = Card(Captioned(section, "Saved levels (new ones after a restart)"), Axis::Vertical);
    card->stretchChildren = true;
    dialog.fileListContents = ContentOf(ScrollList(card, "File List").Size(0, 236));
    // Kept by the dialog for building list entries later, hence no captures of locals: the list
    // and the file name arrive as arguments.
    dialog.addLoadLevelButton = [](SceneObject& list, const std::string& fileName) {
        const auto button = TextButton(list, {fileName, Neutral, {}, {}, "Load " + fileName}, kCompactSize);
        Operate(button, &LoadLevelButton::LoadMyLevel).myText = button.Object().FindInChildren<Text>();
    };
}

void AddExchange(SceneObject& section, FilesDialog& dialog) {
    TextButton(Captioned(section, "Share"),
               {"E-mail this level", Secondary, [&dialog] { dialog.EditorEmailLevel(); }, "mail"}, kSmallButton);
    dialog.pastedEmailInputText = TextArea(Captioned(section, "A level from an e-mail"), "Level text",
                                           "Paste its text here", {kColumnWidth, 300});
    const auto buttons = Row(section, 10);
    TextButton(buttons, {"Paste", Secondary, [&dialog] { dialog.PasteClipboard(); }}, kSmallButton).Wide();
    TextButton(buttons, {"Load text", Primary, [&dialog] { dialog.EditorLoadFromEmail(); }, "load"}, kSmallButton)
        .Wide();
}

Piece<LinearLayout> TwoSections(SceneObject& panel) {
    const auto sections = RowOrColumn(panel, 30);
    sections->alignment = Anchor::Top;
    return sections;
}

}  // namespace

void BuildGeneralSettingsDialog(GeneralSettingsDialog& dialog) {
    const auto sections = TwoSections(DialogPanel(dialog, "Settings"));
    const auto numbers = Section(sections);
    AddLevelNumbers(numbers, dialog);
    AddLevelTypeButtons(numbers);
    const auto choices = Section(sections);
    AddTowerButtons(choices);
    AddTilesetButtons(choices);
}

void BuildMapSettingsDialog(MapSettingsDialog& dialog) {
    const auto section = Section(DialogPanel(dialog, "Map"));
    std::tie(dialog.editorMapW, dialog.editorMapH) =
        AddSizeRow(section, "Map", [&dialog] { dialog.LevelEditorSetMapSize(); });
    std::tie(dialog.editorMapVW, dialog.editorMapVH) =
        AddSizeRow(section, "View", [&dialog] { dialog.LevelEditorSetViewSize(); });
    // The two switches differ in their name and the method they call, so the method comes in as a
    // pointer; it is captured by value because the switch calls it after this lambda has returned.
    const auto addSwitch = [&](std::string_view name, void (MapSettingsDialog::*disable)(bool) const) {
        return Switch(
            FormRow(section, name), name, false, [&dialog, disable](bool on) { (dialog.*disable)(on); }, kSmallButton);
    };
    dialog.m_disableDefaultDoorToggle = addSwitch("No default door", &MapSettingsDialog::DisableDefaultDoor);
    dialog.m_disableCookieJarToggle = addSwitch("No cookie jar", &MapSettingsDialog::DisableCookieJar);
}

void BuildFilesDialog(FilesDialog& dialog) {
    const auto sections = TwoSections(DialogPanel(dialog, "Files"));
    AddSaving(Section(sections), dialog);
    AddExchange(Section(sections), dialog);
}

void BuildPhasesDialog(EditorDialog& dialog) {
    // The Add phase button keeps a reference to these phases, so the manager must outlive the
    // dialog.
    EditorPhases& phases = LevelEditorManager::Of(dialog).phases;
    SceneObject& panel = DialogPanel(dialog, "Phases");
    Paragraph(panel,
              "A goal with the reward phaseChange starts the next phase. Its obstacles and towers arrive on the tiles "
              "that it raises.",
              TextStyle::Caption, kColumnWidth);
    // PhaseList receives the recipe for an item rather than finished rows, since the number of
    // phases changes while the editor runs.
    ContentOf(ScrollList(panel, "Phase List").Wide().Size(0, 380)).Add<PhaseList>().buildItem = [](SceneObject& item,
                                                                                                   int phaseID) {
        item.Add<LinearLayout>();
        const auto row = Card(item).Wide();
        Icon(row, phaseID == 0 ? "map" : "phase_change", 56);
        // Phase 0 is the board the level starts with; later ones go by number, so 2 reads P-2.
        Label(row, phaseID == 0 ? "P-0: the starting board" : fmt::format("P-{}", phaseID)).Wide()->alignment =
            Anchor::Left;
        const auto button = IconButton(row, fmt::format("Delete P-{}", phaseID), "trash", Danger, {}, kSmallButton);
        Operate(button, &PhaseListItem::DeleteMe).m_myLevelPhase = phaseID;
    };
    TextButton(panel, {"Add phase", Primary, [&phases] { phases.AddPhase(); }, "plus"}, kSmallButton);
}

void BuildRoadEndsDialog(RoadEndsDialog& dialog) {
    SceneObject& panel = DialogPanel(dialog, "Road ends");
    Paragraph(panel,
              "The side on which each end of a road is open. Roads go by the column and row of their first tile, from "
              "0 at the bottom left.",
              TextStyle::Caption, 640);
    SceneObject& list = ContentOf(ScrollList(panel, "Roads").Wide());
    // The choosers take their options in this order, so the option at index n stands for the
    // Direction of value n.
    const std::vector<std::string> sides{std::begin(kRoadEndNames), std::end(kRoadEndNames)};
    // Rows for the greatest number of roads are built up front, with empty titles, and their parts
    // stored by slot; dialog.rows needs at least kMaxPathSegments entries, or at() throws.
    for (int slot = 0; slot < kMaxPathSegments; ++slot) {
        const auto card = Card(list);
        RoadEndsDialog::Row& row = dialog.rows.at(slot);
        row.object = card;
        row.title = Label(card, "").Size(90, 0);
        const auto addEnd = [&](std::string_view end) {
            // The slot number keeps the names apart: in slot 3 the first chooser is Start of road
            // 3.
            const auto chooser = Chooser(Captioned(card, end).Wide(), fmt::format("{} of road {}", end, slot), sides);
            chooser.element().preferredWidth = 200;
            return chooser;
        };
        row.fakeFirstDir = addEnd("Start");
        row.fakeLastDir = addEnd("End");
    }
}
