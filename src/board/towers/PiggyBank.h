#pragma once

#include "engine/Prelude.h"

/// Holds coins that earn interest with every wave, until it is sold.
class PiggyBank final : public Component {
public:
    void AddCoins(int numCoins, bool showFloater);
    int GetCurrentSellValue() const { return currentCoins; }

    int currentCoins = 0;
    int maxCoins = 0;
    float interestPercentage = 0;  // per wave, as a fraction

private:
    void OnEnable() override;
    void HandleAddInterest();
};
