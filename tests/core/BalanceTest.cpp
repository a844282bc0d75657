/*
 * Pins the balance formulas to exact figures, so that a change to a price, reward, damage scalar
 * or wave table shows up as a failed number. Most tests call static functions of StaticDataManager
 * through the Formulas alias, either directly or as a lambda handed to ExpectFigures. The twist
 * test instead sets the active list in TwistManager and then reads the limits back, and the wave
 * tests draw from the wave definitions.
 */
#include <set>

#include "core/balance/CurrencyHelper.h"
#include "core/balance/StaticDataManager.h"
#include "core/balance/TwistManager.h"
#include "core/balance/WaveDefs.h"
#include "support/CoreTest.h"

namespace {

using Balance = CoreTest;
using Formulas = StaticDataManager;
using enum TowerType;

/// Pairs of an argument and what the formula makes of it.
template <class Formula>
void ExpectFigures(Formula formula, const std::map<int, int>& figures) {
    // EXPECT_EQ lets the loop go on after a wrong figure, so one run shows every argument that is
    // off.
    for (const auto& [argument, result] : figures) EXPECT_EQ(formula(argument), result) << "of " << argument;
}

float Scalar(int slot, TowerType kind, int upgradeLevel, DamageContext context = {}) {
    // The slot and the recommended level are always overwritten here, so a caller sets only the
    // other members of the context.
    context.levelSlot = slot;
    context.recommendedUpgradeLevel = PositionOfSlot(slot);
    return Formulas::GetDamageScalar(WorldOfSlot(slot), kind, upgradeLevel, context);
}

TEST_F(Balance, PricesAndRewards) {
    ExpectFigures([](int level) { return Formulas::GetTowerUpgradeCostAmount(1, Blaster, level); },
                  {{1, 29}, {2, 57}, {5, 189}, {10, 566}, {18, 1581}, {19, 2143}, {28, 3962}, {29, 5004}, {40, 8186}});
    EXPECT_EQ(Formulas::GetTowerUpgradeCostAmount(8, UFO, 1), 56);
    EXPECT_EQ(Formulas::GetTowerUpgradeCostAmount(3, Boomerang, 1), 25);
    ExpectFigures([](int n) { return Formulas::GetWorldCurrencyToastAmount(n, false); },
                  {{1, 3}, {10, 55}, {20, 150}, {54, 772}});
    ExpectFigures([](int level) { return Formulas::GetPerkUpgradeCostAmount(1, PrestigePerkType::CoinBonus, level); },
                  {{0, 10}, {1, 40}, {5, 360}});
    // The amount moves once in seven upgrades: 140 and 146 both give 100, and 147 gives 161.
    ExpectFigures(Formulas::GetPrestigeCurrencyToTowerUpgradesExchangeAmount,
                  {{139, 99}, {140, 100}, {146, 100}, {147, 161}, {280, 3600}});
    ExpectFigures(Formulas::GetDailyBonusCurrencyAmount,
                  {{-1, 150}, {2, 150}, {3, 750}, {12, 450}, {16, 150}, {20, 1200}, {21, 150}});
}

TEST_F(Balance, UnspentCurrencyCountsAsBlasterUpgradesSevenAtEachPrice) {
    const auto orbs = [](std::int64_t amount) {
        // The player already has 139 upgrades, worth 99 by the table above. The result is what the
        // extra upgrades add to that.
        return Formulas::GetPrestigeCurrencyToWorldCurrencyExchangeAmount(1, amount, 139, 0);
    };
    // One short of the first price, 29, so nothing is bought.
    EXPECT_EQ(orbs(28), 0);
    // Seven upgrades at 29 make 146, worth 100, and 100 - 99 = 1. The 56 left over is one short of
    // the next price, 57. One coin more makes 147, worth 161, and 161 - 99 = 62.
    EXPECT_EQ(orbs(7 * 29 + 56), 1);   // 146 upgrades
    EXPECT_EQ(orbs(7 * 29 + 57), 62);  // 147
    // The largest amount must still end in a positive figure, not in an overflow or an endless
    // purchase loop.
    EXPECT_GT(orbs(std::numeric_limits<std::int64_t>::max()), 0);
}

TEST_F(Balance, UpgradesMakeUpForLaterLevels) {
    EXPECT_EQ(Scalar(201, Blaster, 0), 1);
    // At this slot each upgrade level adds a sixth: 1 + 9 / 6 = 2.5, and 36 levels give 7.
    EXPECT_EQ(Scalar(201, Blaster, 9), 2.5f);
    EXPECT_EQ(Scalar(201, Blaster, 18), 4);
    EXPECT_EQ(Scalar(201, Blaster, 36), 7);
    EXPECT_EQ(Scalar(220, Blaster, 18), 1);
    EXPECT_NEAR(Scalar(210, Blaster, 0), 0.413, 0.0005);
    // Glue gains nothing from its 18 levels here, while the same 18 bring Blaster back to 1 at
    // this slot.
    EXPECT_EQ(Scalar(220, Glue, 18), 0.25f);
    EXPECT_EQ(Scalar(105, Blaster, 0), 1);
    EXPECT_NEAR(Scalar(105, Blaster, 0, {.ownsOrbs = true}), 0.613, 0.0005);
}

TEST_F(Balance, MasteryKeepsOnlyTheTwistAndTheHeartBombIgnoresEvenThat) {
    const std::vector<TwistInfo> twists{{TwistType::DamageMultiplierForTowerType, HeartBomb, 5},
                                        {TwistType::DamageMultiplierForTowerType, Blaster, 2}};
    EXPECT_EQ(Scalar(220, Blaster, 0, {.twists = twists}), 0.5f);
    // Mastery drops both the slot's reduction and the 36 upgrade levels, which leaves the twist's
    // factor of 2. Without mastery the same twist gives only 0.5 at level 0.
    EXPECT_EQ(Scalar(220, Blaster, 36, {.mode = {.isMasteryModeLevel = true}, .twists = twists}), 2);
    EXPECT_EQ(Scalar(220, HeartBomb, 0, {.twists = twists}), 1);
}

TEST_F(Balance, TheDailyRewardComesFromAWorldThatThePlayerHasReached) {
    const auto currency = [](int day, int reached) {
        // Just one slot counts as reached, so a world's currency comes back only if the formula
        // asks about exactly that slot. Day 19 gives Ruby with 403 reached and falls back to Amber
        // with none.
        return Formulas::GetDailyBonusCurrencyType(day, [&](int slot) { return slot == reached; });
    };
    EXPECT_EQ(currency(19, 403), CurrencyType::Ruby);
    EXPECT_EQ(currency(19, 0), CurrencyType::Amber);
    EXPECT_EQ(currency(20, 603), CurrencyType::Amethyst);
    EXPECT_EQ(currency(22, 403), CurrencyType::Jade);
    EXPECT_EQ(currency(7, 202), CurrencyType::Amber);
    EXPECT_EQ(currency(14, 302), CurrencyType::Azure);
}

TEST_F(Balance, TheStarChallengeSkipsTheTutorials) {
    // World 1 offers 14 levels, so n maps to 6 + n % 14: 13 gives 19, and 14 wraps round to 6.
    // World 2 uses all 20 from 0.
    ExpectFigures([](int n) { return Formulas::GetChallengeModeLevelId(1, n); }, {{0, 6}, {13, 19}, {14, 6}});
    ExpectFigures([](int n) { return Formulas::GetChallengeModeLevelId(2, n); }, {{0, 0}, {19, 19}, {20, 0}});
}

TEST_F(Balance, CurrenciesKeepTheirStoredNumbers) {
    // World ids -1, 0 and 9 give 3 instead of failing. The figures are the enumerators' numbers,
    // so renumbering the enum breaks this test.
    ExpectFigures([](int world) { return ToInt(CurrencyHelper::GetUpgradeCurrencyTypeForWorldId(world)); },
                  {{-1, 3}, {0, 3}, {3, 2}, {4, 10}, {8, 22}, {9, 3}});
    EXPECT_EQ(CurrencyHelper::IconPathForCurrency(CurrencyHelper::GetPrestigeUpgradeCurrencyTypeForWorldId(5)),
              "Ui/Currency/OrbW5Icon");
}

TEST_F(Balance, TwistsApplyOnlyAsAListOfFour) {
    std::vector<TwistInfo> twists{{TwistType::LimitUpgradeLevelForTowerType, Blaster, 1},
                                  {TwistType::LimitTotalNumTowers, None, 5},
                                  {TwistType::LimitTotalNumTowers, None, 3},
                                  {TwistType::LimitUpgradeLevelForAllTowers, None, 2}};
    TwistManager::SetActiveTwist(twists);
    // Of the two total limits in the list the earlier one counts, hence 5 and not 3. Blaster's own
    // limit of 1 holds beside the limit of 2 for all towers, which Glue gets.
    EXPECT_EQ(TwistManager::GetTotalTowerLimit(), 5);
    EXPECT_EQ(TwistManager::MaxUpgradeLevel(Blaster), 1);
    EXPECT_EQ(TwistManager::MaxUpgradeLevel(Glue), 2);
    EXPECT_EQ(TwistManager::GetTowerLimit(Blaster), 999);

    // With three entries left even Blaster's limit no longer applies, although it is still in the
    // list. 999 and 3 are the values without twists.
    twists.pop_back();
    TwistManager::SetActiveTwist(twists);
    EXPECT_EQ(TwistManager::GetTotalTowerLimit(), 999);
    EXPECT_EQ(TwistManager::MaxUpgradeLevel(Blaster), 3);
}

TEST_F(Balance, AWaveIsDrawnFromItsFamily) {
    const struct {
        int type, roruze, firstId, lastId;
    } cases[] = {{0, 10, 0, 6}, {3, 10, 9, 20},   {9, 10, 34, 34}, {24, 40, 26, 30},
                 {28, 0, 0, 6}, {47, 40, 73, 73}, {48, 999, 0, 6}};
    for (const auto& test : cases) {
        WaveList waves{};
        waves[0] = static_cast<WAVETYPE>(test.type);
        std::set<int> ids;
        // The definition is drawn at random, so many draws are needed to meet both ends of the
        // range. With 12 ids drawn evenly, the chance that 300 draws miss an end is far below one
        // in a million.
        for (int i = 0; i < 300; ++i) ids.insert(GetWaveDefInfo(waves, 101).currentWaveDefID);
        EXPECT_EQ(GetWaveDefInfo(waves, 101).numRoruzeLeftToSpawnThisWave, test.roruze);
        EXPECT_EQ(std::pair(*ids.begin(), *ids.rbegin()), std::pair(test.firstId, test.lastId)) << test.type;
    }
}

TEST_F(Balance, ALongWaveRepeatsItsDefinitionFromTheStart) {
    std::vector<int> sent;
    // The step is given as the number left to spawn, so it counts down. The 20 results are one run
    // of ten, twice over.
    for (int left = 20; left > 0; --left) sent.push_back(ToInt(RozedAtStep(32, left)));
    EXPECT_EQ(sent, (std::vector{11, 2, 2, 6, 2, 2, 6, 1, 1, 11, 11, 2, 2, 6, 2, 2, 6, 1, 1, 11}));
    for (int id = 0; id < kNumWaveDefs; ++id) {
        EXPECT_EQ(WaveDef(id).size() % 10, 0U) << id;
        // The tables can hold numbers that have no enumerator, and this catches them.
        EXPECT_TRUE(std::ranges::all_of(WaveDef(id), IsDefined<RozedType>)) << id;
    }
}

}  // namespace
