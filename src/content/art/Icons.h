#pragma once

#include <string>

#include "core/data/Vocabulary.h"

/// Registers the sprites: every drawing of assets/icons as "Icons/" + its name, the paths that the interface builds
/// ("UI/biSell", "Ui/Currency/JadeIcon"), and the pictures taken of the towers and props.
void RegisterIcons();

/// "UI/biBlaster". The heart bomb has one too, and `None` has the sign that nothing can be built.
std::string TowerIconPath(TowerType type);

/// The picture of a present, door, plate, sweater, smashed piggy bank or the cookie jar.
std::string PropIconPath(DoodadType type);
