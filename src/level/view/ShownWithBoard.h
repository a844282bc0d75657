#pragma once

#include "board/Board.h"
#include "engine/widgets/CanvasGroup.h"

/// Fades the bars and pickups over the board out while the board is hidden. Hiding them would end their tasks.
class ShownWithBoard final : public Component {
private:
    void OnLateUpdate() override {
        const bool isShown = Board::Instance().gameTilesGroup->IsActive();
        auto& group = Get<CanvasGroup>();
        group.alpha = isShown ? 1 : 0;
        group.takesTaps = isShown;
    }
};
