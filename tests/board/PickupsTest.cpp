/*
 * Tests the pickups that lie on the board: that one pays exactly once, what its floaters show, and
 * when obstacles drop them. `Drop` makes a pickup directly from its template, and the tests
 * compare the level's counters or the persistent store before and after it is collected.
 */
#include <sstream>

#include <gtest/gtest.h>

#include "board/doodads/Zi2Obstacle.h"
#include "board/pickups/Floater.h"
#include "board/pickups/Toast.h"
#include "content/board/DoodadTuning.h"
#include "engine/widgets/Text.h"
#include "progress/PersistentDataManager.h"
#include "support/TestLevel.h"

namespace {

Toast& Drop(std::string_view path) {
    return Toast::Drop(*LoadTemplate(path), Vec3{0});
}

TEST(Pickups, OneTappedInAnyFrameOfItsLifePaysOnce) {
    TestLevel level{"D.J"};
    level.game().controls.PauseGame();
    bool wasStillThere = true;
    // Each round lets a new pickup live one frame longer before the taps. The loop ends after the
    // round in which the pickup had already collected itself, so every age up to that point is
    // tried.
    for (int frames = 0; wasStillThere; ++frames) {
        const int coins = level.Coins();
        const Handle<Toast> toast = Drop(kCoinPickupPath);
        level->Step(frames);
        wasStillThere = toast;
        // Early in the next frame, in which it may also collect itself.
        if (toast) toast->OnTap();
        // The handle is asked again because the first tap may have destroyed the pickup. If it is
        // still there, the second tap must pay nothing.
        if (toast) toast->OnTap();
        level->Step();
        ASSERT_EQ(level.Coins(), coins + kCoinsInPresent) << "after " << frames << " frames";
        // Stops the test if a pickup never goes by itself.
        ASSERT_LT(frames, 100);
    }
}

TEST(Pickups, ATapOnTheScreenCollectsOneAndItsFloaterGoesByItself) {
    TestLevel level{"D.J"};
    level.HoldWaves();
    Drop(kGiantSparkPickupPath);
    level->Tap("GiantSpark");
    EXPECT_EQ(level.board().counters.numSparks, 100 + kSparksInPresent);
    EXPECT_TRUE(ShowsText("+50"));
    level->Wait(1.5f);
    EXPECT_EQ(FindComponent<Floater>(), nullptr);
}

TEST(Pickups, WorldCurrencyPaysTwiceWhatItShowsAndThePerkAddsAtLeastOne) {
    TestLevel level{"D.J"};
    PersistentDataManager& store = PersistentDataManager::instance();
    store.SetPerkUpgradeLevel(1, PrestigePerkType::BonusWorldCurrency, 1, false);
    const auto before = store.GetCurrencyOwned(CurrencyType::Jade);
    Drop(kWorldCurrencyPickupPath).OnTap();

    const auto floaters = FindComponents<Floater>();
    ASSERT_EQ(floaters.size(), 2U);
    int amount = 0;
    int bonus = 0;
    // Reads two whole numbers from the text, and the plus sign is part of the second. With "12 +3"
    // the amount is 12, the bonus 3 and the expected gain 2 * 15 = 30. A missing bonus stays 0 and
    // fails below.
    std::istringstream{floaters[0]->m_myText->text()} >> amount >> bonus;
    EXPECT_GT(amount, 0);
    EXPECT_GE(bonus, 1);
    EXPECT_EQ(store.GetCurrencyOwned(CurrencyType::Jade) - before, 2 * (amount + bonus));
}

TEST(Pickups, ObstaclesDropWorldCurrencyOnlyAfterTheTutorials) {
    const auto dropsInSlot = [](int slot) {
        TestLevel level{SketchLevel({"D.J", "..."}), {.slot = slot}};
        for (int i = 0; i < 200; ++i) {
            level.game()
                .doodads.AddRemoveDoodad(0, 0, DoodadType::eS1, PlacementMode::ePlayMode_Spawn)
                ->Get<Zi2Obstacle>()
                .BombDamage(1e6);
        }
        // No frame is stepped after the obstacles break, so no pickup has had time to collect
        // itself before the count.
        return std::ssize(FindComponents<Toast>());
    };
    EXPECT_EQ(dropsInSlot(106), 0);
    // About one in five of the 200 obstacles drops something. The drops are random, hence the wide
    // margin of 15.
    EXPECT_NEAR(dropsInSlot(107), 40, 15);
}

}  // namespace
