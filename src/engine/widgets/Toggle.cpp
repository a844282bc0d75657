/*
 * Keeps an on or off state and shows the matching look. The state changes before the callback,
 * which therefore sees the new one.
 */
#include "engine/widgets/Toggle.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    if (on == m_isOn) return;
    SetIsOnWithoutNotify(on);
    Call(onValueChanged, on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    m_isOn = on;
    if (shownWhenOn) shownWhenOn->SetActive(on);
    if (shownWhenOff) shownWhenOff->SetActive(!on);
}

void Toggle::OnTap() {
    Call(feedback);
    SetIsOn(!m_isOn);
}

}  // namespace engine
