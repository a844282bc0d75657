#pragma once

#include <string_view>

#include "core/data/TileCoords.h"
#include "core/data/Vocabulary.h"

class Driver;

/// All that an automatic player can do: tap tiles and buttons, at most twice a second.
/// Each operation lets the game run for as long as it takes, and says whether the game did what was asked.
class Hand {
public:
    explicit Hand(Driver& driver) : m_driver(driver) {}

    /// Through the intro, twist and tutorial dialogs. The level is left paused, for the opening moves.
    void Begin(bool mastery);

    bool Build(TileCoords tile, TowerType tower);
    bool Upgrade(TileCoords tile);
    bool Sell(TileCoords tile);
    bool Activate(TileCoords tile);
    /// Marks an obstacle as the towers' target, or takes the mark off it.
    void ToggleMark(TileCoords tile) { TapTile(tile); }
    /// Lets the game run for as long as a tap takes.
    void Rest();

private:
    bool UseMenu(TileCoords tile, std::string_view button);
    bool TapTile(TileCoords tile);
    bool TapButton(std::string_view name);
    template <class Tap>
    bool Paced(Tap tap);

    Driver& m_driver;
};
