/*
 * Runs a monkey against a game in a temporary data folder until the actions are used up or a fault
 * turns up. Run owns the dice, the monkey, the folder and the driver; its loop mixes ordinary
 * actions with restarts, searches for a way out and returns to the haunt. Faults arrive in two
 * ways, as exceptions caught in Play and as log entries caught by the hook, and both end in Fail.
 * The actions pass through Note, whose last few lines explain the fault.
 */
#include "monkey/MonkeyRun.h"

#include <deque>
#include <ostream>

#include "core/balance/CurrencyHelper.h"
#include "core/balance/StaticDataManager.h"
#include "core/data/Worlds.h"
#include "drive/ScreenContents.h"
#include "drive/TemporaryFolder.h"
#include "monkey/Monkey.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Reachability.h"
#include "progress/PersistentDataManager.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono;

/// Who the monkey starts as, and where it keeps returning to.
enum class Haunt { NewProfile, LateProfile, Editor, Challenges, AugmentedReality };
// Must match the number of haunts, since the remainder of the seed by it is cast to one: seed 7
// gives 2, the editor.
constexpr int kHauntCount = 5;

constexpr platform::TimePoint kFirstStart = sys_days(2024y / June / 12) + 12h;
constexpr glm::ivec2 kFirstScreen{640, 360};
constexpr int kActionsPerRestart = 500;
constexpr int kActionsPerCheckForAWayOut = 400;
constexpr int kActionsPerReturnToHaunt = 15;
constexpr std::size_t kActionsInAReport = 15;

/// The editor's file dialog rightly logs an error when it is given a name or a text that makes no sense.
bool IsFault(const platform::LogEntry& entry) {
    if (entry.type != platform::LogType::Error) return entry.type == platform::LogType::Exception;
    // With the dialog open, only errors that say "not found!" still count. Exceptions count
    // everywhere.
    return !FindObject("Load text") || entry.message.find("not found!") != std::string_view::npos;
}

void GiveLateProfile(Dice& dice) {
    auto& store = PersistentDataManager::instance();
    for (int worldId = 1; worldId <= WorldCount::numWorlds; ++worldId) {
        for (int position = 1; position <= kLevelsPerWorld; ++position) {
            store.UnlockLevelSlot(LevelSlot(worldId, position), false);
            // About one level in 30 keeps a star to be earned.
            store.SetNumStarsEarned(LevelSlot(worldId, position), dice.OneIn(30) ? 2 : 3, false, false);
        }
        const int upgrades = 20 + dice.Below(80);
        for (TowerType kind : StaticDataManager::kUpgradableTowers) {
            store.SetTowerUpgradeLevel(worldId, kind, upgrades, false);
        }
        // A power of two from 1 to 2^30, the largest an int holds, so that small and huge fortunes
        // are equally likely.
        store.SetCurrencyOwned(CurrencyHelper::GetUpgradeCurrencyTypeForWorldId(worldId), 1 << dice.Below(31), false);
    }
    store.SaveGameProgress(false);
    store.SaveTowerUpgrades(false);
    store.SaveCurrencies(false);
}

void TapIfPossible(Driver& driver, std::string_view name) {
    // A button that is missing or covered is simply passed over, as the haunts try theirs without
    // knowing the screen.
    if (!CanTap(name)) return;
    driver.Tap(name);
    driver.Wait(0.4f);
}

// The monkey and the log hook hold references into this object, so it must stay where it is. The
// order of the members matters too: the dice come before the monkey that uses them, and the driver
// comes last, so that it is destroyed before the folder and the hook.
class Run {
public:
    explicit Run(const MonkeyOptions& options) : m_options(options), m_dice(options.seed) {}

    MonkeyReport Play() {
        try {
            // Only the first start fills the profile; later ones find it in the copied files.
            // Being inside the try, a failed start is reported like any other fault.
            Start([this] {
                if (m_haunt != Haunt::NewProfile) GiveLateProfile(m_dice);
            });
            // An exception skips the increment, so the count then stays at the action that failed.
            for (; m_report.actions < m_options.actions && m_report.fault.empty(); ++m_report.actions) TakeATurn();
        } catch (const std::exception& failure) {
            Fail(failure.what());
        }
        // There is no driver to take the picture if the start itself failed.
        if (m_driver && !m_report.fault.empty() && !m_options.faultShot.empty()) m_driver->Shot(m_options.faultShot);
        // Closed before the report is handed over, so that an error logged while the game shuts
        // down still gets into it.
        m_driver.reset();
        m_report.taps = m_monkey.taps();
        return m_report;
    }

private:
    void TakeATurn() {
        if (m_dice.OneIn(kActionsPerRestart)) {
            Restart(m_dice.OneIn(2));
        } else if (m_dice.OneIn(kActionsPerCheckForAWayOut)) {
            m_monkey.GoHome(*m_driver);
        } else if (m_dice.OneIn(kActionsPerReturnToHaunt)) {
            ReturnToHaunt();
        } else {
            m_monkey.Act(*m_driver);
        }
        // The count is raised only after the turn, so with 100 this draws after actions 0, 100,
        // 200 and so on.
        if (m_options.drawEvery > 0 && m_report.actions % m_options.drawEvery == 0) m_driver->Draw();
    }

