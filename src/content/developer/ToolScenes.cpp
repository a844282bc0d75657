/*
 * Builds developer scenes for working the game's error log, dialogs, progress cheats, cloud save,
 * number puzzle, texture profile, gamepad and sound by hand. A typical builder adds the component
 * to the scene root, lays out a tool panel, and binds buttons, switches or readouts to it.
 * Callbacks hold references to those components, which works because components and widgets hang
 * under the same root. Save data and music are reached through static functions and shared
 * instances instead, so leaving a scene does not by itself undo what was done there.
 */
#include <charconv>
#include <stdexcept>

#include "content/developer/DeveloperKit.h"
#include "content/developer/DeveloperScenes.h"
#include "content/online/OnlineContent.h"
#include "content/sounds/Sounds.h"
#include "core/data/Worlds.h"
#include "core/input/GamepadManager.h"
#include "core/pools/DestroyAfterTimer.h"
#include "core/sound/PlayOneshotSoundOnAwake.h"
#include "core/text/NumberFormat.h"
#include "engine/audio/AudioSource.h"
#include "frontend/devtools/Test24.h"
#include "frontend/devtools/TextureProfiler.h"
#include "frontend/devtools/WorldSelectCheats.h"
#include "frontend/startup/PersistAcrossScenes.h"
#include "progress/PersistentDataManager.h"
#include "progress/diagnostics/ExceptionCatcher.h"
#include "progress/diagnostics/RoruzePlayfabTest.h"
#include "progress/economy/ShopDialogManager.h"
#include "progress/legacy/BetaTesterSurveyDialog.h"
#include "progress/legacy/NotificationDialogBehavior.h"
#include "progress/legacy/Roruze2FileIO.h"
#include "progress/legacy/VideoOfferDialogs.h"
#include "ui/legacy/ScreenHelpers.h"

