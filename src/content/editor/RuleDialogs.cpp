// The dialogs for goals and twists.

#include "content/editor/EditorParts.h"
#include "ui/editor/dialogs/GameGoalsDialog.h"
#include "ui/editor/dialogs/TheTwistEditorDialog.h"
#include "ui/editor/widgets/GameGoalCriteriaListItem.h"
#include "ui/editor/widgets/GameGoalListItem.h"

namespace {

// Builds the goals dialog as rows within rows and the twists dialog as a fixed set of slots. Goals
// and criteria come and go while the level is edited, so this code hands over functions instead of
// finished rows: the dialog gets BuildGoalRow, and a goal row gets BuildCriterionRow for its own
// criteria. A row builder puts its component on the root object first and then stores the controls
// in it.
constexpr Vec2 kGoalPanelSize{1180, 1400};  // as much of it as the screen has room for
constexpr float kSmallButton = 68;
constexpr int kHighestTowerLevel = 3;

/// Controls side by side in landscape, and above one another in portrait.
Piece<LinearLayout> ControlLine(SceneObject& parent) {
    const auto line = RowOrColumn(parent, 10).Wide();
    line->alignment = Anchor::Left;
    line->stretchChildren = true;
    return line;
}

Piece<Dropdown> AddChooser(SceneObject& line, std::string_view name, float width) {
    // The list of options starts empty; whoever holds the dropdown has to fill it.
    const auto chooser = Chooser(Captioned(line, name), name, {});
    chooser.element().preferredWidth = width;
    return chooser;
}

NumberField& AddNumber(SceneObject& line, const NumberRule& rule) {
    return AddNumberField(Captioned(line, rule.name), rule, 140);
}

void BuildCriterionRow(SceneObject& root) {
    auto& item = root.Add<GameGoalCriteriaListItem>();
    root.Add<Image>(SurfaceSprite(Surface::Rounded), Rgb(0xfff8e6));
    auto& layout = root.Add<LinearLayout>(Axis::Horizontal, 10);
    layout.padding = {14, 10, 4, 10};
    // Captions sit above their controls, so aligning at the bottom puts the delete button level
    // with the fields.
    layout.alignment = Anchor::BottomLeft;

    const auto line = ControlLine(root);
    item.m_criteriaTypeDropdown = AddChooser(line, "Criterion", 300);
    item.m_doodadTypeDropdown = AddChooser(line, "Obstacle", 390);
    item.m_towerTypeDropdown = AddChooser(line, "Tower", 250);
    item.m_towerLevelInputField = AddNumber(line, {"Tower level", 1, kHighestTowerLevel});
    item.m_valueInputField = AddNumber(line, {"Amount", 0, kLargestAmount});
    item.m_durationInputField = AddNumber(line, {"Seconds", 1, 99'999, false});
    // Belongs to the root and not to the line, so it stays beside the controls when these are
    // stacked in portrait.
    IconButton(
        root, "Delete criterion", "minus", Danger, [&item] { item.DeleteMe(); }, kSmallButton);
}

void BuildGoalRow(SceneObject& root) {
    auto& item = root.Add<GameGoalListItem>();
    root.Add<LinearLayout>();
    const auto card = Card(root, Axis::Vertical).Wide();
    card->stretchChildren = true;

    const auto head = Row(card, 10);
    head->alignment = Anchor::BottomLeft;
    const auto line = ControlLine(head);
    item.m_goalRewardTypeDropdown = AddChooser(line, "Reward", 340);
    item.m_valueInputField = AddNumber(line, {"Gold", 0, kLargestAmount});
    item.m_towerTypeDropdown = AddChooser(line, "Unlocked tower", 250);
    IconButton(
        head, "Add criterion", "plus", Primary, [&item] { item.OnAddCriteria(); }, kSmallButton);
    IconButton(
        head, "Delete goal", "trash", Danger, [&item] { item.DeleteMe(); }, kSmallButton);

    const auto criteria = Column(card, 8).Named("Criteria");
    criteria->stretchChildren = true;
    item.m_criteriaContainer = criteria;
    item.buildCriterionRow = BuildCriterionRow;
}

}  // namespace

void BuildGameGoalsDialog(GameGoalsDialog& dialog) {
    SceneObject& panel = DialogPanel(dialog, "Goals", kGoalPanelSize);
    dialog.gameGoalsTitle = TitleOf(panel);
    const auto list = ScrollList(panel, "Goal List").Wide().Tall();
    dialog.gameGoalListContents = ContentOf(list);
    dialog.buildGoalRow = BuildGoalRow;
    // Binds `view` to the list itself, because the handle `list` is gone once this function
    // returns. AddGoal runs first, and what it returns is the place to scroll to.
    const auto addGoal = [&dialog, &view = *list] { view.ScrollTo(dialog.AddGoal()); };
    TextButton(panel, {"Add goal", Primary, addGoal, "plus"}, 76);
}

void BuildTwistDialog(TheTwistEditorDialog& dialog) {
    SceneObject& list = ContentOf(ScrollList(DialogPanel(dialog, "Twists", {1120, 0}), "Twist List").Wide());
    // The number is used for the slot's name first and goes up after the caption is made, so the
    // first slot gets both Slot 1 and Twist 1.
    for (int number = 1; TheTwistEditorDialog::Slot & slot : dialog.slots) {
        const auto line = ControlLine(Card(list).Named(fmt::format("Slot {}", number)));
        slot.m_twistTypeDropdown = AddChooser(line, fmt::format("Twist {}", number++), 500);
        slot.m_twistTowerTypeDropdown = AddChooser(line, "Tower", 260);
        slot.m_twistValueInputField = AddNumber(line, {"Value", 0, 999, false});
    }
}
