/*
 * Builds the upgrade dialog and the two kinds of row that it lists, one for towers and one for
 * prestige perks. RegisterUpgradeScene hands over builder functions under fixed names, and the
 * builders find each other through LoadTemplate with the same path constants: the dialog loads
 * both rows, and a row loads the effect. Both rows share BuildRow, which fills the fields of
 * UpgradeListItem and returns the buy button, so that each kind can then put its own caption on
 * it.
 */
#include "content/art/SparkleBurst.h"
#include "content/frontend/FrontEnd.h"
#include "content/kit/Currency.h"
#include "content/kit/Kit.h"
#include "content/sounds/Sounds.h"
#include "engine/animation/Animator.h"
#include "progress/economy/PrestigePerkListItem.h"
#include "progress/economy/TowerUpgradeListItem.h"
#include "progress/economy/UpgradeDialogManager.h"

namespace {

constexpr std::string_view kTowerRowPath = "Upgrades/TowerUpgradeListItem";
constexpr std::string_view kPerkRowPath = "Upgrades/PrestigePerkListItem";
constexpr std::string_view kEffectPath = "Upgrades/UpgradeEffect";

// A row stands as a card in landscape and lies as a strip in portrait.
constexpr Vec2 kStandingCard{300, 540};
constexpr Vec2 kLyingCard{530, 324};
constexpr float kButtonWidth = 204;

/// Gives a piece one size in landscape and another in portrait.
template <class T>
Piece<T> Sized(const Piece<T>& piece, Vec2 landscape, Vec2 upright) {
    // The handler keeps a reference to the rect, which belongs to the scene, and copies of the two
    // sizes, so it does not depend on the Piece that was passed in.
    WhenTurned(piece.Size(landscape.x, landscape.y), [&rect = piece.rect(), landscape, upright](bool portrait) {
        rect.SetSize(portrait ? upright : landscape);
    });
    return piece;
}

// The order of the children matters, since later siblings are drawn over earlier ones: first the
// glowing disc, then the layer for the effect, then the icon. The icon starts without a sprite.
void AddPicture(UpgradeListItem& item, Color glow) {
    const auto picture = Area(item.Object(), "Picture", {200, 200});
    picture.At(Anchor::Top, {-46, -44}).InPortrait(Anchor::TopLeft, {6, -48});
    Icon(picture, GetStockSprite(StockSprite::SoftDisc), 220)->color = glow;
    item.m_upgradeEffectRoot = Layer(picture, "Effect");
    item.m_icon = Icon(picture, {}, 170);

    // Measured from the middle of the 200 wide picture, 132 puts the plate's middle 32 beyond the
    // right edge.
    const auto level = Tray(picture, Surface::Plate, Axis::Horizontal, {14, 14, 8, 12}).At(Anchor::Center, {132, -20});
    item.m_levelLabel = Label(level, "", TextStyle::OutlinedCaption).Named("Level");
    item.m_levelLabel->lineHeight = 1;
}

/// Returns the button.
SceneObject& AddPurchase(UpgradeListItem& item) {
    const auto purchase = Column(item.Object(), 4).At(Anchor::Bottom, {0, 12}).InPortrait(Anchor::TopRight, {-16, -58});
    item.m_costDisplay = CurrencyPill(purchase, "Price");
    // A price that is too high turns red, which needs a light outline on the dark pill.
    purchase.Object().Add<Animator>([&price = *item.m_costDisplay->m_currencyAmount](const Animator&) {
        // This follows the color that the price has at the moment, so code that recolors the price
        // need not think of the outline. The comparison is exact: any color other than kWhite
        // counts as too expensive.
        price.outlineColor = price.color == kWhite ? kOutlineBrown : kWhite;
    });
    const auto button = BlankButton(purchase, "Buy", Primary, [&item] { item.OnTapUpgrade(); });
    button.Size(kButtonWidth, 0);
    // The cover has to be the button's last child when this method returns. ButtonCaption counts
    // on that to slip the caption in beneath it.
    const auto cover = AddPiece<Image>(button, "Unavailable", ButtonSprite(Primary, false)).Fill();
    cover->greyscale = true;
    Icon(cover, "no", 72).At(Anchor::Center, {0, 7});
    // The field holds the whole grey cover and not just the icon on it, so hiding it uncovers the
    // button completely.
    item.m_noSmokingSign = cover;
    item.m_upgradeEffect = LoadTemplate(kEffectPath);
    item.upgradeSound = ClipOf(Sound::UpgradeBought);
    return button;
}

/// Returns the button.
SceneObject& BuildRow(UpgradeListItem& item, Color glow) {
    SceneObject& root = item.Object();
    root.Add<RectTransform>();
    // The root exists already, so its Piece is put together by hand from the object and its new
    // image. That lets Sized treat the card like any other piece.
    Sized(Piece<Image>{root, root.Add<Image>(SurfaceSprite(Surface::Card))}, kStandingCard, kLyingCard);
    AddPicture(item, glow);
    const auto name = Label(root, "").Named("Name").At(Anchor::Top, {0, -12});
    // The name is 24 narrower than the card: 276 in landscape and 506 in portrait.
    item.m_name = Sized(name, {kStandingCard.x - 24, 48}, {kLyingCard.x - 24, 44});
    return AddPurchase(item);
}

/// Goes under the sign that the button may wear.
Piece<Text> ButtonCaption(SceneObject& button, std::string_view text) {
    const auto caption = Label(button, text, TextStyle::Outlined);
    caption->fontSize = 37;
    caption->outlineColor = OutlineOn(Primary);
    // The new caption is the last child, and the cover comes right before it. Moving the caption
    // to the last place but one swaps the two. With an arrow, the cover and the caption, the count
    // is 3, so the caption goes to index 1 and the cover ends up on top at 2.
    caption.Object().SetSiblingIndex(button.ChildCount() - 2);
    return caption;
}

/// The place for a row's bar or description.
Piece<RectTransform> Details(SceneObject& row) {
    const auto details = Area(row, "Details", Vec2{0}).At(Anchor::Top, {0, -240}).InPortrait(Anchor::Bottom, {0, 10});
    // The area is made with no size of its own, and gets 276 by 96 in landscape and 506 by 62 in
    // portrait.
    return Sized(details, {kStandingCard.x - 24, 96}, {kLyingCard.x - 24, 62});
}

void BuildTowerRow(SceneObject& root) {
    auto& item = root.Add<TowerUpgradeListItem>();
    ButtonCaption(BuildRow(item, kWhite), "Upgrade");
    // At 44 less than the card, the bar is 256 or 486 wide, which leaves 10 free on either side
    // within the details.
    item.m_progressBarFill = Sized(ProgressBar(Details(root)), {kStandingCard.x - 44, 40}, {kLyingCard.x - 44, 40});

    // The popup comes after the bar among the row's children and is a little larger than the
    // details, so it covers the bar fully. In landscape it spans 232 to 336 from the card's top,
    // and the details 240 to 336.
    const auto popup = Area(root, "Limit", Vec2{0}).At(Anchor::Top, {0, -232}).InPortrait(Anchor::Bottom, {0, 6});
    Backing(Sized(popup, {kStandingCard.x - 12, 104}, {kLyingCard.x - 12, 74}), Surface::Paper);
    item.m_upgradeLimitMessagePopup = popup;
    const auto message = Paragraph(popup, "", TextStyle::Caption).Named("LimitMessage").Fill(Padding::Sides(10, 6));
    message->color = kInkRed;
    message->lineHeight = 1;
    item.m_upgradeLimitMessageText = message;
}

void BuildPerkRow(SceneObject& root) {
    auto& item = root.Add<PrestigePerkListItem>();
    SceneObject& button = BuildRow(item, Rgb(0xd8b8ff));
    item.m_upgradeButtonImage = Icon(button, "arrow_up", 52);
    // The arrow must go to the bottom before the caption is added. Left at the end, it would lie
    // over the cover and upset the caption's place as well.
    item.m_upgradeButtonImage->Object().SetSiblingIndex(0);
    item.m_perkUpgradeEffectLabel = ButtonCaption(button, "").Named("Gain");
    item.m_perkDescription = Paragraph(Details(root), "", TextStyle::Caption).Named("Description").Fill();
    item.m_perkDescription->lineHeight = 0.95f;
}

void BuildUpgradeDialog(SceneObject& root) {
    auto& dialog = root.Add<UpgradeDialogManager>();
    // The manager gets the rows as templates, and m_contentRoot as the place for them. No row is
    // made here.
    dialog.m_towerRow = LoadTemplate(kTowerRowPath);
    dialog.m_perkRow = LoadTemplate(kPerkRowPath);

    auto& panel =
        WoodPanel(root, "Upgrades", {.onClose = UpgradeDialogManager::OnDismissUpgradeDialog, .ribbon = Secondary});
    dialog.m_worldHeader = TitleOf(panel);
    const auto balances = Row(panel);
    dialog.m_currencyOwnedDisplay = CurrencyPill(balances, "Balance");
    dialog.m_prestigeCurrencyOwnedDisplay = CurrencyPill(balances, "Orbs");

    const auto list = ScrollList(panel, "UpgradeList");
    dialog.m_contentRoot = ContentOf(list);
    // Lying strips are stacked and scroll up and down in portrait, while standing cards are lined
    // up and scroll sideways in landscape.
    WhenTurned(list,
               [&view = *list](bool portrait) { SetScrollAxis(view, portrait ? Axis::Vertical : Axis::Horizontal); });
}

}  // namespace

void RegisterUpgradeScene() {
    RegisterTemplate(kEffectPath, [](SceneObject& root) { AddSparkleBurst(root, 380); });
    RegisterTemplate(kTowerRowPath, BuildTowerRow);
    RegisterTemplate(kPerkRowPath, BuildPerkRow);
    Scenes::Register(UpgradeDialogManager::kSceneName, BuildUpgradeDialog);
}
