/*
 * Builds the pause menus of the four modes, the restart question and the twist intro, and
 * registers a small display for each twist in the table. The pause menus and the twist intro all
 * run on NewPauseMenuDialog and start from the same PausePanel, which makes the dialog, the panel
 * and the level label. Each caller then adds its own texts; the twist grid follows and the buttons
 * come last, since the panel stacks its parts in the order they are added.
 */
#include "content/game/interface/PauseDialogs.h"

#include "content/game/interface/DialogParts.h"
#include "ui/dialogs/NewPauseMenuDialog.h"
#include "ui/dialogs/SmallDialogs.h"
#include "ui/dialogs/TwistDisplay.h"

namespace {

constexpr Vec2 kTwistCell{440, 116};
constexpr Vec2 kPortraitTwistCell{540, 116};
constexpr float kTwistIconSize = 88;
constexpr Vec2 kPanelSize{660, 0};

struct TwistLook {
    TwistType twist;
    const char* icon;
    const char* caption;
    const char* label = "";
    /// For a twist about one kind of tower, whose picture then takes the icon's place.
    bool isAboutOneTower = false;
};

constexpr TwistLook kTwistLooks[] = {
    {TwistType::NoCoinsForKillingRoruze, "twist_no_kill_coins", "Beating roruze pays", "No Coins"},
    {TwistType::NoCoinsForDestroyingObstacles, "twist_no_obstacle_coins", "Obstacles pay", "No Coins"},
    {TwistType::LimitTotalNumTowers, "twist_tower_limit", "All towers together"},
    {TwistType::LimitNumTowersOfType, "twist_tower_limit", "Towers of this kind", "", true},
    {TwistType::DisableSelling, "twist_no_selling", "Towers are for keeps", "No Selling"},
    {TwistType::LimitUpgradeLevelForAllTowers, "twist_upgrade_limit", "Upgrading any tower"},
    {TwistType::LimitUpgradeLevelForTowerType, "twist_upgrade_limit", "Upgrading this tower", "", true},
    {TwistType::DamageMultiplierForTowerType, "twist_damage", "This tower deals", "", true},
};

void BuildTwistDisplay(SceneObject& root, const TwistLook& look) {
    auto& display = root.Add<TwistDisplay>();
    root.Add<Image>(SurfaceSprite(Surface::Card));
    auto& layout = root.Add<LinearLayout>(Axis::Horizontal, kGap);
    layout.alignment = Anchor::Left;
    layout.padding = {16, 12, 0, 4};

    const auto picture = Area(root, "Picture", Vec2{kTwistIconSize});
    display.m_icon = Icon(picture, look.icon, kTwistIconSize);
    // The display is given the large icon, which a tower's picture can replace, so a copy of half
    // the size, 44 units, keeps the twist's own sign in the corner.
    if (look.isAboutOneTower) Icon(picture, look.icon, kTwistIconSize / 2).At(Anchor::BottomRight, {12, -6});

    const auto texts = Column(root, 0);
    texts->alignment = Anchor::Left;
    Label(texts, look.caption, TextStyle::Caption);
    display.m_labelText = Label(texts, look.label, TextStyle::Heading).Named("TwistLabel");
}

/// A dialog with the level's name; its own texts go below that, and AddTwists() ends it.
struct PausePanel {
    // Both refer to objects in the scene, so copying the struct or letting it go out of scope
    // leaves the dialog untouched. For the same reason the const methods can still set the
    // dialog's fields.
    NewPauseMenuDialog& dialog;
    SceneObject& panel;

    static PausePanel Add(SceneObject& parent, std::string_view name, std::string_view title, Tone ribbon) {
        SceneObject& root = AddHiddenDialog(parent, name);
        const PausePanel built{root.Add<NewPauseMenuDialog>(),
                               WoodPanel(root, title, {.ribbon = ribbon, .size = kPanelSize})};
        built.dialog.m_woodBG = FrameOf(built.panel).rect();
        built.dialog.m_actualLevel = Label(built.panel, "", TextStyle::Heading).Named("LevelLabel");
        return built;
    }

    // Finish() calls this itself, so only a dialog completed without Finish() calls it directly,
    // as the twist intro does. A second call would add a second grid, and the dialog would keep
    // hold of the later one only.
    void AddTwists() const {
        const auto grid = CellGrid(panel, kTwistCell, 2).Named("Twists");
        WhenTurned(grid, [&layout = *grid](bool portrait) {
            layout.constraintCount = portrait ? 1 : 2;
            layout.cellSize = portrait ? kPortraitTwistCell : kTwistCell;
        });
        // Panel and display area are the same object, so hiding the one hides the displays in the
        // other.
        dialog.m_twistSubPanel = dialog.m_twistDisplayArea = grid;
    }

