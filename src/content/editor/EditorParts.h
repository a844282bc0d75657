#pragma once

// What the editor's panel and dialogs are put together from.

#include "content/kit/Kit.h"
#include "core/data/Vocabulary.h"
#include "ui/editor/dialogs/EditorDialog.h"
#include "ui/editor/widgets/NumberField.h"

class FilesDialog;
class GameGoalsDialog;
class GeneralSettingsDialog;
class MapSettingsDialog;
class RoadEndsDialog;
class SpawnSpotDialog;
class TheTwistEditorDialog;
class WavesDialog;

/// The most that a field takes for coins, hit points and the like. Far more would overflow in play.
inline constexpr double kLargestAmount = 99'999'999;

SpritePtr ToolIcon(EditorMode mode, Zi2Tileset tileset);

/// A picture over a caption, for a cell of a grid.
Piece<Button> PictureButton(SceneObject& parent, const ButtonSpec& spec, float iconSize);
/// Gives a button the component whose operation its tap calls.
template <class T>
T& Operate(const Piece<Button>& button, void (T::*operation)() const) {
    T& component = button.Object().Add<T>();
    button->onClick = [&component, operation] { (component.*operation)(); };
    return component;
}
/// A ring around a button.
SceneObject& CurrentMark(SceneObject& button, float outset = 5);
/// Rings a button for as long as `isCurrent` holds.
void MarkWhile(SceneObject& button, std::function<bool()> isCurrent);

/// A column with a caption, for the one control that is added to it.
Piece<LinearLayout> Captioned(SceneObject& parent, std::string_view caption);
/// Named after its rule.
NumberField& AddNumberField(SceneObject& parent, const NumberRule& rule, float width = 170);

/// The panel of a dialog, whose corner button closes it. `size` as in PanelOptions.
SceneObject& DialogPanel(EditorDialog& dialog, std::string_view title, Vec2 size = Vec2{0});

// Each fills the object of a dialog.
void BuildMapSettingsDialog(MapSettingsDialog& dialog);
void BuildFilesDialog(FilesDialog& dialog);
void BuildGeneralSettingsDialog(GeneralSettingsDialog& dialog);
void BuildPhasesDialog(EditorDialog& dialog);
void BuildRoadEndsDialog(RoadEndsDialog& dialog);
void BuildWavesDialog(WavesDialog& dialog);
void BuildSpawnSpotDialog(SpawnSpotDialog& dialog);
void BuildGameGoalsDialog(GameGoalsDialog& dialog);
void BuildTwistDialog(TheTwistEditorDialog& dialog);
