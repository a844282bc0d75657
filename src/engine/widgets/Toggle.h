#pragma once

#include "engine/widgets/Control.h"

namespace engine {

class Toggle final : public Control {
public:
    std::function<void(bool)> onValueChanged;
    /// Its two looks; either may be missing.
    Handle<SceneObject> shownWhenOn, shownWhenOff;

    bool isOn() const { return m_isOn; }
    /// A change calls `onValueChanged`, also when it is made by code.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

private:
    void OnCreate() override { SetIsOnWithoutNotify(m_isOn); }
    void OnTap() override;

    bool m_isOn = false;
};

}  // namespace engine
