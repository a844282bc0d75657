/*
 * Builds the win and lose dialogs for the normal, mastery, challenge and mastery challenge modes,
 * all hidden at first. AddWinDialog assembles a win dialog from its options and stores the root
 * and a function to show it in the mode's ModeDialogs. The lose dialogs come in two forms, a plain
 * one and one that reports on a challenge run. The win dialogs load the loot display by its path,
 * which RegisterLootDisplay registers.
 */
#include "content/game/interface/EndDialogs.h"

#include "content/game/interface/DialogParts.h"
#include "content/kit/Currency.h"
#include "content/sounds/Sounds.h"
#include "core/sound/PlayOneshotSoundOnAwake.h"
#include "engine/animation/Animator.h"
#include "engine/shapes/Shape.h"
#include "ui/dialogs/NewLoseDialog.h"
#include "ui/dialogs/NewPauseMenuDialog.h"
#include "ui/dialogs/NewWinDialog.h"
#include "ui/dialogs/StarAnimation.h"

namespace {

constexpr std::string_view kLootDisplayPath = "Dialogs/LootDisplay";
constexpr Vec2 kPanelSize{700, 0};
constexpr float kStarSize = 140;
constexpr float kRaysSize = 1500;
constexpr float kRaysDegreesPerSecond = 12;

constexpr int kConfettiCount = 48;
constexpr std::array kConfettiColors{kBrightGold, kBrightGreen, kBrightBlue, kBrightRed, kWhite};

SceneObject& AddRays(SceneObject& parent) {
    const auto rays = Icon(parent, "rays", kRaysSize).Named("Rays");
    rays->color = Rgb(0xfff1c4).WithAlpha(0.38f);
    rays.Object().Add<Animator>([&object = rays.Object()](const Animator& animator) {
        // The angle comes from the age and not from the last angle, so the speed does not depend
        // on the frame rate. At 12 degrees per second, a turn takes 30 seconds.
        object.SetLocalEuler({0, 0, kRaysDegreesPerSecond * animator.Age()});
    });
    return rays;
}

SceneObject& AddTwinkles(SceneObject& parent) {
    SceneObject& layer = Layer(parent, "Twinkles");
    constexpr std::array<Vec2, 4> kPlaces{{{-235, 75}, {240, 60}, {-115, 95}, {125, 100}}};
    for (const Vec2 place : kPlaces) {
        SceneObject& twinkle = Icon(layer, "sparkle", 52).At(Anchor::Center, place);
        twinkle.Get<Image>().color = kBrightGold;
        // The horizontal place doubles as the phase. The four differ, so the twinkles do not blink
        // in step.
        twinkle.Add<Animator>([&twinkle, phase = place.x](const Animator& animator) {
            // The sine is negative for half of each cycle of about 2.1 seconds. Cutting it off at
            // zero keeps the twinkle dark for that time instead of showing it mirrored.
            twinkle.SetLocalScale(std::max(0.f, std::sin(3 * animator.Age() + phase)));
        });
    }
    return layer;
}

/// Made when it is first shown, since most of the scene's win dialogs never are.
class Confetti final : public Component {
    void OnCreate() override {
        for (int i = 0; i < kConfettiCount; ++i)
            Object().AddChild("Scrap", [i](SceneObject& scrap) { BuildScrap(scrap, i); });
    }

