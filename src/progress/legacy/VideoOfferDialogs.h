#pragma once

// The two dialogs of an offer of gold sparks for watching a video. The game shows no videos.

#include "engine/Prelude.h"

class GetMoreGoldSparksDialog final : public Component {
public:
    /// There is nothing to offer for what is free.
    void SetPurchasePrice(int purchasePriceInGoldSparks) {
        purchasePrice = purchasePriceInGoldSparks;
        if (purchasePrice <= 0) CloseDialog();
    }
    void CloseDialog() const { Object().SetActive(false); }

    int purchasePrice = 0;
};

class ThanksForWatchingVideoDialog final : public Component {
public:
    void CloseDialog() const { Object().SetActive(false); }
};
