/*
 * Passes a tap on to the rozed, if one is set.
 */
#include "board/roruze/RozedTapTarget.h"

#include "board/roruze/Zi2Rozed.h"

void RozedTapTarget::SetMyRozed(Zi2Rozed& rozed) {
    myRozed = rozed;
}

void RozedTapTarget::OnTap() {
    if (myRozed) myRozed->TargetMe();
}