    static void BuildScrap(SceneObject& scrap, int index) {
        // Maps noise from -1..1 to 0..1. It depends only on the index and the seed, so a scrap
        // takes the same path each time, and different seeds give it unrelated values.
        const auto random = [index](int seed) { return (Noise({static_cast<float>(index), 1, 2}, seed) + 1) / 2; };
        auto& rect = scrap.Add<RectTransform>().SetSize({16, 26});
        // The colors take turns. Of 48 scraps, the first three colors get ten each and the last
        // two get nine.
        scrap.Add<Image>(nullptr, kConfettiColors[index % kConfettiColors.size()]);
        scrap.Add<Animator>([&scrap, &rect, x = random(1), start = random(2),
                             speed = 0.16f + 0.14f * random(3)](const Animator& animator) {
            // Counts in whole falls, and starts up to 0.6 below zero to stagger the scraps. With a
            // speed of 0.2 and a start of 0.5 it begins at -0.3, so the scrap waits 1.5 seconds.
            const float fallen = speed * animator.Age() - start * 0.6f;
            const float sway = 20 * (fallen + x);
            // Anchors are fractions of the parent, so the confetti fits any screen. A waiting
            // scrap is held at 1.1, just above the top. It then falls to -0.1, below the bottom,
            // where the remainder wraps around and sends it back up.
            rect.anchorMin =
                rect.anchorMax = {x + 0.015f * std::sin(sway), 1.1f - 1.2f * std::fmod(std::max(fallen, 0.f), 1.f)};
            scrap.SetLocalEuler({0, 0, Degrees(sway)});
            // The height shrinks, turns negative and grows again, which looks like a scrap
            // tumbling over.
            scrap.SetLocalScale({1, std::cos(2 * sway), 1});
        });
    }
};

void AddStars(SceneObject& panel, NewWinDialog& dialog) {
    const StarRow stars = Stars(panel, 0, kStarSize, true);
    auto& animation = stars.row.Object().Add<StarAnimation>();
    // A copy of the row's stars, so the one added next is known to the animation only.
    animation.stars = stars.stars;
    // The fourth star, for mastery, lands on the middle one.
    animation.stars.emplace_back(
        Icon(*stars.stars[1]->Parent(), "star_mastery").Fill(Padding::All(-14)).Named("Star4").Hidden());
    animation.starSound = ClipOf(Sound::StarEarned);
    dialog.m_starAnimation = animation;
    dialog.m_twoStarWinEffect = AddTwinkles(stars.row);
}

void AddCelebration(SceneObject& panel, NewWinDialog& dialog) {
    // The effects go beside the panel's frame and not into the panel, so they can fill the screen
    // and are left out of its layout.
    SceneObject& screen = *FrameOf(panel).Object().Parent();
    dialog.m_oneStarWinEffect = AddRays(screen);
    dialog.m_oneStarWinEffect->SetSiblingIndex(0);
    dialog.m_threeStarWinEffect = Layer(screen, "Confetti").Hidden();
    // The layer is already hidden at this point, which is what puts off making the scraps.
    dialog.m_threeStarWinEffect->Add<Confetti>();
    // The rays are at 0 and the confetti at 1, so both stay behind the panel.
    dialog.m_threeStarWinEffect->SetSiblingIndex(1);
}

void AddLoot(SceneObject& panel, NewWinDialog& dialog) {
    const auto loot = Row(panel, kGap / 2).Named("Loot").Wide();
    const auto addTray = [&loot](std::string_view caption) {
        const auto tray = Card(loot, Axis::Vertical).Wide();
        tray->spacing = 0;
        Label(tray, caption, TextStyle::Caption);
        return tray;
    };
    dialog.m_loot = loot;
    // The trays are made in the order of the list, so "Loot" is both the first entry and the first
    // in the row.
    dialog.m_lootTrayRT = {addTray("Loot"), addTray("Bonus")};
    dialog.m_currencyDisplayPrefab = LoadTemplate(kLootDisplayPath);
}

// What sets one mode's win dialog apart from another's. Without a next function, the dialog's
// button only leaves the game.
struct WinOptions {
    std::string_view name;
    bool isChallenge = false;
    bool isMasteryMode = false;
    // A pointer to a member, since the dialog that it is called on does not exist yet when the
    // options are written.
    void (NewWinDialog::*next)() const = nullptr;
};

void AddWinDialog(SceneObject& parent, ModeDialogs& mode, const WinOptions& options) {
    SceneObject& root = AddHiddenDialog(parent, options.name);
    root.Add<PlayOneshotSoundOnAwake>().m_audioClip = ClipOf(Sound::LevelWon);
    auto& dialog = root.Add<NewWinDialog>();
    dialog.m_isChallengeModeDialog = options.isChallenge;
    dialog.m_isMasteryModeDialog = options.isMasteryMode;

    SceneObject& panel = WoodPanel(root, "You Win!", {.ribbon = Primary, .size = kPanelSize});
    panel.Get<LinearLayout>().spacing = kGap * 0.7f;
    AddCelebration(panel, dialog);
    AddStars(panel, dialog);
    dialog.m_masteredText = Label(panel, "Mastered!", TextStyle::Heading);
    dialog.m_notMasteredText = Label(panel, "Earn 3 stars to master it");
    // Other modes leave these two fields as they are.
    if (options.isChallenge) {
        const auto run = Column(panel, 0);
        dialog.m_challengeModeLevelNumber = Label(run, "");
        dialog.m_challengeModeTotalStars = IconLabel(run, "star", "");
    }
    AddLoot(panel, dialog);

    ButtonAction goOn = NewWinDialog::QuitGame;
    // Copies the pointer out of the options, which are a temporary of the caller and gone by the
    // time the button is tapped. The dialog stays in the scene, so a reference to it is enough.
    if (options.next) goOn = [&dialog, next = options.next] { (dialog.*next)(); };
    ButtonRow(panel, {{options.next ? "Next Level" : "Continue", Primary, goOn, "next", "Continue"}});

    mode.gameOverWinDialog = root;
    mode.ShowWinDialog = [&dialog](int stars) { dialog.Show(stars); };
}

SceneObject& AddLevelLose(SceneObject& parent) {
    SceneObject& root = AddHiddenDialog(parent, "LoseDialog");
    root.Add<PlayOneshotSoundOnAwake>().m_audioClip = ClipOf(Sound::LevelLost);
    SceneObject& panel = WoodPanel(root, "Game Over", {.size = kPanelSize});
    // The negative gap pushes the two pictures over each other.
    const auto picture = Row(panel, -kGap);
    Icon(picture, "wave", 170).Object().SetLocalEuler({0, 0, 8});
    Icon(picture, "cookie", 110);
    Paragraph(panel, "The roruze won this time.\nGive it another go!");
    // This dialog has no component of its own, so its buttons borrow the pause menu's functions.
    ButtonRow(panel, {{"Quit", Danger, NewPauseMenuDialog::QuitGame, "map"},
                      {"Restart", Primary, NewPauseMenuDialog::RestartLevel, "restart"}});
    return root;
}

SceneObject& AddChallengeLose(SceneObject& parent, std::string_view name, const IconRef& icon) {
    SceneObject& root = AddHiddenDialog(parent, name);
    auto& dialog = root.Add<NewLoseDialog>();
    SceneObject& panel = WoodPanel(root, "Challenge Over", {.ribbon = Special});
    Icon(panel, "trophy", 170);
    const auto card = Card(panel, Axis::Vertical).Wide();
    card->spacing = 4;
    // Both labels start empty and are handed to the dialog. The icon tells which kind of star the
    // run counted.
    dialog.m_levelReached = IconLabel(card, "flag", "");
    dialog.m_starsEarned = IconLabel(card, icon, "");
    ButtonRow(panel, {{"Quit", Danger, NewLoseDialog::QuitGame, "home"},
                      {"Restart", Secondary, NewLoseDialog::RestartLevel, "restart"},
                      {"End Run", Primary, NewLoseDialog::EndChallengeMode, "flag", "EndRun"}});
    return root;
}

}  // namespace