namespace {

constexpr float kNotificationSeconds = 2;
constexpr int kVideoPrice = 25;

void BuildNotification(SceneObject& root) {
    const auto bubble = Bubble(SafeCanvas(root, "Canvas", kDialogOrder)).At(Anchor::Top, {0, -kGap});
    // The label starts blank because the words arrive with each call of Show, as the Notify button
    // in BuildDiagnostics does.
    root.Add<NotificationDialogBehavior>().text = Label(bubble, "").Named("Text");
}

void BuildSurvey(SceneObject& root) {
    auto& survey = root.Add<BetaTesterSurveyDialog>();
    SceneObject& panel = WoodPanel(root, "How Was It?");
    // The first entry is a prompt and not an answer, so the real choices begin at index 1.
    survey.difficultyDropdown =
        Chooser(panel, "Difficulty", {"Choose one", "Too easy", "Just right", "Too hard"}).Wide();
    ButtonRow(panel, {{"Submit", Primary, [&survey] { survey.OnSubmitDifficulty(); }, "tick"}});
}

void BuildVideoOffer(SceneObject& root) {
    auto& offer = root.Add<GetMoreGoldSparksDialog>();
    // The price has to be set before the label below is made: the label formats purchasePrice once
    // and does not follow later changes.
    offer.SetPurchasePrice(kVideoPrice);
    SceneObject& panel = WoodPanel(root, "More Sparks", {.onClose = [&offer] { offer.CloseDialog(); }});
    IconLabel(panel, "gold_spark", fmt::format("You need {} gold sparks.", offer.purchasePrice));
}

void BuildVideoThanks(SceneObject& root) {
    auto& thanks = root.Add<ThanksForWatchingVideoDialog>();
    SceneObject& panel = WoodPanel(root, "Thank You!", {.onClose = [&thanks] { thanks.CloseDialog(); }});
    IconLabel(panel, "gold_spark", "Thanks for watching.");
}

void BuildDiagnostics(SceneObject& root) {
    const ExceptionCatcher* catcher = FindComponent<ExceptionCatcher>();
    // Made before the panel so that the Notify button can capture the component. The dialog stays
    // hidden until something shows it.
    auto& notification = HiddenDialog(root, "NotificationDialog", BuildNotification).Get<NotificationDialogBehavior>();

    SceneObject& panel = ToolPanel(root, "Diagnostics");
    // The calls to HiddenDialog run while this list is being built, from top to bottom, so the
    // dialogs already exist, hidden, before a button is tapped. Throw lets an exception leave a
    // button's callback, which gives the log buttons beside it something to work on.
    ToolButtons(
        panel,
        {
            {"Throw", Danger, [] { throw std::runtime_error("thrown on purpose"); }},
            {"Show Log", Secondary, [catcher] { catcher->ShowExceptionLog(); }},
            {"Clear Log", Secondary, [catcher] { catcher->ClearLog(); }},
            {"Notify", Neutral, [&notification] { notification.Show("Gone in a moment", kNotificationSeconds); }},
            {"Survey", Neutral, Showing(HiddenDialog(root, "SurveyDialog", BuildSurvey))},
            {"Video Offer", Neutral, Showing(HiddenDialog(root, "VideoOfferDialog", BuildVideoOffer))},
            {"Video Thanks", Neutral, Showing(HiddenDialog(root, "VideoThanksDialog", BuildVideoThanks))},
            {"Test Message", Neutral, ShopDialogManager::ShowTestError},
        });

    const auto card = Card(panel, Axis::Vertical).Wide();
    Switch(
        FormRow(card, "Old save file: unlock all"), "UnlockAll", false,
        [](bool on) { Roruze2FileIO::Instance().cheatUnlockAllLevels = on; }, kCompactSize);
    Readout(card, [] {
        int open = 0;
        // A bool adds 0 or 1, so the sum is the number of open levels. The loop sits inside the
        // callback, so each call counts afresh and takes in the switch above if that has changed
        // the answer.
        for (int id = 0; id < kLevelTableSize; ++id) open += Roruze2FileIO::IsLevelUnlocked(id);
        return fmt::format("Version {}, {} levels open", Roruze2FileIO::GetLastVersionPlayed(), open);
    });
}

// Passed to Readout as a function and not as finished text, so each call reads the store again and
// picks up what the cheat buttons have changed since.
std::string DescribeFirstWorld() {
    const auto& store = PersistentDataManager::instance();
    return fmt::format("World 1: slot {}, Blaster {}, {} jade", store.GetLastUnlockedLevelSlotForWorld(1),
                       store.GetTowerUpgradeLevel(1, TowerType::Blaster),
                       FormatN0(store.GetCurrencyOwned(CurrencyType::Jade)));
}

void BuildProgressCheats(SceneObject& root) {
    using Cheats = WorldSelectCheats;
    AddOnlineServices(root);
    SceneObject& panel = ToolPanel(root, "Progress");
    // The cheats are plain static functions and go into the list without an object. World Select
    // needs a lambda because its load takes the name of a scene.
    ToolButtons(panel, {
                           {"Reset Game", Danger, Cheats::Cheat_ResetGame},
                           {"Unlock 18", Secondary, Cheats::Cheat_Unlock18},
                           {"Unlock 20", Secondary, Cheats::Cheat_Unlock20},
                           {"Towers to 100", Secondary, Cheats::Cheat_SetTowersTo100},
                           {"Skip Tutorial", Secondary, Cheats::Cheat_CompleteTutorial},
                           {"World 7 Bug", Secondary, Cheats::Cheat_World7Bug},
                           {"Money", Special, Cheats::Cheat_Money},
                           {"Sign In", Neutral, Cheats::Cheat_TestFullSignInWithApple},
                           {"Cloud Save", Neutral, Cheats::OpenPlayfabTestScene},
                           {"World Select", Primary, [] { Scenes::Load(kWorldSelectSceneName); }},
                       });
    Readout(panel, DescribeFirstWorld);
}

void BuildCloudSaveTest(SceneObject& root) {
    root.Add<RoruzePlayfabTest>();
    SceneObject& panel = ToolPanel(root, "Cloud Save");
    // The test is passed as a static function, so the button does not depend on the component
    // added above. The log readout below the button is the scene's only place for results.
    ButtonRow(panel, {{"Generate", Primary, RoruzePlayfabTest::TestGenerateSaveData, "cloud"}});
    LogReadout(panel);
}

void BuildNumberPuzzle(SceneObject& root) {
    SceneObject& panel = ToolPanel(root, "Make 24");
    auto& puzzle = root.Add<Test24>();
    // A set that can be solved: 8 / 8 is 1, 7 - 1 is 6, and 6 * 4 is 24.
    puzzle.numbers = {4, 7, 8, 8};

    const auto fields = Row(panel);
    int place = 0;
    // Each field's callback keeps a reference to its element of puzzle.numbers, so the puzzle
    // reads what was typed without a copying step. The container must not be resized or replaced
    // by one with other storage while the fields exist.
    for (int& number : puzzle.numbers) {
        const auto field = TextField(fields, fmt::format("Number{}", ++place), "0", 110);
        // The text is filled in before the callback is attached, so this first value does not pass
        // through the parser.
        field->SetText(std::to_string(number));
        field->onValueChanged = [&number](const std::string& text) {
            // std::from_chars leaves its target unchanged when it fails, so the zero is what
            // remains for empty text, for letters, or for a number too large for an int. It stops
            // at the first character that does not fit, so "12x" gives 12, and it does not skip
            // leading spaces, so " 7" gives 0. Nothing is thrown while the user is halfway through
            // typing.
            number = 0;
            std::from_chars(text.data(), text.data() + text.size(), number);
        };
    }
    ButtonRow(panel, {{"Solve", Primary, [&puzzle] { puzzle.Solve24(); }}});
    LogReadout(panel);
}

void BuildTextureProfile(SceneObject& root) {
    const auto list = ScrollList(ToolPanel(root, "Textures"), "Textures");
    // The text goes into the list's content and not onto the panel, so that a long profile can be
    // scrolled.
    const auto text = Paragraph(ContentOf(list), "", TextStyle::Caption).Named("Profile");
    text->alignment = Anchor::TopLeft;
    root.Add<TextureProfiler>().m_text = text;
}

void BuildControllerPanel(SceneObject& root) {
    auto& pad = root.Add<GamepadManager>();
    SceneObject& panel = ToolPanel(root, "Controller");
    const auto grid = CellGrid(panel, {125, 100}, 4);
    int number = 0;
    // The loop variable is a reference, so storing the new switch below fills the pad's own slot.
    // The number is raised before use: the first slot is labelled Fire1.
    for (Handle<Toggle>& toggle : pad.m_fireToggles) {
        const std::string name = fmt::format("Fire{}", ++number);
        const auto cell = Column(grid, 0);
        Label(cell, name, TextStyle::Caption);
        // The callback is empty, so a flip by hand triggers nothing here; the switch serves as a
        // lamp that the pad can reach through the stored handle.
        toggle = Switch(cell, name, false, {}, kCompactSize);
    }
    Readout(
        panel,
        [&pad] {
            // The string type is spelled out because both returns of the lambda must have the same
            // type, and fmt::format below returns std::string. A bare literal would not compile.
            if (!pad.connected) return std::string("No controller");
            // The triggers share one format, so a pair at rest and fully pressed reads "0.0 1.0".
            return fmt::format("Stick {:.2f}, {:.2f}\n{:.1f}", pad.m_leftAnalogStick.x, pad.m_leftAnalogStick.y,
                               fmt::join(pad.m_triggers, " "));
        },
        TextStyle::Caption);
}

// The chime is an object of its own, so that it can outlive the sound board when the scene
// changes. The timer is then what removes it, since no other code here does.
void BuildChime(SceneObject& chime) {
    chime.Add<PlayOneshotSoundOnAwake>().m_audioClip = ClipOf(Sound::StarEarned);
    chime.Add<PersistAcrossScenes>();
    chime.Add<DestroyAfterTimer>();
}

/// The game has no music, so a jingle stands in for it.
void StartStandInMusic() {
    // The clip has to be in place before the music is started.
    SoundManager::SetMusicClip(ClipOf(Sound::LevelWon));
    SoundManager::StartGameMusic();
}

void BuildSoundBoard(SceneObject& root) {
    auto& loop = root.Add<AudioSource>();
    loop.SetClip(ClipOf(Sound::UfoLoop));
    loop.SetLoop(true);
    // The monitor and the Watched loop switch below share this one source, so the monitor watches
    // exactly what the switch starts and stops.
    root.Add<LoopingSoundMonitor>().myAudioSource = loop;

    SceneObject& panel = ToolPanel(root, "Sound");
    ToolButtons(panel, {
                           {"Game Music", Primary, StartStandInMusic},
                           {"Menu Music", Primary, SoundManager::StartMenuMusic},
                           {"Stop Music", Danger,
                            [] {
                                // Either kind of music may have been started by the buttons above,
                                // so both are stopped.
                                SoundManager::StopGameMusic();
                                SoundManager::StopMenuMusic();
                            }},
                           {"Chime", Secondary, [&root] { root.AddChild("OneChime", BuildChime); }},
                       });
    // The callback ignores the switch's value and flips the setting instead. The two agree only
    // because the switch starts from IsMusicEnabled and each change flips once; a wrong starting
    // value would leave the switch reversed for as long as the scene is open.
    Switch(
        FormRow(panel, "Music"), "MusicOn", SoundManager::IsMusicEnabled(),
        [](bool) { SoundManager::ToggleEnableMusic(); }, kCompactSize);
    Switch(FormRow(panel, "High-pass filter"), "Filter", false, SoundManager::GameMusic_EnableHPFilter, kCompactSize);
    Switch(
        FormRow(panel, "Watched loop"), "Loop", false, [&loop](bool on) { on ? loop.Play() : loop.Stop(); },
        kCompactSize);
}

}  // namespace

void RegisterToolScenes() {
    RegisterDeveloperScene("Diagnostics", BuildDiagnostics);
    RegisterDeveloperScene("ProgressCheats", BuildProgressCheats);
    // Uses the test's own constant, so that code which loads the scene by kSceneName finds it
    // under the same name.
    RegisterDeveloperScene(RoruzePlayfabTest::kSceneName, BuildCloudSaveTest);
    RegisterDeveloperScene("NumberPuzzle", BuildNumberPuzzle);
    RegisterDeveloperScene("TextureProfile", BuildTextureProfile);
    RegisterDeveloperScene("Controller", BuildControllerPanel);
    RegisterDeveloperScene("SoundBoard", BuildSoundBoard);
}
