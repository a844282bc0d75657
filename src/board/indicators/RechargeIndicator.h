#pragma once

#include "board/indicators/FloatingElement.h"

namespace engine {
class Image;
}
class TowerBrain;

/// The ring that fills as a power tower charges, and empties as a heart bomb's fuse burns.
class RechargeIndicator final : public FloatingElement {
public:
    void SetData(SceneObject* attachPoint, TowerBrain& towerBrain);

    Handle<Image> m_rechargeImage;
    Handle<TowerBrain> myTowerBrain;

private:
    void OnLateUpdate() override;
};
