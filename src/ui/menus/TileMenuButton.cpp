/*
 * Sets the looks that the tile menu buttons share: the price and its currency, the sign that goes
 * with a dead button, and the growth at the start.
 */
#include "ui/menus/TileMenuButton.h"

#include "core/text/NumberFormat.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"

namespace {

constexpr Color redColor{1, 0.3f, 0.3f, 1};
constexpr float kStartScale = 0.5f;

}  // namespace

void TileMenuButton::ShowPrice(int price, bool inSparks, bool affordable) {
    myTextBackingSprite->SetActive(true);
    myPriceText->SetText(FormatN0(price));
    myPriceText->color = affordable ? kWhite : redColor;
    myCoinSprite->SetActive(!inSparks);
    mySparkSprite->SetActive(inSparks);
}

void TileMenuButton::SetForbidden(bool forbidden) const {
    myNoSmokingSign->SetActive(forbidden);
    myButton->interactable = !forbidden;
}

Task TileMenuButton::GrowIn(float growSpeed) {
    for (float scale = kStartScale; scale < 1;) {
        // Scaled by the distance, so growSpeed counts whole growths per second: at 10.8, going
        // from 0.5 to 1 takes about 0.09 s.
        scale += growSpeed * (1 - kStartScale) * FrameTime();
        Object().SetLocalScale(std::min(scale, 1.f));
        co_await NextFrame();
    }
}
