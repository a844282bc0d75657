/*
 * Builds the menus that open around a tile: the build menu, the sell and upgrade menu, and a
 * button across the canvas that dismisses them. One function furnishes the buttons of both menus
 * with a key, a picture, a no-go sign, a price and a twist label. The build menu gets a template
 * for its buttons, which RegisterBuildButton() registers, while the two sell and upgrade buttons
 * are made here at once.
 */
#include "content/game/interface/TileMenus.h"

#include "ui/menus/HideBuildSellUpgradeMenusButton.h"
#include "ui/menus/Zi2BuildButton.h"
#include "ui/menus/Zi2BuildMenu.h"
#include "ui/menus/Zi2SellUpgradeMenu.h"
#include "ui/menus/Zi2SellUpgradeMenuButton.h"

namespace {

constexpr std::string_view kBuildButtonPath = "TileMenus/BuildButton";

constexpr Vec2 kSlotSize{110, 110};
constexpr float kPictureSize = 88;
constexpr Vec2 kPictureOffset{0, 12};
constexpr float kSignSize = 46;
constexpr Vec2 kPriceSize{102, 36};
constexpr Color kPriceBackingColor = Rgb(0x2a1608);
constexpr float kPriceDrop = 12;
constexpr float kCurrencySize = 30;
constexpr Padding kDarkenerReach{-6, -6, -5, -15};
constexpr float kRowDistance = 122;  // from the tower to the middle of each of its buttons

void AddPrice(SceneObject& parent, TileMenuButton& button) {
    // The width is not fixed: the row is at least 102 units wide and grows with a longer price.
    // Its lower edge hangs 12 units below the slot.
    const auto price = Row(parent, 2).Named("Price").Size(0, kPriceSize.y).At(Anchor::Bottom, {0, -kPriceDrop});
    price->padding = {5, 9, 0, 0};
    price.element().minWidth = kPriceSize.x;
    Backing(price, Surface::Rounded, kPriceBackingColor);
    button.myTextBackingSprite = price;
    button.myCoinSprite = Icon(price, "coin", kCurrencySize);
    button.mySparkSprite = Icon(price, "spark", kCurrencySize).Hidden();
    button.myPriceText = Label(price, "", TextStyle::OutlinedCaption).Named("PriceText");
    button.myPriceText->fontSize = 28;
}

/// Returns the label that says that a twist is in the way.
SceneObject& Furnish(SceneObject& root, TileMenuButton& button, Tone tone, ButtonAction action) {
    root.Add<RectTransform>().SetSize(kSlotSize);
    const auto key = RoundButton(root, "Key", {}, tone, std::move(action));
    key->greyWhenDisabled = false;
    button.myButton = key;
    button.mySprite = Icon(key, {}, kPictureSize).At(Anchor::Center, kPictureOffset);
    // Sign, price and twist label are added to the root after the key, so they lie over it without
    // being part of it.
    button.myNoSmokingSign = Icon(root, "no", kSignSize).Named("NoGoSign").At(Anchor::TopRight, {2, 2});
    AddPrice(root, button);
    return Icon(root, "twist", kSignSize).Named("TwistLabel").At(Anchor::TopLeft, {-2, 2});
}

void BuildBuildButton(SceneObject& root) {
    auto& button = root.Add<Zi2BuildButton>();
    button.myTwistLabel = Furnish(root, button, Neutral, [&button] { button.OnTap(); });
}

// Gives each menu a layer of its own on the canvas, outside safeZone, which the menu receives as a
// rectangle instead. Menu must have the fields canvasGroup and m_safeZone.
template <class Menu>
Menu& AddMenu(const GameScene& scene, std::string_view name) {
    SceneObject& holder = Layer(scene.canvas, name);
    auto& menu = holder.Add<Menu>();
    menu.canvasGroup = holder.Add<CanvasGroup>();
    menu.m_safeZone = scene.safeZone.Get<RectTransform>();
    return menu;
}

void AddBuildMenu(const GameScene& scene) {
    auto& menu = AddMenu<Zi2BuildMenu>(scene, "BuildMenu");
    const auto rows = Column(menu.Object()).Named("Rows").At(Anchor::BottomLeft);
    menu.m_menuRoot = rows.rect();
    menu.m_buildButtonPrefab = LoadTemplate(kBuildButtonPath);

    const auto top = Row(rows, 0).Named("TopRow").Size(0, kSlotSize.y);
    menu.m_topRowContainer = top.rect();
    menu.m_topRowDarkener = Backing(top, Surface::Plate).Fill(kDarkenerReach);
    const auto bottom = Row(rows, 0).Named("BottomRow").Size(0, kSlotSize.y);
    menu.m_bottomRowContainer = bottom.rect();
    menu.m_bottomRowDarkener = Backing(bottom, Surface::Plate).Fill(kDarkenerReach);
}

void AddSellUpgradeMenu(const GameScene& scene) {
    auto& menu = AddMenu<Zi2SellUpgradeMenu>(scene, "SellUpgradeMenu");
    // An area of no size, so the offsets of both rows count from a single point, the middle of the
    // tower.
    const auto rows = Area(menu.Object(), "Rows", Vec2{0}).At(Anchor::BottomLeft);
    menu.m_menuRoot = rows;

    const auto addButton = [](SceneObject& row, std::string_view name, Tone tone, Handle<SceneObject>& twistLabel) {
        SceneObject& root = row.AddChild(name);
        auto& button = root.Add<Zi2SellUpgradeMenuButton>();
        twistLabel = Furnish(root, button, tone, [&button] { button.OnTapButton(); });
        return &button;
    };
    // The extra 12 units make up for the price that hangs below the button. A slot reaches 55
    // units from its middle, so the upper price ends 134 - 55 - 12 = 67 above the tower, and the
    // lower button starts 122 - 55 = 67 below it.
    menu.topRow = Area(rows, "TopRow", kSlotSize).At(Anchor::Center, {0, kRowDistance + kPriceDrop});
    menu.topButton = addButton(menu.topRow->Object(), "UpgradeButton", Secondary, menu.upgradeTwistLabel);
    menu.bottomRow = Area(rows, "BottomRow", kSlotSize).At(Anchor::Center, {0, -kRowDistance});
    menu.bottomButton = addButton(menu.bottomRow->Object(), "SellButton", Neutral, menu.sellTwistLabel);
}

void AddDismissButton(const GameScene& scene) {
    SceneObject& holder = Layer(scene.canvas, "MenuDismisser");
    // Takes the index of safeZone among the canvas's children, so the cover lies behind the
    // heads-up display and does not take the taps meant for its buttons.
    holder.SetSiblingIndex(scene.safeZone.SiblingIndex());
    SceneObject& cover = Layer(holder, "DismissMenu");
    cover.Add<Button>(HideBuildSellUpgradeMenusButton::OnTap);
    // The component sits on the holder and not on the cover, so it stays active when the cover is
    // switched off.
    holder.Add<HideBuildSellUpgradeMenusButton>().m_theButton = cover;
}

}  // namespace

void RegisterBuildButton() {
    RegisterTemplate(kBuildButtonPath, BuildBuildButton);
}

void BuildTileMenus(const GameScene& scene) {
    AddDismissButton(scene);
    AddBuildMenu(scene);
    AddSellUpgradeMenu(scene);
}

// Made of images alone, so it does not react to taps. Picture size and offset are those that
// Furnish() uses, which keeps the two kinds alike.
Piece<Image> MockMenuButton(SceneObject& parent, const IconRef& icon, Tone tone) {
    const auto button = Icon(parent, RoundButtonSprite(tone, false), kButtonSize);
    Icon(button, icon, kPictureSize).At(Anchor::Center, kPictureOffset);
    return button;
}
