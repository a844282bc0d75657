/*
 * Wraps an icon with an amount from the kit in a CurrencyDisplay, which is handed the picture and
 * the text to fill in.
 */
#include "content/kit/Currency.h"

#include "content/kit/Displays.h"

namespace {

// The piece must have a child named "Icon", as both IconLabel() and CounterPill() provide; the
// result of the search is used unchecked.
Piece<CurrencyDisplay> AsCurrencyDisplay(const Piece<Text>& amount) {
    SceneObject& object = amount;
    auto& display = object.Add<CurrencyDisplay>();
    display.m_currencyIcon = object.FindChild("Icon")->Get<Image>();
    display.m_currencyAmount = amount;
    return {object, display};
}

}  // namespace

Piece<CurrencyDisplay> CurrencyLabel(SceneObject& parent, std::string_view name, TextStyle style) {
    const auto amount = IconLabel(parent, "darkstone", "0", style).Named(name);
    amount->Object().SetName(fmt::format("{}Text", name));
    return AsCurrencyDisplay(amount);
}

Piece<CurrencyDisplay> CurrencyPill(SceneObject& parent, std::string_view name) {
    return AsCurrencyDisplay(CounterPill(parent, name, "darkstone"));
}
