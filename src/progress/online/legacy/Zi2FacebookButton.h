#pragma once

#include "engine/Prelude.h"
#include "engine/widgets/Text.h"

/// The older menus' social button, which signs nobody in.
class Zi2FacebookButton final : public Component {
public:
    Handle<Text> m_buttonText;

private:
    void OnEnable() override { m_buttonText->SetText("Not Implemented"); }
};
