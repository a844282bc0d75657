#include "board/roruze/RozedTapTarget.h"

#include "board/roruze/Zi2Rozed.h"

void RozedTapTarget::OnTap() {
    if (myRozed) myRozed->TargetMe();
}
