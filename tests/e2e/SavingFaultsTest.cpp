/*
 * Breaks saves in two ways and checks what is left on disk. FailingDisk runs short errands inside
 * the test process and makes file operations fail, one position after another, until an errand
 * ends before the fault can strike. KilledGame starts the game as a process of its own, clicks its
 * way to a save and kills it moments after a file appears. Both begin with a copy of the same rich
 * profile and end in ExpectWholeFilesAndAStart, which starts the game again on the remaining
 * files.
 */
#include <csignal>
#include <random>
#include <set>
#include <thread>

#include <gmock/gmock.h>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include "core/balance/StaticDataManager.h"
#include "core/data/Worlds.h"
#include "core/levels/LevelFormats.h"
#include "platform/Files.h"
#include "platform/Preferences.h"
#include "platform/Reachability.h"
#include "progress/PersistentDataManager.h"
#include "progress/files/JsonRecords.h"
#include "support/EditorTesting.h"
#include "support/Menus.h"
#include "support/VirtualDisplay.h"

// Whatever stops a save, every file is wholly old or wholly new, and the game starts.

namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;

constexpr glm::ivec2 kScreen{480, 270};
constexpr std::string_view kUnfinishedPrefix = ".saving-";

Files FilesIn(const fs::path& folder) {
    Files files;
    for (const std::string& name : platform::ListFiles(folder)) files[name] = platform::ReadFile(folder / name).value();
    return files;
}

