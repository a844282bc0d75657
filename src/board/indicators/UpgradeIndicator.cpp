/*
 * Shows either the arrow or the activation image, by the flag from SetData, and neither without an
 * attach point. The image is optional.
 */
#include "board/indicators/UpgradeIndicator.h"

void UpgradeIndicator::SetData(SceneObject* attachPoint, bool activateInsteadOfUpgrade) {
    SetAttachPoint(attachPoint);
    m_activateInsteadOfUpgrade = activateInsteadOfUpgrade;
}

void UpgradeIndicator::OnLateUpdate() {
    UpdatePosition();
    m_upgradeArrow->SetActive(IsAttached() && !m_activateInsteadOfUpgrade);
    if (m_activateImage) m_activateImage->SetActive(IsAttached() && m_activateInsteadOfUpgrade);
}
