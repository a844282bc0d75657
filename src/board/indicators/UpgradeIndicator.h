#pragma once

#include "board/indicators/FloatingElement.h"

/// The sign over a tower that can be upgraded or activated, or that has a battery next to it.
class UpgradeIndicator final : public FloatingElement {
public:
    void SetData(SceneObject* attachPoint, bool activateInsteadOfUpgrade);

    Handle<SceneObject> m_upgradeArrow;
    Handle<SceneObject> m_activateImage;
    bool m_activateInsteadOfUpgrade = false;

private:
    void OnLateUpdate() override;
};
