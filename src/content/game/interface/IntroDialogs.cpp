/*
 * Builds the two dialogs that introduce a level, one for normal play and one for mastery mode, and
 * registers the tower level icon and the two scenes of challenge instructions. Both dialogs run on
 * the same LevelIntroDialog component: a shared panel with the motto and the winning criteria
 * comes first, then each dialog adds its own middle part and ends with a row of buttons that
 * starts with Quit. The builders create the objects and store them in the component's fields.
 * Finally both dialogs are given one twist intro and handed to GameCommonManager.
 */
#include "content/game/interface/IntroDialogs.h"

#include "content/art/Icons.h"
#include "content/game/interface/DialogParts.h"
#include "content/game/interface/GoalPanels.h"
#include "content/game/interface/PauseDialogs.h"
#include "ui/dialogs/LevelIntroDialog.h"
#include "ui/dialogs/SmallDialogs.h"
#include "ui/dialogs/TowerLevelIcon.h"

namespace {

constexpr std::string_view kTowerLevelIconPath = "Dialogs/TowerLevelIcon";
constexpr Vec2 kTowerCell{128, 132};
constexpr float kArrowSize = 32;
// The column takes this as negative spacing, so each arrow covers 14 of the 32 units of the one
// before and starts only 18 further on.
constexpr float kArrowOverlap = 14;
constexpr int kTowersAbreastInPortrait = 4;
constexpr int kTowersAbreastInLandscape = 7;
constexpr Vec2 kPanelMargin{10, 50};  // in landscape the dialog shrinks its panel
constexpr float kCriteriaScale = 1.45f;
constexpr float kCriteriaHeight = 122;

void BuildTowerLevelIcon(SceneObject& root) {
    auto& icon = root.Add<TowerLevelIcon>();
    root.Add<Image>(SurfaceSprite(Surface::Card));
    icon.m_towerIcon = Icon(root, {}, 88).At(Anchor::Top, {-10, -4});
    icon.m_towerLevel = Label(root, "").Named("TowerLevel").At(Anchor::Bottom, {-10, 4});

    const auto arrows = Column(root, -kArrowOverlap).At(Anchor::BottomRight, {-4, 12});
    for (int i = 0; i < TowerLevelIcon::kMaxArrows; ++i) {
        icon.m_greenArrows[i] = Icon(arrows, "better", kArrowSize).Named("Better");
        icon.m_redArrows[i] = Icon(arrows, "worse", kArrowSize).Named("Worse");
    }
}

void AddMotto(SceneObject& panel, LevelIntroDialog& dialog) {
    const auto motto = Row(panel);
    Icon(motto, PropIconPath(DoodadType::eCookieJar), 160);
    Paragraph(motto, "Keep the roruze away from your cookies!", TextStyle::Heading, 370);
    dialog.m_motto = motto;
}

void AddWinCriteria(SceneObject& panel, LevelIntroDialog& dialog) {
    const auto section = Column(panel, 4).Wide();
    dialog.m_winCriteriaSection = section;
    Label(section, "To win", TextStyle::Heading);
    const auto slot = Area(section, "Criteria", {0, kCriteriaHeight}).Wide();
    Backing(slot, Surface::Pill);

    // The rows are those of the goal panels, enlarged as far as they fit.
    const auto room = Layer(slot, "Enlarged");
    // Narrows the layer so that it fills the slot's width again once it is scaled. With 1.45 the
    // anchors run from about 0.155 to 0.845, which is 0.69 of the width, and 0.69 x 1.45 is 1. The
    // anchors keep their y values, so the height does grow by the scale.
    room->anchorMin = Vec2{0.5f - 0.5f / kCriteriaScale, room->anchorMin->y};
    room->anchorMax = Vec2{0.5f + 0.5f / kCriteriaScale, room->anchorMax->y};
    room.Object().SetLocalScale(kCriteriaScale);
    const auto rows = Row(room, 12);
    rows.Object().Get<SizeFitter>().marginInParent = Vec2{12, 0};
    dialog.m_winCriteriaRoot = rows;
    dialog.m_criteriaDisplayPrefab = LoadTemplate(kCriterionRowPath);
}

void AddUpgradeLevels(SceneObject& panel, LevelIntroDialog& dialog) {
    const auto texts = Column(panel, 0);
    dialog.m_recommendedTowerUpgradeLevel = Label(texts, "").Named("RecommendedLevel");
    dialog.m_yourUpgradeLevels = Label(texts, "Your upgrade levels", TextStyle::Caption);

    const auto towers = CellGrid(panel, kTowerCell, kTowersAbreastInLandscape, 8);
    // The callback outlives this function, so it captures the grid component itself and not the
    // local handle. Seven towers, for example, take one row in landscape and two in portrait.
    WhenTurned(towers, [&grid = *towers](bool portrait) {
        grid.constraintCount = portrait ? kTowersAbreastInPortrait : kTowersAbreastInLandscape;
    });
    dialog.m_availableDefensesRoot = towers;
    dialog.m_towerLevelIconPrefab = LoadTemplate(kTowerLevelIconPath);
}

void AddUpgradeHint(SceneObject& upgradeButton, LevelIntroDialog& dialog) {
    // Bubble and hand share one hidden layer, so the dialog can show or hide the whole hint
    // through this single object.
    const auto hint = Layer(upgradeButton, "UpgradeHint").Hidden();
    dialog.m_upgradeTutorialStuff = hint;
    const auto bubble = Bubble(hint).At(Anchor::Top);
    bubble.rect().pivot = {0.72f, 0};
    Icon(bubble, "UI/biBlaster", 88);
    Label(bubble, "Upgrade your Toy Blaster\nto level 7 first!");
    Pulse(PointingHand(hint).At(Anchor::Right, {40, -60}), 0.15f);
}

// Returns the panel still open at its end: what the caller adds next lands below the winning
// criteria. The title on the ribbon doubles as the dialog's level label, so the text given here is
// only a first value.
SceneObject& AddIntroPanel(SceneObject& root, LevelIntroDialog& dialog, Tone ribbon) {
    SceneObject& panel = WoodPanel(root, "World", {.ribbon = ribbon, .size = {820, 0}});
    panel.Get<LinearLayout>().spacing = kGap * 0.7f;
    dialog.m_woodBG = FrameOf(panel).rect();
    dialog.m_levelLabel = TitleOf(panel);
    AddMotto(panel, dialog);
    AddWinCriteria(panel, dialog);
    return panel;
}

// Quit goes in first and so leads the row; the caller adds its other buttons to the row returned.
Piece<LinearLayout> AddButtonsWithQuit(SceneObject& panel, LevelIntroDialog& dialog) {
    const auto buttons = ButtonsBelow(panel);
    FrameOf(panel).Object().Get<SizeFitter>().marginInParent = kPanelMargin;
    dialog.m_giveUpAndQuitButton = IconButton(buttons, "Quit", "back", Danger, LevelIntroDialog::GiveUpAndQuit);
    return buttons;
}

LevelIntroDialog& AddNormalIntro(SceneObject& parent) {
    SceneObject& root = AddHiddenDialog(parent, "LevelIntroDialog");
    auto& dialog = root.Add<LevelIntroDialog>();
    SceneObject& panel = AddIntroPanel(root, dialog, Danger);
    AddUpgradeLevels(panel, dialog);

    const auto shopping = Row(panel);
    dialog.m_shopButton = TextButton(shopping, {"Shop", Secondary, LevelIntroDialog::OnTappedOpenShop, "shop"});
    dialog.m_upgradeButton =
        TextButton(shopping, {"Upgrades", Secondary, LevelIntroDialog::OnOpenUpgradeDialog, "upgrade"});
    // Hangs on the upgrade button, so m_upgradeButton must be set before this call dereferences
    // it.
    AddUpgradeHint(*dialog.m_upgradeButton, dialog);

    const auto buttons = AddButtonsWithQuit(panel, dialog);
    dialog.m_playMasteryModeButton =
        TextButton(buttons, {"Mastery", Special, LevelIntroDialog::EnableMasteryMode, "star_mastery", "PlayMastery"});
    // The handlers passed by name alone are static functions, while Play needs this very dialog
    // and captures it by reference. Button and component belong to the same root, which keeps the
    // reference good as long as the button exists.
    TextButton(buttons, {"Play", Primary, [&dialog] { dialog.OnTappedPlay(); }, "play"}).element().minWidth = 250;
    return dialog;
}

// Leaves out the upgrade levels, the shopping row and the hint, so those fields of the component
// stay unset here, just as m_masteryTowerLevel stays unset in the normal dialog. Code in
// LevelIntroDialog has to allow for both.
LevelIntroDialog& AddMasteryIntro(SceneObject& parent) {
    SceneObject& root = AddHiddenDialog(parent, "MasteryModeLevelIntroDialog");
    auto& dialog = root.Add<LevelIntroDialog>();
    SceneObject& panel = AddIntroPanel(root, dialog, Special);

    const auto card = Card(panel).Wide();
    Icon(card, "star_mastery", 130);
    const auto texts = Column(card, 4);
    Label(texts, "Mastery Mode", TextStyle::Heading);
    dialog.m_masteryTowerLevel = Label(texts, "");

    const auto buttons = AddButtonsWithQuit(panel, dialog);
    TextButton(buttons, {"Normal", Secondary, LevelIntroDialog::DisableMasteryMode, "star", "PlayNormal"});
    TextButton(buttons, {"Play", Primary, [&dialog] { dialog.OnTappedPlayMasteryMode(); }, "play"}).element().minWidth =
        250;
    return dialog;
}

// Copying a rule copies only the pointers, so the texts must last as long as the program, as
// string literals do.
struct Rule {
    const char* icon;
    const char* text;
};

template <class Manager>
void RegisterInstructions(std::string_view title, const std::vector<Rule>& rules) {
    // Title and rules are captured by value because the builder can run after the caller's
    // temporary list is gone. Manager has to offer kSceneName and a static OnDismissDialog.
    Scenes::Register(Manager::kSceneName, [title, rules](SceneObject& root) {
        root.Add<Manager>();
        SceneObject& panel = WoodPanel(root, title, {.ribbon = Special, .sortOrder = kMessageOrder});
        for (const Rule& rule : rules) {
            const auto card = Card(panel).Wide();
            Icon(card, rule.icon, 88);
            Paragraph(card, rule.text, TextStyle::Body, 560)->alignment = Anchor::Left;
        }
        ButtonRow(panel, {{"Let's go!", Primary, Manager::OnDismissDialog, "play", "InstructionsOk"}});
    });
}

}  // namespace

