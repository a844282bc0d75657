#pragma once

/// A part of the player's progress that has changed and should go to the cloud.
enum class CloudOp { SaveGameProgress, SaveShopAndUpgrades, SaveCurrencies };
