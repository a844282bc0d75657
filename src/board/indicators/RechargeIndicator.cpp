/*
 * Moves the ring to its attach point on every late update, hides it without one, and copies the
 * charge while there is a tower.
 */
#include "board/indicators/RechargeIndicator.h"

#include "board/towers/TowerBrain.h"
#include "engine/widgets/Image.h"

void RechargeIndicator::SetData(SceneObject* attachPoint, TowerBrain& towerBrain) {
    SetAttachPoint(attachPoint);
    myTowerBrain = towerBrain;
}

void RechargeIndicator::OnLateUpdate() {
    UpdatePosition();
    m_rechargeImage->Object().SetActive(IsAttached());
    if (myTowerBrain) m_rechargeImage->SetFillAmount(myTowerBrain->currentChargePercentage);
}
