#pragma once

#include <cstdint>

#include "core/data/Vocabulary.h"
#include "engine/Prelude.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// One currency as an icon and an amount: a constant, or the player's balance, which it follows while it is shown.
class CurrencyDisplay final : public Component {
public:
    /// The last call wins.
    void Setup(CurrencyType currencyType, bool showConstantAmount, std::int64_t constantAmount = 0);

    Handle<Image> m_currencyIcon;
    Handle<Text> m_currencyAmount;

private:
    void OnEnable() override;
    void HandleCurrencyAmountUpdated(CurrencyType currencyType);

    CurrencyType m_currencyType{};
    bool m_ignoreCurrencyUpdates = false;
    bool m_setupCompleted = false;
};