void RegisterIntroTemplates() {
    RegisterTemplate(kTowerLevelIconPath, BuildTowerLevelIcon);
    RegisterInstructions<StarChallengeInstructionsDialogManager>(
        "Star Challenge", {{"star", "Earn as many stars as you can, level after level."},
                           {"wave", "Each level is tougher than the last. Lose one and the run is over."},
                           {"UI/biUFO", "In a tight spot? Call in the UFO!"}});
    RegisterInstructions<MasteryChallengeInstructionsDialogManager>(
        "Mastery Challenge", {{"star_mastery", "Play all 20 levels in a row, for up to 60 stars."},
                              {"upgrade", "Each level sets your upgrade level, and perks don't count."},
                              {"wave", "Lose one level and the run is over."}});
}

void BuildIntroDialogs(SceneObject& parent, GameCommonManager& gcm) {
    LevelIntroDialog& normal = AddNormalIntro(parent);
    LevelIntroDialog& mastery = AddMasteryIntro(parent);
    // One twist intro serves both modes, so a change to it shows in either.
    normal.m_twistIntroDialog = mastery.m_twistIntroDialog = AddTwistIntro(parent);
    gcm.m_levelIntroDialog = normal.Object();
    gcm.m_masteryModeLevelIntroDialog = mastery.Object();
}
