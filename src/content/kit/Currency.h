#pragma once

#include "content/kit/Piece.h"
#include "content/kit/Theme.h"
#include "progress/dialogs/CurrencyDisplay.h"

// Each shows nothing of use until its Setup() is called.

/// An icon and an amount, as for a price.
Piece<CurrencyDisplay> CurrencyLabel(SceneObject& parent, std::string_view name, TextStyle style = TextStyle::Body);
/// On a dark pill, as for a balance.
Piece<CurrencyDisplay> CurrencyPill(SceneObject& parent, std::string_view name);
