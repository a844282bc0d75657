/*
 * Adds interest to the stored coins when AddInterestAction fires while the bank is enabled, and
 * holds them to maxCoins.
 */
#include "board/towers/PiggyBank.h"

#include "board/Board.h"
#include "core/services/ActionManager.h"

void PiggyBank::OnEnable() {
    SubscribeWhileEnabled(ActionManager::instance().AddInterestAction, &PiggyBank::HandleAddInterest);
}

void PiggyBank::HandleAddInterest() {
    const auto interest = static_cast<int>(std::lround(interestPercentage * static_cast<float>(currentCoins)));
    // With 98 coins, a cap of 100 and a rate of 0.1, the interest of 10 is cut to 2.
    AddCoins(std::min(interest, maxCoins - currentCoins), true);
}

void PiggyBank::AddCoins(int numCoins, bool showFloater) {
    currentCoins = std::min(currentCoins + numCoins, maxCoins);
    if (!showFloater) return;
    const BoardView& view = Board::Instance().view;
    // Below the cap nothing was cut off, so numCoins is what really went in.
    if (currentCoins < maxCoins) {
        view.CreateFloater(FloaterType::Coin, "+" + std::to_string(numCoins), Object().Position());
    } else {
        view.CreateFloater(FloaterType::Full, "FULL", Object().Position());
    }
}
