#pragma once

#include <string>

#include "core/balance/TowerData.h"

/// Registers the sprites: every drawing of assets/icons as "Icons/" + its name, the paths that the interface builds
/// ("UI/biSell", "Ui/Currency/JadeIcon"), and the pictures taken of the towers and props.
void RegisterIcons();

/// The picture of a present, door, plate, sweater, smashed piggy bank or the cookie jar, or of a heap of obstacles
/// from several worlds for `eNone`, any obstacle.
std::string PropIconPath(DoodadType type);
/// The picture of a world's own obstacle, `eS1` to `eL2`.
std::string ObstacleIconPath(Zi2Tileset tileset, DoodadType type);
