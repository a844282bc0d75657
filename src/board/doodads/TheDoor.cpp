/*
 * A tap toggles the door as target on a doorbuster level and elsewhere shows a sign.
 */
#include "board/doodads/TheDoor.h"

#include "board/Board.h"
#include "board/BoardMessages.h"
#include "board/doodads/Zi2NoSmoking.h"

void TheDoor::OnCreate() {
    Listen(kOnTap, &TheDoor::OnTap);
}

void TheDoor::OnTap() {
    if (Board::Instance().def->levelType == Zi2LevelType::eDoorbuster) {
        TargetMe();
    } else {
        // The handle goes by reference, so repeated taps leave one sign.
        Zi2NoSmoking::Replace(myNoSmokingSign, Object());
    }
}

void TheDoor::TargetMe() {
    Board& board = Board::Instance();
    board.ClearTargets();
    board.currentDoodadTarget = board.currentDoodadTarget == &Object() ? nullptr : &Object();
}
