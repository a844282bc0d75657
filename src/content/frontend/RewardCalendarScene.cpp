/*
 * Registers the daily reward dialog and the template for one of its days. The dialog receives the
 * template, the grid that is to hold the cells and the collect button, while the cells' texts and
 * currency icons start empty. The grid changes its columns and cell size when the screen turns.
 * The template is fetched by its path while the scene is being built, so it has to be registered
 * before that.
 */
#include "content/art/SparkleBurst.h"
#include "content/frontend/FrontEnd.h"
#include "content/kit/Kit.h"
#include "progress/legacy/DailyRewardDialogManager.h"
#include "progress/legacy/DailyRewardDisplayItem.h"

namespace {

constexpr std::string_view kCellPath = "Rewards/DailyRewardDisplayItem";
constexpr Vec2 kLandscapeCell{142, 158};
constexpr Vec2 kPortraitCell{176, 142};

// The order of the pieces is the order in which they are drawn: first the backgrounds for today,
// then the day, icon and amount, and on top the marks of a collected reward.
void BuildCell(SceneObject& root) {
    root.Add<RectTransform>();
    root.Add<Image>(SurfaceSprite(Surface::Card));
    auto& cell = root.Add<DailyRewardDisplayItem>();
    cell.m_todayBG = Backing(root, Surface::Ring, kBrightGold, 4);
    cell.m_todayLabelBG = AddPiece<Image>(root, "Today", SurfaceSprite(Surface::Rounded), kBrightGold)
                              .At(Anchor::Top, {0, -5})
                              .Size(120, 36);
    cell.m_day = Label(root, "", TextStyle::Caption).Named("Day").At(Anchor::Top, {0, -4});
    cell.m_currencyIcon = Icon(root, {}, 68);
    cell.m_amount = Label(root, "", TextStyle::OutlinedCaption).Named("Amount").At(Anchor::Bottom, {0, 8});
    // Lies over the icon and the amount to dim them, but under the tick, which stays bright.
    cell.m_collectedDarkener = Backing(root, Surface::Rounded, kOutlineBrown.WithAlpha(0.4f));
    cell.m_collectedCheckmark = Icon(root, "tick", 88);

    // Has a tick of its own beside the sparkles, so that switching this one object on shows both
    // together.
    SceneObject& effect = Layer(root, "JustCollected");
    AddSparkleBurst(effect, 300).sound = Sound::CurrencyPickup;
    Icon(effect, "tick", 88);
    cell.m_collectedCheckmarkEffect = effect;
    effect.SetActive(false);
}

void BuildRewardCalendar(SceneObject& root) {
    auto& dialog = root.Add<DailyRewardDialogManager>();
    dialog.m_cell = LoadTemplate(kCellPath);
    auto& panel = WoodPanel(root, "Daily Rewards", {.ribbon = Primary});

    const auto grid = CellGrid(panel, kLandscapeCell, 7);
    // Gaps aside, seven cells of 142 units make a row of 994 in landscape, and three of 176 make
    // 528 in portrait. The lambda keeps a reference to the layout, so it may not outlive the grid.
    WhenTurned(grid, [&cells = *grid](bool portrait) {
        cells.cellSize = portrait ? kPortraitCell : kLandscapeCell;
        cells.constraintCount = portrait ? 3 : 7;
    });
    dialog.m_rewardGridRoot = grid;

    // The panel keeps its size when the button goes.
    const auto footer = Area(panel, "Footer", {400, kButtonSize});
    dialog.m_collectButton =
        TextButton(footer, {"Collect Double!", Primary, [&] { dialog.OnTapCollect(); }, {}, "Collect"});
}

}  // namespace

void RegisterRewardCalendarScene() {
    RegisterTemplate(kCellPath, BuildCell);
    Scenes::Register(DailyRewardDialogManager::kSceneName, BuildRewardCalendar);
}
