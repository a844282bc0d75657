#pragma once

#include "core/text/NumberFormat.h"
#include "ui/Filling.h"

/// The level's counters. Any of the texts may be left out.
class GameMenu final : public Component {
public:
    Handle<Text> m_coinAmountText;
    Handle<Text> m_sparksAmountText;
    Handle<Text> m_cookieAmountText;
    /// Shown only on a level that offers the battery.
    Handle<SceneObject> m_sparkDisplay;

private:
    void OnCreate() override;
    void OnUpdate() override;

    void SetCoinText(int val) { SetText(m_coinAmountText, FormatN0(val)); }
    void SetSparksText(int val) { SetText(m_sparksAmountText, FormatN0(val)); }
    void SetCookieText(int val) { SetText(m_cookieAmountText, FormatN0(val)); }
};
