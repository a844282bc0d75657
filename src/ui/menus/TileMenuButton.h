#pragma once

#include "ui/Filling.h"

/// What the buttons of the two tile menus share: an icon, a price, and a sign when the button cannot be used.
class TileMenuButton : public Component {
public:
    /// Takes no tap while the sign is shown.
    Handle<Button> myButton;
    Handle<Image> mySprite;
    Handle<SceneObject> myNoSmokingSign;
    /// Holds the price and the two currency icons.
    Handle<SceneObject> myTextBackingSprite;
    Handle<Text> myPriceText;
    Handle<SceneObject> myCoinSprite;
    Handle<SceneObject> mySparkSprite;

protected:
    void ShowPrice(int price, bool inSparks, bool affordable);
    void HidePrice() const { myTextBackingSprite->SetActive(false); }
    void SetForbidden(bool forbidden) const;
    Task GrowIn(float growSpeed);

    static constexpr float kGrowSpeed = 10.8f;
};
