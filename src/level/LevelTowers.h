#pragma once

// Whether the running level offers a kind of tower, or has one on its starting board.

bool LevelHasPiggyBank();
bool LevelHasUFO();
bool LevelHasWhirlwind();
bool LevelHasOil();
bool LevelHasSpider();
/// One in a present counts too.
bool LevelHasPotOGold();
/// Only the offer counts.
bool LevelHasBattery();