void RegisterLootDisplay() {
    RegisterTemplate(kLootDisplayPath, [](SceneObject& root) {
        root.Add<LinearLayout>();
        CurrencyLabel(root, "LootAmount", TextStyle::Heading);
    });
}

void BuildEndDialogs(SceneObject& parent, GameCommonManager& gcm) {
    AddWinDialog(parent, gcm.normal, {"WinDialog"});
    AddWinDialog(parent, gcm.masteryMode, {.name = "MasteryModeWinDialog", .isMasteryMode = true});
    AddWinDialog(
        parent, gcm.challengeMode,
        {.name = "ChallengeWinDialog", .isChallenge = true, .next = &NewWinDialog::StartNextChallengeModeLevel});
    AddWinDialog(parent, gcm.masteryChallengeMode,
                 {.name = "MasteryChallengeWinDialog",
                  .isChallenge = true,
                  .next = &NewWinDialog::StartNextMasteryChallengeModeLevel});

    // Builds a single dialog and gives it to both modes, so a change to it shows in either. The
    // challenge modes get one each, because the name and the icon differ.
    gcm.normal.gameOverLoseDialog = gcm.masteryMode.gameOverLoseDialog = AddLevelLose(parent);
    gcm.challengeMode.gameOverLoseDialog = AddChallengeLose(parent, "ChallengeLoseDialog", "star");
    gcm.masteryChallengeMode.gameOverLoseDialog =
        AddChallengeLose(parent, "MasteryChallengeLoseDialog", "star_mastery");
}
