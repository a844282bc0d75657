/*
 * Builds the shop dialog, which offers one free daily gift. The panel holds two cards of equal
 * size: the gift with its collect button, and a hidden note for when it has been collected.
 * ShopListItem sits on the gift card and is handed the note, the amount and the currency icon, so
 * the note has to be built first.
 */
#include "content/art/SparkleBurst.h"
#include "content/frontend/FrontEnd.h"
#include "content/kit/Currency.h"
#include "content/kit/Kit.h"
#include "content/sounds/Sounds.h"
#include "core/sound/SoundManager.h"
#include "progress/economy/ShopDialogManager.h"
#include "progress/economy/ShopListItem.h"

namespace {

constexpr Vec2 kCardSize{480, 520};

/// A card of the one size, with a heading and a picture that shines as it is shown.
Piece<LinearLayout> ShopCard(SceneObject& panel, std::string_view heading, const IconRef& icon, bool keepsRays) {
    // With one size for both cards, one can take the other's place without the panel changing its
    // size.
    const auto card = Card(panel, Axis::Vertical).Size(kCardSize.x, kCardSize.y);
    Label(card, heading, TextStyle::Heading);
    const auto picture = Area(card, "Picture", {210, 210});
    // Added before the icon, so that the rays shine out from behind it.
    AddSparkleBurst(picture, 380).keepsRays = keepsRays;
    Icon(picture, icon, 200);
    return card;
}

void BuildShop(SceneObject& root) {
    auto& dialog = root.Add<ShopDialogManager>();
    auto& panel = WoodPanel(root, "Shop", {.onClose = ShopDialogManager::OnDismissUpgradeDialog, .ribbon = Primary});
    dialog.m_worldHeader = TitleOf(panel);
    dialog.worldCurrencyDisplay = CurrencyPill(panel, "Balance");

    const auto note = ShopCard(panel, "Collected!", "tick", false).Named("CollectedNote").Hidden();
    Paragraph(note, "Come back tomorrow for another free gift.", TextStyle::Body, 400);

    const auto card = ShopCard(panel, "Free Daily Gift", "gift", true).Named("DailyItem");
    auto& item = card.Object().Add<ShopListItem>();
    item.m_collectedNote = note;
    const auto amount = IconLabel(card, "darkstone", "0", TextStyle::Heading).Named("Amount");
    item.m_gemValueLabel = amount;
    // Looks the picture up by the child name "Icon" and uses it unchecked, so it depends on how
    // IconLabel names its parts.
    item.m_worldCurrencyIcon = amount.Object().FindChild("Icon")->Get<Image>();
    const auto collect = TextButton(card, {"Collect", Primary, [&item] { item.OnTapPurchase(); }});
    // Gives this button the sound of picked-up currency as its feedback.
    collect.Size(300, 0)->feedback = [] { SoundManager::PlayOneShot(ClipOf(Sound::CurrencyPickup)); };
}

}  // namespace

void RegisterShopScene() {
    Scenes::Register(ShopDialogManager::kSceneName, BuildShop);
}