/// A player who has won world 1, and has money to spend.
Files LateProfile() {
    TestApp app;
    auto& store = PersistentDataManager::instance();
    WinLevels(1, kLevelsPerWorld);
    for (TowerType kind : StaticDataManager::kUpgradableTowers) store.SetTowerUpgradeLevel(1, kind, 20, true);
    store.SetCurrencyOwned(CurrencyType::Jade, 1'000'000'000, true);
    return FilesIn(app.dataFolder());
}

// Appends, so the folder must not hold these files yet; otherwise their contents would grow
// instead of being replaced.
void Unpack(const Files& files, const fs::path& folder) {
    for (const auto& [name, bytes] : files) platform::AppendToFile(folder / name, bytes);
}

/// Each file's reader refuses one that is cut short. The readers that are not named here run as the game starts.
void ExpectWholeFilesAndAStart(const fs::path& folder, const Files& before, const std::function<void()>& prepare = {}) {
    std::vector<std::string> errors;
    // Hooked up before the app exists, so that errors logged during its start are collected too.
    const platform::LogHook hook([&](const platform::LogEntry& entry) {
        if (entry.type >= platform::LogType::Error) errors.emplace_back(entry.message);
    });
    TestApp app{{.dataFolder = folder, .prepare = prepare}};
    if (TopScene() != kWorldSelectSceneName) app->LoadScene(kWorldSelectSceneName);
    // The value is of no interest. Asking for one makes the preferences be consulted.
    platform::GetPreference("any");

    // Listed after the start, so leftovers of an interrupted save must be gone by now. Files that
    // are new since the profile was made are allowed, but none may be missing.
    const Files files = FilesIn(folder);
    for (const auto& [name, bytes] : before) EXPECT_TRUE(files.contains(name)) << name << " is lost";
    for (const auto& file : files) {
        const std::string& name = file.first;
        EXPECT_FALSE(name.starts_with(kUnfinishedPrefix) || name.ends_with(".damaged")) << name;
        if (name.starts_with("gip_")) {
            EXPECT_NO_THROW(ReadGameInProgress(file.second)) << name;
        } else if (name.ends_with(".lev")) {
            EXPECT_NO_THROW(ReadLevelFile(file.second)) << name;
        }
    }
    EXPECT_THAT(errors, testing::IsEmpty());
}

// A disk that fails

void TapWhenShown(TestApp& app, std::string_view name) {
    const auto isShown = [](std::string_view button) { return FindShown(button) && CanTap(button); };
    // Up to 120 tries, half a second apart, give the button about a minute of game time. Dialogs
    // that stand in the way are tapped away meanwhile, so an errand need not list them. The tap
    // after the loop is made even if the button never showed.
    for (int tries = 0; tries < 120 && !isShown(name); ++tries) {
        for (const char* button : {"InstructionsOk", "Play", "MessageOk", "Unpause"}) {
            if (isShown(button)) app->Tap(button);
        }
        app->Wait(0.5f);
    }
    app->Tap(name);
}

void TapAll(TestApp& app, std::initializer_list<std::string_view> names) {
    for (std::string_view name : names) TapWhenShown(app, name);
}

// Serves the faulty run and the check after it, so both start under the same conditions.
void PrepareQuickGame() {
    UseQuickLevels();
    platform::OverrideReachability(true);
}

struct Errand {
    const char* name;
    /// From world select.
    void (*run)(TestApp&);
    // Files that must be new or changed once the errand has run without a fault.
    std::vector<std::string> writes;
};

// Also supplies the test's name through PrintToStringParamName, so an errand's name may hold only
// characters that are valid in a test name.
void PrintTo(const Errand& errand, std::ostream* out) {
    *out << errand.name;
}

const Errand kErrands[] = {
    {"Shopping",
     [](TestApp& app) {
         TapAll(app, {"Sound", "World1/Upgrades", "Blaster/Buy", "Close", "World1/Shop", "Collect"});
     },
     {"sound_1001.dat", "tu_1001.dat", "curr_1001.dat", "preferences.json"}},
    {"TimeWarp",
     [](TestApp& app) {
         TapAll(app, {"World1/TimeWarp", "ConfirmTimeWarp"});
     },
     {"roruze2_1001d.dat", "tu_1001.dat", "curr_1001.dat"}},
    {"Level",
     [](TestApp& app) {
         app->StartLevel(LevelSlot(2, 1));
         TapAll(app, {"Menu", "Resume"});
         app->Background();
         app->Foreground();
         // The game may or may not come back to its menu, so this tap depends on what is there.
         if (CanTap("Resume")) app->Tap("Resume");
         TapWhenShown(app, "Continue");
     },
     {"gip_1002.dat", "roruze2_1001d.dat"}},
    {"StarChallenge",
     [](TestApp& app) {
         TapAll(app, {"World1/StarChallenge", "Menu", "SaveAndQuit"});
     },
     {"gip_1002.dat_w1", "roruze2_1001d.dat"}},
    {"MasteryChallenge",
     [](TestApp& app) {
         TapAll(app, {"World1/MasteryChallenge", "Menu", "SaveAndQuit"});
     },
     {"gip_1002.dat_m_w1", "roruze2_1001d.dat"}},
    {"Editor",
     [](TestApp& app) {
         app->Tap("Editor");
         TapInEditorPanel(app.driver(), "Level", "Files");
         FillIn(app.driver(), "File name", "mine");
         app->Tap("Save");
     },
     {"mine.lev"}},
};

class FailingDisk : public testing::TestWithParam<Errand> {
protected:
    /// False when the errand ended before the fault could strike.
    bool RunWithFault(int nth, int count) {
        SCOPED_TRACE(fmt::format("{} operations fail from number {} on", count, nth));
        const TemporaryFolder folder;
        Unpack(profile, folder.path());
        bool struck = false;
        {
            TestApp app{{.dataFolder = folder.path(), .prepare = PrepareQuickGame}};
            // Armed once the app is up, so the start itself meets no fault.
            platform::FailFileOperations(nth, count);
            GetParam().run(app);
            struck = platform::FileOperationHasFailed();
        }
        // Read after the app's scope has closed, so anything it writes while shutting down is
        // included.
        lastFiles = FilesIn(folder.path());
        // Many faults leave the same bytes behind. The set lets each distinct outcome pay for only
        // one restart.
        if (checked.insert(lastFiles).second) ExpectWholeFilesAndAStart(folder.path(), profile, PrepareQuickGame);
        return struck;
    }

    // The fixture is built anew for each errand, so the profile is made once per errand and shared
    // by its many runs.
    const Files profile = LateProfile();
    Files lastFiles;
    std::set<Files> checked;
};

TEST_P(FailingDisk, AnyOperationMayFailOnceOrForGood) {
    constexpr int kForGood = 1'000'000;
    int nth = 1;
    // Each position fails for good first and then only once. With three operations, positions 1 to
    // 3 strike and the fourth does not, which ends the loop and makes the count printed below 3.
    // That last run met no fault, so lastFiles then holds what a complete errand saves. A failed
    // expectation ends the loop early.
    for (; RunWithFault(nth, kForGood) && !HasFailure(); ++nth) RunWithFault(nth, 1);
    fmt::print("{} operations, {} outcomes\n", nth - 1, checked.size());

    for (const std::string& name : GetParam().writes) {
        EXPECT_TRUE(lastFiles.contains(name) && (!profile.contains(name) || profile.at(name) != lastFiles[name]))
            << name << " was never saved";
    }
}

INSTANTIATE_TEST_SUITE_P(, FailingDisk, testing::ValuesIn(kErrands), testing::PrintToStringParamName());

// A game that is killed

/// Notices the moment at which a save begins in a folder.
class SaveWatch {
public:
    // Only files created from now on are noticed, so the profile must be unpacked first.
    explicit SaveWatch(const fs::path& folder) { inotify_add_watch(m_queue, folder.c_str(), IN_CREATE); }
    ~SaveWatch() { close(m_queue); }

    // Leaves the event in the queue, so once a file has been created, later calls return true at
    // once.
    bool Await(std::chrono::milliseconds patience) const {
        pollfd request{.fd = m_queue, .events = POLLIN};
        return poll(&request, 1, static_cast<int>(patience.count())) > 0;
    }

private:
    int m_queue = inotify_init1(IN_CLOEXEC);
};

/// Where the buttons are that lead from world select to a save, in a window's pixels.
std::vector<glm::ivec2> PixelsOf(const Files& profile, const std::vector<std::string>& buttons) {
    // A rehearsal on its own copy of the profile. Each button is really tapped, because the next
    // one may appear only after that.
    const TemporaryFolder folder;
    Unpack(profile, folder.path());
    TestApp app{{.dataFolder = folder.path(), .screenSize = kScreen}};
    std::vector<glm::ivec2> pixels;
    for (const std::string& button : buttons) {
        app->Wait(2);
        const glm::ivec2 point = PointToTap(button);
        // Pointer coordinates run down from the top: with a height of 270, y 70 becomes 200.
        pixels.emplace_back(point.x, kScreen.y - point.y);
        app->Tap(button);
    }
    return pixels;
}

/// The xdotool command that clicks them in turn. Without a window manager, the window is wherever it put itself.
std::vector<std::string> Clicks(const std::vector<glm::ivec2>& pixels) {
    // The search waits until the window is visible, and %1 then stands for it in the moves that
    // follow. The pause before each click gives the previous one time to take effect.
    std::vector<std::string> command{"xdotool", "search", "--sync", "--onlyvisible", "--name", "Roruze"};
    for (const glm::ivec2 pixel : pixels) {
        command.insert(command.end(), {"sleep", "0.7", "mousemove", "--window", "%1", std::to_string(pixel.x),
                                       std::to_string(pixel.y), "click", "1"});
    }
    return command;
}

/// Four kills; --gtest_repeat makes more, each at another moment.
TEST(KilledGame, LeavesWholeFilesAndStartsAgain) {
    using namespace std::chrono_literals;
    const std::vector<std::string> kWaysToASave[] = {{"Sound"},
                                                     {"World1/Upgrades", "Blaster/Buy"},
                                                     {"World1/TimeWarp", "ConfirmTimeWarp"},
                                                     {"World1/StarChallenge"}};
    const Files profile = LateProfile();
    std::random_device random;

    for (const std::vector<std::string>& buttons : kWaysToASave) {
        const std::vector<std::string> clicks = Clicks(PixelsOf(profile, buttons));
        // The inner draw picks a range of 1 to 8192 microseconds in powers of two, and the outer
        // one a moment within it. A shift of 3 gives 0 to 7. Short delays are thus much likelier
        // than with one even draw.
        const std::chrono::microseconds delay{random() % (1u << random() % 14)};
        SCOPED_TRACE(fmt::format("killed {} microseconds into the save after {}", delay.count(), buttons.back()));

        const TemporaryFolder folder;
        Unpack(profile, folder.path());
        {
            const VirtualDisplay display;
            const SaveWatch watch(folder.path());
            ChildProcess game({"env", "ALSOFT_DRIVERS=none", ChildProcess::Program("roruze"), "--data-dir",
                               folder.path(), "--size", fmt::format("{}x{}", kScreen.x, kScreen.y)});
            std::optional<ChildProcess> mouse;
            // Looks for a new file every 100 ms. When the clicks have run out without causing a
            // save, they start over, until two minutes have passed or the game has ended by
            // itself.
            for (const auto end = std::chrono::steady_clock::now() + 120s; !watch.Await(100ms);) {
                ASSERT_TRUE(!game.HasEnded() && std::chrono::steady_clock::now() < end) << game.errors();
                if (!mouse || mouse->HasEnded()) mouse.emplace(clicks);
            }
            std::this_thread::sleep_for(delay);
            game.Signal(SIGKILL);
            // 137 shows that the kill ended the game, not an exit of its own.
            EXPECT_EQ(game.Wait(), 128 + SIGKILL);
        }
        // Looks at the first name only, which relies on the leading dot sorting before the other
        // names. The answer is just printed, as both cases must pass the check below.
        const bool isHalfWritten = platform::ListFiles(folder.path()).front().starts_with(kUnfinishedPrefix);
        fmt::print("Killed {} a file\n", isHalfWritten ? "in the middle of" : "just after");
        ExpectWholeFilesAndAStart(folder.path(), profile);
    }
}

}  // namespace