    void Start(const std::function<void()>& prepare = {}) {
        m_driver.emplace(AppOptions{.dataFolder = m_folder->path(),
                                    .settingsFile = m_options.settingsFile,
                                    .screenSize = m_screen,
                                    .seed = m_dice.Below(1'000'000),
                                    .prepare = [&] {
                                        platform::SetClock(m_now);
                                        // About one start in five is offline.
                                        platform::OverrideReachability(!m_dice.OneIn(5));
                                        if (prepare) prepare();
                                    }});
    }

    /// A game that is killed leaves its files as they are, without a last save.
    void Restart(bool kill) {
        Note(kill ? "kill and restart" : "quit and restart");
        // Start hands both to the next game, so that clock jumps and a resized screen outlast the
        // restart.
        m_now = platform::Now();
        m_screen = platform::ScreenSize();
        // Quitting closes the game before the copy, so that what it saves on the way out is
        // carried over. A killed game is closed after the copy, and whatever it still writes goes
        // to the folder left behind.
        if (!kill) m_driver.reset();
        auto next = std::make_unique<TemporaryFolder>();
        fs::copy(m_folder->path(), next->path(), fs::copy_options::recursive);
        // The old game must be gone before its folder is replaced.
        m_driver.reset();
        m_folder = std::move(next);
        Start();
    }

    void ReturnToHaunt() {
        Note("return to the haunt");
        const bool isAtWorldSelect = LoadedSceneNames().back() == kWorldSelectSceneName;
        // Goes back only one screen for now; a later return carries on from world select. A new
        // profile is left wherever it is.
        if (LoadedSceneNames().back() == kLevelSelectSceneName && m_haunt != Haunt::NewProfile) {
            return TapIfPossible(*m_driver, "Back");
        }
        switch (m_haunt) {
            case Haunt::NewProfile: break;
            case Haunt::LateProfile:
                if (isAtWorldSelect && m_dice.OneIn(3)) StartAnyLevel();
                break;
            case Haunt::Editor:
                if (isAtWorldSelect) TapIfPossible(*m_driver, "Editor");
                break;
            case Haunt::Challenges:
                // Tried on whatever screen is showing, one of the two at random.
                TapIfPossible(*m_driver, m_dice.OneIn(2) ? "StarChallenge" : "MasteryChallenge");
                break;
            case Haunt::AugmentedReality:
                if (isAtWorldSelect) StartAnyLevel();
                TapIfPossible(*m_driver, "Confirm AR");
                if (m_dice.OneIn(4)) TapIfPossible(*m_driver, "AR");
                break;
        }
    }

    void StartAnyLevel() {
        const int worldId = 1 + m_dice.Below(WorldCount::numWorlds);
        const int slot = LevelSlot(worldId, 1 + m_dice.Below(kLevelsPerWorld));
        // A locked level is left alone, and this return to the haunt then starts nothing.
        if (!PersistentDataManager::instance().IsLevelSlotUnlocked(slot)) return;
        Note(fmt::format("level {}", slot));
        m_driver->StartLevel(slot);
    }

    void Note(std::string action) {
        // Flushes each line, so that the trace reaches the last action even if the process dies in
        // it.
        if (m_options.trace) *m_options.trace << m_report.actions << ": " << action << std::endl;
        m_lastActions.push_back(std::move(action));
        if (m_lastActions.size() > kActionsInAReport) m_lastActions.pop_front();
    }

    void Fail(std::string_view what) {
        // Keeps the first fault, since later ones may only follow from it.
        if (!m_report.fault.empty()) return;
        m_report.fault =
            fmt::format("{}\n  at action {}, after: {}", what, m_report.actions, fmt::join(m_lastActions, "; "));
    }

    const MonkeyOptions& m_options;
    const Haunt m_haunt = static_cast<Haunt>(m_options.seed % kHauntCount);
    Dice m_dice;
    Monkey m_monkey{m_dice, [this](std::string action) { Note(std::move(action)); }};
    MonkeyReport m_report;
    std::deque<std::string> m_lastActions;
    // Entries are judged as they arrive, possibly in the middle of an action; the loop in Play
    // stops once that turn is over.
    platform::LogHook m_logHook{[this](const platform::LogEntry& entry) {
        if (IsFault(entry)) Fail(fmt::format("{} {}", entry.message, entry.stackTrace));
    }};

    std::unique_ptr<TemporaryFolder> m_folder = std::make_unique<TemporaryFolder>();
    platform::TimePoint m_now = kFirstStart;
    glm::ivec2 m_screen = kFirstScreen;
    std::optional<Driver> m_driver;
};

}  // namespace

MonkeyReport RunMonkey(const MonkeyOptions& options) {
    return Run(options).Play();
}
