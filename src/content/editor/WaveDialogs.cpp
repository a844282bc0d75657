// The dialogs that edit a door's hundred waves.

#include "content/editor/EditorParts.h"
#include "ui/editor/dialogs/SpawnSpotDialog.h"
#include "ui/editor/dialogs/WavesDialog.h"
#include "ui/editor/widgets/WaveListView.h"

namespace {

// Builds two dialogs around one shared part, a pair of lists in which the user picks a wave and
// then a type for it. Rows and palette entries carry the same component, WaveTypeListItem, and
// differ in the operation that a tap calls: SelectMe or SetSelectedWaveType. AddWaveList puts the
// WaveListView on the object that holds both lists, and the dialog stores it for later use.
constexpr Vec2 kPanelSize{1160, 1400};  // as much of it as the screen has room for
constexpr float kItemHeight = 60;
constexpr int kMostWaves = 9999;

Piece<Text> AddTypeText(SceneObject& item, TextStyle style) {
    const auto text = Label(item, "", style).Wide();
    text->fontSize = 28;
    text->minFontSize = 16;
    return text;
}

WaveTypeListItem& AddWaveRow(SceneObject& rows, int index) {
    // Waves count from 1 in names and from 0 in the list, so index 0 is Wave 1.
    const auto button = BlankButton(rows, fmt::format("Wave {}", index + 1), Neutral, {}, kItemHeight);
    auto& row = Operate(button, &WaveTypeListItem::SelectMe);
    row.myWaveNumText = Label(button, "", TextStyle::Caption).Size(48, 0);
    row.myWaveTypeText = AddTypeText(button, TextStyle::Body);
    row.myWaveTypeText->alignment = Anchor::Left;
    row.myHighlightImage = CurrentMark(button, 0);
    return row;
}

void AddPaletteEntry(SceneObject& palette, WAVETYPE type) {
    const auto button = BlankButton(palette, NameOf(type), Secondary, {}, kItemHeight);
    auto& entry = Operate(button, &WaveTypeListItem::SetSelectedWaveType);
    entry.myWaveTypeText = AddTypeText(button, TextStyle::Outlined);
    entry.myWaveTypeText->outlineColor = OutlineOn(Secondary);
    // Comes last, once the text and its outline are in place for the type to be shown in.
    entry.SetWaveType(type, 0);
}

/// A scroll list that shares the room equally with its neighbour.
SceneObject& AddHalf(SceneObject& halves, std::string_view caption, std::string_view name) {
    const auto half = Captioned(halves, caption).Wide().Tall();
    // Equal preferred sizes keep the contents from tipping the balance; both directions are set
    // because the halves lie side by side or one above the other.
    half.element().preferredWidth = half.element().preferredHeight = 200;
    return ContentOf(ScrollList(half, name, Axis::Vertical, 4).Tall());
}

WaveListView& AddWaveList(SceneObject& panel) {
    const auto halves = RowOrColumn(panel).Wide().Tall();
    halves->stretchChildren = true;
    auto& list = halves.Object().Add<WaveListView>();

    SceneObject& rows = AddHalf(halves, "Pick a wave...", "Wave List");
    // Added in wave order, so a row's position in `rows` is the index of its wave.
    for (int index = 0; index < kWaveListLength; ++index) list.rows.emplace_back(AddWaveRow(rows, index));
    SceneObject& palette = AddHalf(halves, "...then what it brings", "Wave Palette");
    for (WAVETYPE type : AllOf<WAVETYPE>()) AddPaletteEntry(palette, type);
    return list;
}

NumberField& AddHeadField(SceneObject& panel, const NumberRule& rule) {
    const auto row = Row(panel);
    Label(row, rule.name);
    return AddNumberField(row, rule);
}

}  // namespace

void BuildWavesDialog(WavesDialog& dialog) {
    SceneObject& panel = DialogPanel(dialog, "Waves", kPanelSize);
    dialog.editorNumWavesText = AddHeadField(panel, {"Number of waves", 1, kMostWaves});
    dialog.waveList = AddWaveList(panel);
}

void BuildSpawnSpotDialog(SpawnSpotDialog& dialog) {
    SceneObject& panel = DialogPanel(dialog, "Spawn door", kPanelSize);
    dialog.spawnSpotHPText = AddHeadField(panel, {"Hit points", 1, kLargestAmount});
    dialog.waveList = AddWaveList(panel);
}
