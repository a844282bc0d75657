/*
 * Plays a level with an automatic player and sums up how it ended. PlayLevelAfresh gives each game
 * a data folder and a driver of its own, fills in the profile and, if asked, scales the roruze's
 * health. PlayLevel then starts the level, gets past the dialogs and lets the player move until
 * the game is over or the time is up.
 */
#include "levels/play/PlayLevel.h"

#include "board/Board.h"
#include "core/GlobalData.h"
#include "core/balance/StaticDataManager.h"
#include "core/services/Time2.h"
#include "drive/Driver.h"
#include "drive/TemporaryFolder.h"
#include "level/Zi2GameManager.h"
#include "level/goals/GoalManager.h"
#include "levels/Compile.h"
#include "platform/Files.h"
#include "progress/PersistentDataManager.h"

namespace {

constexpr double kLongestGame = 900;  // seconds
// In the order of PlayResult::Outcome, whose value is the index that Line uses.
constexpr std::array kOutcomeNames{"won", "lost", "undecided"};
constexpr int kMasteredStars = 3;
constexpr int kSlotAfterTutorials = LevelSlot(1, 7);  // mastery is offered from its unlocking on

/// Adds up the game time that passes.
class Stopwatch final : public Component {
public:
    float seconds = 0;

private:
    void OnUpdate() override {
        if (!Board::Instance().gameOver) seconds += Time2::deltaTime();
    }
};

Plan PlanOf(int slot) {
    return ReadPlan(platform::ReadFile(platform::ShippedFolder() / "levels" / PlanFileOfSlot(slot)).value_or(""));
}

void PrepareProfile(int slot, bool mastery) {
    auto& store = PersistentDataManager::instance();
    for (TowerType tower : StaticDataManager::kUpgradableTowers)
        store.SetTowerUpgradeLevel(WorldOfSlot(slot), tower, RecommendedUpgrades(slot), false);
    store.UnlockLevelSlot(slot, false);
    if (!mastery) return;
    // Mastery is offered for a level with its stars earned and the tutorials passed, so both are
    // entered as if played for.
    store.SetNumStarsEarned(slot, kMasteredStars, false, true);
    store.UnlockLevelSlot(kSlotAfterTutorials, false);
}

/// The level's own health is where the game scales every rozed's hit points, bosses and phase waves too.
void StrengthenRoruze(int slot, float factor) {
    const int levelId = StaticDataManager::GetLevelIdForSlot(slot);
    const auto shipped = GlobalData::LevelDef(levelId);
    if (!shipped) return;  // starting it will say so
    // A changed copy replaces the definition: a multiplier of 1.2 with a factor of 1.5 becomes
    // 1.8.
    Zi2LevelDef def = *shipped;
    def.rozedHealthMult *= factor;
    GlobalData::SetLevelDef(levelId, std::move(def));
}

}  // namespace

int RecommendedUpgrades(int slot) {
    // Slot 107 gives 6, while 106 and 201 both give 0.
    return slot < kSlotAfterTutorials ? 0 : PositionOfSlot(slot) - 1;  // the tutorials pay no gems
}

std::string PlayResult::Line() const {
    return fmt::format("{} {} {} {} {:.0f}", slot, kOutcomeNames[static_cast<size_t>(outcome)], stars, jarHP,
                       gameSeconds);
}

PlayResult PlayLevel(Driver& driver, int slot, const PlayOptions& options) {
    driver.StartLevel(slot);
    const Board& board = Board::Instance();
    const Stopwatch& stopwatch = board.Object().Add<Stopwatch>();
    Hand hand(driver);
    hand.Begin(options.mastery);

    const auto player = MakePlayer(options.player, PlanOf(slot));
    // The limit is looked at only between moves, so the last move may run past it.
    for (const double end = RealTime() + kLongestGame; !board.gameOver && RealTime() < end;) player->Move(hand);

    PlayResult result{.slot = slot, .jarHP = board.counters.m_cookieJarHP, .gameSeconds = stopwatch.seconds};
    if (!board.gameOver) return result;
    const bool won = Zi2GameManager::Instance().levelEnd.youWon;
    result.outcome = won ? PlayResult::Outcome::Won : PlayResult::Outcome::Lost;
    // A lost game gets no stars, whatever goals were met.
    result.stars = won ? GoalManager::GetNumStarsEarnedFromGoals() : 0;
    return result;
}

PlayResult PlayLevelAfresh(int slot, const PlayOptions& options) {
    // Declared before the driver and so destroyed after it: the folder is there for as long as the
    // driver lives.
    const TemporaryFolder folder;
    Driver driver({.dataFolder = folder.path(), .seed = options.seed, .firstScene = "", .prepare = [&] {
                       PrepareProfile(slot, options.mastery);
                   }});
    // This changes the level's definition, not a running board, so it has to come before PlayLevel
    // starts the level.
    if (options.hitPointFactor != 1) StrengthenRoruze(slot, options.hitPointFactor);
    return PlayLevel(driver, slot, options);
}
