/*
 * Refreshes one island each time its object is enabled. OnEnable first asks the tutorial gate
 * whether the island may stay, then fills in the tallies and lays out the side islands, both
 * straight from PersistentDataManager. Nothing is cached between two enables, so turning the
 * object off and on again is how changed progress gets onto the screen.
 */
#include "frontend/worlds/WorldIsland2.h"

#include "engine/widgets/LayoutElement.h"
#include "engine/widgets/Text.h"
#include "frontend/TutorialGate.h"

namespace {

constexpr int kStarsPerLevel = 3;
constexpr int kMasteredStars = 4;
constexpr int kStarsPerWorld = kStarsPerLevel * kLevelsPerWorld;

// The levels whose win opens each.
constexpr int kStarChallengePosition = 14;
constexpr int kMasteryChallengePosition = 19;
constexpr int kPrestigePosition = 20;

// In island units.
constexpr float kHeight = 1.6f;
constexpr float kWidthAlone = 1.35f;
constexpr float kWidthWithChallenges = 2;
constexpr Vec3 kCentreWithChallenges{-0.3125f, 0, 0};
constexpr Vec3 kStarChallengeAlone{-0.049f, 0.1f, 0.119f};
constexpr Vec3 kStarChallengeBelowMastery{-0.049f, -0.449f, 0.119f};

constexpr float kOpenDoorAngle = -118.84f;

void SetDoorOpen(const WorldIsland2::Challenge& challenge, bool open) {
    challenge.door->SetLocalEuler({0, 0, open ? kOpenDoorAngle : 0});
    challenge.portal->SetActive(open);
}

}  // namespace

void WorldIsland2::OnEnable() {
    const bool gateIsOpen = HasFinishedTutorials();
    // Turning itself off ends the setup before any progress is read. World 1 stays, so a new
    // player still has an island to tap.
    if (!gateIsOpen && m_world > 1) return Object().SetActive(false);
    if (!gateIsOpen) m_masteryDisplay->SetActive(false);
    ShowTallies();
    SetupChallengeIsland();
}

void WorldIsland2::ShowTallies() const {
    const auto& store = PersistentDataManager::instance();
    int stars = 0;
    int mastered = 0;
    for (int position = 1; position <= kLevelsPerWorld; ++position) {
        const int earned = store.GetNumStarsEarned(LevelSlot(m_world, position));
        // A mastered level holds 4 stars but adds 3 here, so the sum stays within kStarsPerWorld.
        // Levels with 4, 2 and 0 stars add 5 stars and one mastered level.
        stars += std::clamp(earned, 0, kStarsPerLevel);
        if (earned == kMasteredStars) ++mastered;
    }
    m_starsEarned->SetText(fmt::format("{}/{}", stars, kStarsPerWorld));
    m_masteryEarned->SetText(fmt::format("{}/{}", mastered, kLevelsPerWorld));
    m_starChallenge.highScore->SetText(std::to_string(store.GetChallengeModeHighScore(m_world)));
    m_masteryChallenge.highScore->SetText(
        fmt::format("{}/{}", store.GetMasteryChallengeModeHighScore(m_world), kStarsPerWorld));
}

void WorldIsland2::SetupChallengeIsland() const {
    const bool hasStarChallenge = HasWon(kStarChallengePosition);
    const bool hasMasteryChallenge = HasWon(kMasteryChallengePosition);
    m_starChallenge.island->SetActive(hasStarChallenge);
    m_masteryChallenge.island->SetActive(hasMasteryChallenge);

    // With kUnit at 400 the island takes 800 by 640 canvas units beside a star challenge and 540
    // by 640 alone.
    m_layoutElement->preferredWidth = kUnit * (hasStarChallenge ? kWidthWithChallenges : kWidthAlone);
    m_layoutElement->preferredHeight = kUnit * kHeight;
    // Moves the main island 125 units towards negative x to make room.
    m_centerOffset->SetLocalPosition(hasStarChallenge ? kUnit * kCentreWithChallenges : Vec3{0});
    // The star challenge drops from y = 40 to y = -179.6 once the mastery challenge is there.
    m_starChallenge.island->SetLocalPosition(kUnit *
                                             (hasMasteryChallenge ? kStarChallengeBelowMastery : kStarChallengeAlone));

    const auto& store = PersistentDataManager::instance();
    SetDoorOpen(m_starChallenge, store.ChallengeModeIsInProgress(m_world));
    SetDoorOpen(m_masteryChallenge, store.MasteryChallengeModeIsInProgress(m_world));
    if (m_prestigeDoor) m_prestigeDoor->SetActive(HasWon(kPrestigePosition));
}

// A single star is enough, and positions count from 1 within the world.
bool WorldIsland2::HasWon(int position) const {
    return PersistentDataManager::instance().GetNumStarsEarned(LevelSlot(m_world, position)) > 0;
}
