/*
 * Counts the remains as a built piggy bank when created.
 */
#include "board/doodads/SmashedPig.h"

#include "board/Board.h"

void SmashedPig::OnCreate() {
    ++Board::Instance().counters.numTowersBuilt[TowerType::PiggyBank];
}
