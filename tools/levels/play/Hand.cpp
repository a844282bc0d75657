/*
 * Turns a player's moves into taps through the driver, and judges building, upgrading and selling
 * by what the board shows afterwards. Every tap goes through Paced, which makes it last a least
 * number of frames, so a move of several taps costs game time for each.
 */
#include "levels/play/Hand.h"

#include "board/Board.h"
#include "board/tiles/Zi2GameTile.h"
#include "board/towers/TowerBrain.h"
#include "core/services/Time2.h"
#include "drive/Driver.h"

namespace {

constexpr int kFramesPerAction = 15;
constexpr int kMostOpeningActions = 60;

const TowerBrain* TowerAt(TileCoords tile) {
    return Board::Instance().theMap.GetGameTile(tile.x, tile.y).myTower;
}

int TowerLevelAt(TileCoords tile) {
    return TowerAt(tile) ? TowerAt(tile)->towerLevel : 0;
}

}  // namespace

// A tap that throws DriveError becomes false and still costs its time. Frames that the tap itself
// used are taken off: after 4 of them 11 remain, after 20 none.
template <class Tap>
bool Hand::Paced(Tap tap) {
    const int64_t start = FrameCount();
    bool reached = true;
    try {
        tap();
    } catch (const DriveError&) {
        reached = false;
    }
    m_driver.Step(std::max(0, kFramesPerAction - static_cast<int>(FrameCount() - start)));
    return reached;
}

void Hand::Begin(bool mastery) {
    for (int i = 0; i < kMostOpeningActions; ++i) {
        // Asked anew each turn, as it turns false once the board is in mastery mode. Until then
        // the loop goes on even with no button in sight.
        const bool choosesMastery = mastery && !Board::Instance().m_isMasteryModeLevel;
        const std::string_view play = choosesMastery ? "PlayMastery" : "Play";
        const auto buttons = {std::string_view{"TwistOk"}, play, std::string_view{"TutorialOk"}};
        const auto shown =
            std::find_if(buttons.begin(), buttons.end(), [](std::string_view name) { return FindObject(name); });
        if (shown != buttons.end()) {
            TapButton(*shown);
        } else if (FindObject("TutorialDialog")) {
            m_driver.Step(kFramesPerAction);  // its button comes once the demonstration has run
        } else if (!choosesMastery) {
            return;
        }
    }
    throw DriveError("the level does not begin");
}

bool Hand::Build(TileCoords tile, TowerType tower) {
    return !TowerAt(tile) && UseMenu(tile, "Build" + NameOf(tower)) && TowerAt(tile);
}

bool Hand::Upgrade(TileCoords tile) {
    const int level = TowerLevelAt(tile);
    return UseMenu(tile, "UpgradeButton") && TowerLevelAt(tile) > level;
}

bool Hand::Sell(TileCoords tile) {
    return UseMenu(tile, "SellButton") && !TowerAt(tile);
}

bool Hand::Activate(TileCoords tile) {
    return UseMenu(tile, "UpgradeButton");
}

void Hand::Rest() {
    // A time scale of 0 means paused, so a rest then sets the game going, which ends the opening
    // moves.
    if (Time2::timeScale() == 0) {
        TapButton("Unpause");
    } else {
        m_driver.Step(kFramesPerAction);
    }
}

bool Hand::UseMenu(TileCoords tile, std::string_view button) {
    if (Board::Instance().gameOver) return false;
    const bool done = TapTile(tile) && TapButton(button);
    // A menu left open is closed at the price of one more tap, which does not change the result.
    if (FindObject("DismissMenu")) TapButton("DismissMenu");
    return done;
}

bool Hand::TapTile(TileCoords tile) {
    return Paced([&] { m_driver.TapTile(tile.x, tile.y); });
}

bool Hand::TapButton(std::string_view name) {
    return Paced([&] { m_driver.Tap(name); });
}
