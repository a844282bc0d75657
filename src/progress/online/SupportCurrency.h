#pragma once

/// Moves the Jade and Amber that support has granted on the back end into the progress store, and tells the player.
/// The back end hands each amount out once, however many passes run.
void GetSupportCurrency();
