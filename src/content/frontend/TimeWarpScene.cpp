/*
 * Builds the dialog that asks before a world is started over in exchange for orbs. A warning
 * stands at the top, then two cards of equal size, and the buttons last. One card lists what is
 * traded and the orbs it brings, the other the levels of two perks. The figures start empty or as
 * placeholders, and ConfirmPrestigeDialogManager gets a handle to each so that it can fill them
 * in.
 */
#include "content/frontend/FrontEnd.h"
#include "content/kit/Currency.h"
#include "content/kit/Kit.h"
#include "core/balance/TowerData.h"
#include "progress/economy/ConfirmPrestigeDialogManager.h"
#include "progress/economy/PrestigePerkListItem.h"

namespace {

constexpr float kCardWidth = 540;
constexpr float kCardHeight = 280;

Piece<LinearLayout> Section(SceneObject& parent, std::string_view heading) {
    const auto card = Card(parent, Axis::Vertical).Size(kCardWidth, kCardHeight);
    card->spacing = 6;
    card->stretchChildren = true;
    Label(card, heading, TextStyle::Caption);
    return card;
}

/// Ends a row with the orbs that it comes to.
Piece<CurrencyDisplay> Orbs(SceneObject& row, std::string_view name, TextStyle style = TextStyle::Body) {
    // The spacer takes up the free width and pushes the orbs to the end of the row, so the amounts
    // line up below one another.
    Spacer(row);
    return CurrencyLabel(row, name, style);
}

void AddExchange(ConfirmPrestigeDialogManager& dialog, SceneObject& parent) {
    const auto card = Section(parent, "Traded for orbs");
    const auto currency = Row(card);
    dialog.m_worldCurrency = CurrencyLabel(currency, "Balance");
    dialog.m_perkCurrencyForWorldCurrency = Orbs(currency, "OrbsForBalance");

    const auto upgrades = Row(card);
    dialog.m_towerUpgradesText = IconLabel(upgrades, "tower", "");
    dialog.m_perkCurrencyForUpgrades = Orbs(upgrades, "OrbsForUpgrades");

    // An image without a sprite is a plain bar of colour. Its width can be 0 because Section
    // stretches its children, and it is four units high.
    AddPiece<Image>(card, "Rule", nullptr, kSoftInkBrown.WithAlpha(0.4f)).Size(0, 4);
    const auto total = Row(card);
    Label(total, "You get", TextStyle::Heading);
    // The total is set in the heading style to match its "You get", while the rows above keep the
    // default body style.
    dialog.m_perkCurrencyTotal = Orbs(total, "OrbsTotal", TextStyle::Heading);
}

Piece<Text> PerkLevel(SceneObject& parent, PrestigePerkType perkType) {
    const auto column = Column(parent, 0).Wide();
    Icon(column, std::string{PrestigePerkListItem::IconPath(perkType)}, 120);
    Label(column, TowerData::PerkNames[perkType]);
    // Returns the label for the level, still empty, and not the column. The perk's name goes into
    // the object's name, so the two labels can be told apart.
    return Label(column, "", TextStyle::Caption).Named(fmt::format("{}Level", NameOf(perkType)));
}

void AddPerks(ConfirmPrestigeDialogManager& dialog, SceneObject& parent) {
    // Both perks share one row inside the card, and each column is made wide so that they divide
    // the space between them.
    const auto perks = Row(Section(parent, "Orbs buy perks, which you keep"));
    dialog.m_perkLevel_BonusWorldCurrency = PerkLevel(perks, PrestigePerkType::BonusWorldCurrency);
    dialog.m_perkLevel_CoinBonus = PerkLevel(perks, PrestigePerkType::CoinBonus);
}

void BuildTimeWarp(SceneObject& root) {
    auto& dialog = root.Add<ConfirmPrestigeDialogManager>();
    auto& panel = WoodPanel(root, "Time Warp", {.onClose = ConfirmPrestigeDialogManager::OnDismissDialog});

    // This and the sections below use RowOrColumn, so their parts can stand side by side or one
    // above the other.
    const auto warning = RowOrColumn(panel, 14);
    Icon(warning, "time_warp", 110);
    Paragraph(warning, "Start this world over! You lose its levels, stars, upgrades and gems.", TextStyle::Body, 640);

    const auto sections = RowOrColumn(panel, 14);
    AddExchange(dialog, sections);
    AddPerks(dialog, sections);

    const auto buttons =
        ButtonRow(panel, {{"Cancel", Secondary, ConfirmPrestigeDialogManager::OnDismissDialog},
                          {"", Danger, [&] { dialog.OnConfirmButtonTapped(); }, {}, "ConfirmTimeWarp"}});
    // Takes the last button of the row, so the confirm button must stay at the end of the list
    // above. Its text is empty there, and the dialog gets the label to write it.
    dialog.m_confirmButtonText = buttons.back().Object().FindChild("Label")->Get<Text>();
    dialog.m_confirmButtonText->fontSize = 36;
    dialog.m_confirmButtonText->lineHeight = 0.95f;
}

}  // namespace

void RegisterTimeWarpScene() {
    Scenes::Register(ConfirmPrestigeDialogManager::kSceneName, BuildTimeWarp);
}