    /// Resuming stands below the panel, where the intro has its play button.
    SceneObject& Finish(const PlayControls& controls, const std::vector<ButtonSpec>& waysOut) const {
        AddTwists();
        ButtonRow(panel, waysOut);
        // Captures controls by reference, so the PlayControls must outlive the menu;
        // BuildPauseDialogs() passes a member of the game manager.
        TextButton(ButtonsBelow(panel), {"Resume", Primary, [&controls] { controls.ClosePauseMenu(); }, "play"})
            .element()
            .minWidth = 340;
        return dialog.Object();
    }
};

SceneObject& AddLevelPause(SceneObject& parent, const PlayControls& controls, bool isMastery) {
    const auto menu = PausePanel::Add(parent, isMastery ? "MasteryModePauseMenu" : "PauseMenu", "Paused",
                                      isMastery ? Special : Secondary);
    // Of the pause menus, only this one sets m_towerUpgradeLevel; in the others the field stays
    // unset.
    if (isMastery) {
        const auto card = Card(menu.panel).Wide();
        Icon(card, "star_mastery", 88);
        menu.dialog.m_towerUpgradeLevel = Label(card, "");
    }
    return menu.Finish(controls, {{"Quit", Danger, NewPauseMenuDialog::QuitGame, "map"},
                                  {"Restart", Secondary, NewPauseMenuDialog::RestartLevel, "restart"}});
}

// Serves both challenge modes, which differ in name, icon and the action for giving up. Unlike the
// level menus it offers no restart: the run is either given up or saved.
SceneObject& AddChallengePause(SceneObject& parent, const PlayControls& controls, std::string_view name,
                               const IconRef& icon, ButtonAction giveUp) {
    const auto menu = PausePanel::Add(parent, name, "Paused", Special);
    const auto card = Card(menu.panel).Wide();
    Icon(card, icon, 88);
    const auto texts = Column(card, 0);
    menu.dialog.m_challengeModeLevelNumber = Label(texts, "");
    menu.dialog.m_challengeModeTotalStars = Label(texts, "");
    return menu.Finish(
        controls, {{"Give Up", Danger, std::move(giveUp), {}, "GiveUp"},
                   {"Save & Quit", Secondary, NewPauseMenuDialog::SaveAndQuitChallengeMode, "save", "SaveAndQuit"}});
}

SceneObject& AddRestartConfirmation(SceneObject& parent) {
    SceneObject& root = AddHiddenDialog(parent, "RestartConfirmation");
    root.Add<RestartConfirmation>();
    SceneObject& panel = WoodPanel(root, "Restart?");
    Paragraph(panel, "This level will start again from the beginning.");
    ButtonRow(panel, {{"Back", Secondary, RestartConfirmation::BackToPauseMenu, "back"},
                      {"Restart", Primary, RestartConfirmation::RestartLevel, "restart"}});
    return root;
}

}  // namespace

void RegisterTwistDisplays() {
    for (const TwistLook& look : kTwistLooks) {
        // Captures look by reference, which holds because kTwistLooks is a static array that lasts
        // as long as the program. If the loop variable were a copy, the builder would be left with
        // a dangling reference.
        RegisterTemplate(TwistDisplay::PrefabPath(look.twist),
                         [&look](SceneObject& root) { BuildTwistDisplay(root, look); });
    }
}

void BuildPauseDialogs(SceneObject& parent, Zi2GameManager& game) {
    GameCommonManager& gcm = game.gcm;
    gcm.normal.pauseMenuDialog = AddLevelPause(parent, game.controls, false);
    gcm.masteryMode.pauseMenuDialog = AddLevelPause(parent, game.controls, true);
    gcm.challengeMode.pauseMenuDialog = AddChallengePause(parent, game.controls, "ChallengePauseMenu", "star",
                                                          NewPauseMenuDialog::GiveUpAndQuitChallengeMode);
    gcm.masteryChallengeMode.pauseMenuDialog =
        AddChallengePause(parent, game.controls, "MasteryChallengePauseMenu", "star_mastery",
                          NewPauseMenuDialog::GiveUpAndQuitMasteryChallengeMode);
    gcm.restartConfirmationDialog = AddRestartConfirmation(parent);
}

SceneObject& AddTwistIntro(SceneObject& parent) {
    const auto intro = PausePanel::Add(parent, "TwistIntroDialog", "Twist!", Special);
    // PausePanel::Add() makes this label for every dialog. It is switched off here and not
    // removed, so m_actualLevel still points to a label that the dialog can write to.
    intro.dialog.m_actualLevel->Object().SetActive(false);
    IconLabel(intro.panel, "twist", "This level bends the rules");
    intro.AddTwists();
    // The capture names the component and not intro, which is a local that ends with this
    // function.
    TextButton(ButtonsBelow(intro.panel),
               {"OK", Primary, [&dialog = intro.dialog] { dialog.ResumeGame(); }, {}, "TwistOk"})
        .element()
        .minWidth = 280;
    return intro.dialog.Object();
}
