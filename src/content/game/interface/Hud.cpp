/*
 * Builds the HUD twice, for landscape and for portrait, and keeps the space for the board in step
 * with the goal panels. HudPieces makes what both layouts share and stores each object in the
 * matching half of a pair, so that the game can address either layout. A component on each layout
 * then watches for changes: BoardBetweenGoals widens the board's room between two columns of
 * goals, and PortraitArranger moves the buttons and fits the board under a line of goals. BuildHud
 * joins the two layouts and returns the slots that other parts of the interface build on.
 */
#include "content/game/interface/Hud.h"

#include "content/board/IndicatorTemplates.h"
#include "content/game/interface/GoalPanels.h"
#include "content/kit/Currency.h"
#include "content/kit/Kit.h"
#include "engine/animation/Animator.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/DialogLayer.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Placement.h"
#include "level/Zi2GameManager.h"
#include "platform/Screen.h"
#include "ui/goals/GoalUIManager.h"
#include "ui/hud/CookieJarHealthDisplay.h"
#include "ui/hud/CookieJarHealthFloater.h"
#include "ui/hud/GameMenu.h"
#include "ui/menus/HideBuildSellUpgradeMenusButton.h"

namespace {

constexpr float kEdge = 12;
constexpr float kTightGap = 8;
constexpr float kCounterHeight = 72;
constexpr float kShortCounterWidth = 150;
constexpr float kCompactShortCounterWidth = 110;
constexpr float kButtonBand = kEdge + kButtonSize + kTightGap;
// 12 + 72 + 12 = 96 units from the top of the screen, the gap below the counters included.
constexpr float kCounterBand = kEdge + kCounterHeight + kEdge;
constexpr Vec2 kPowerTimerRoom{400, 52};

// The room that the board is framed in, between the panels.
constexpr float kLowestBoardTopInPortrait = 850;  // where the goals are at their tallest
constexpr float kNoticeBand = 72;                 // a notice below the buttons, and its gap
constexpr float kEditorBarBand = 300;
constexpr float kSquatPortrait = 0.6f;  // from this aspect ratio on, buttons don't fit below the board
// Four narrow goal panels fill the narrowest upright screen between these.
constexpr float kGoalEdgeInPortrait = 6;
constexpr float kGoalGapInPortrait = 5;
constexpr float kNarrowestPortraitWidth = 675;
// 4 * 162 + 3 * 5 + 2 * 6 = 675, exactly the limit: a wider panel, gap or edge stops the build
// here until something else gives way.
static_assert(kNumGoalQueues * kNarrowPlateWidth + (kNumGoalQueues - 1) * kGoalGapInPortrait +
                  2 * kGoalEdgeInPortrait <=
              kNarrowestPortraitWidth);

/// Picks the landscape or the portrait half of a pair.
using Side = Handle<SceneObject> InBothLayouts::*;

/// The pieces that both layouts have, for one of them.
class HudPieces {
public:
    // The side selects the half that every piece is stored in: with &InBothLayouts::portrait,
    // slots.notices.*m_side is slots.notices.portrait. The game and the slots are held by
    // reference and must outlive this object.
    HudPieces(Zi2GameManager& game, HudSlots& slots, Side side) : m_game(game), m_slots(slots), m_side(side) {}

    void AddFunds(SceneObject& row) const {
        auto& menu = row.Add<GameMenu>();
        menu.m_coinAmountText = CounterPill(row, "Coins", "coin", "0", IsPortrait());
        const auto sparks = ShortCounter(row, "Sparks", "spark");
        menu.m_sparksAmountText = sparks;
        menu.m_sparkDisplay = sparks;
    }

    void AddJarAndWave(SceneObject& row) const {
        const auto jar = ShortCounter(row, "Cookies", "cookie");
        jar.Object().Add<CookieJarHealthDisplay>().m_cookieJarHP = jar;

        const auto wave = ShortCounter(row, "Wave", "wave");
        // The game gets the number's text before the captions are added around it, so that it
        // writes to the number alone.
        m_game.gcm.waveNumberTexts.*m_side = wave->Object();
        AddWaveCaption(wave);
    }

    // The handlers capture references into the game and never `this`, since the HudPieces is a
    // temporary in BuildHud and is gone long before the first tap.
    void AddTimeControlsAndMenu(SceneObject& row) const {
        GameCommonManager& gcm = m_game.gcm;
        PlayControls& controls = m_game.controls;
        const auto time = Row(row, kTightGap).Named("TimeControls");
        m_slots.timeControls.*m_side = time;
        // Each speed button shows the current speed and switches to the other one, so a tap on 1x
        // calls SetGameSpeed2x. The 2x and play buttons start hidden, which matches a level that
        // starts at single speed and running.
        gcm.x1Buttons.*m_side =
            IconButton(time, "Speed1x", "speed1", Secondary, [&controls] { controls.SetGameSpeed2x(); });
        gcm.x2Buttons.*m_side =
            IconButton(time, "Speed2x", "speed2", Special, [&controls] { controls.SetGameSpeed1x(); }).Hidden();
        gcm.pauseButtons.*m_side = IconButton(time, "Pause", "pause", Secondary, [&controls] { controls.PauseGame(); });
        const auto play =
            IconButton(time, "Unpause", "play", Primary, [&controls] { controls.UnpauseGame(); }).Hidden();
        Pulse(play, 0.12f);
        gcm.playButtons.*m_side = play;
        IconButton(row, "Menu", "menu", Secondary, [&controls] { controls.OpenPauseMenu(); });
    }

    Piece<Button> AddARButton(SceneObject& parent) const {
        return IconButton(parent, "AR", "ar", Neutral, [&ar = m_game.ar] {
            HideBuildSellUpgradeMenusButton::OnTap();
            ar.EnableAR(true);
        });
    }

    // Returns the button's object paired with its price display: At() on the result moves the
    // whole button, while dereferencing it gives the price that BuildHud updates later.
    Piece<CurrencyDisplay> AddUFOButton(SceneObject& parent) const {
        Zi2GameManager& game = m_game;
        // The button gets no icon of its own, as the picture at its top has to leave room for the
        // price at the bottom.
        const auto ufo =
            IconButton(parent, "UFOPowerUp", {}, Special, [&game] { game.ufoPowerUp.OnTapUFOPowerUp(); }).Hidden();
        game.gcm.challengeModeUsePowerUpButtons.*m_side = ufo;
        Icon(ufo, "UI/biUFO", 72).At(Anchor::Top, {0, -2});
        const auto price = CurrencyLabel(ufo, "UFOCost", TextStyle::OutlinedCaption).At(Anchor::Bottom, {0, -4});
        // The backing is added after the price's icon and amount, so it moves to the first place
        // to be drawn behind them.
        Backing(price, Surface::Rounded, kOutlineBrown).Fill(Padding::Sides(-5, -1)).Object().SetSiblingIndex(0);
        price.Object().Get<LinearLayout>().spacing = 0;
        price->m_currencyIcon->Get<RectTransform>().SetSize(Vec2{32});
        price->m_currencyAmount->fontSize = 27;
        return {ufo, *price};
    }

    Piece<LinearLayout> AddNotices(SceneObject& parent) const {
        const auto notices = Row(parent, kTightGap).Named("Notices");
        // A dialog says for itself that the level waits.
        notices.Object().Add<CanvasGroup>();
        notices.Object().Add<HiddenUnderDialogs>();
        m_slots.notices.*m_side = notices;
        // Only this tray is switched on and off. The row around it stays, because it is also
        // handed out as a slot for other notices.
        const auto paused = Tray(notices, Surface::Pill, Axis::Horizontal, {28, 28, 10, 14}).Named("Paused").Hidden();
        Label(paused, "Paused", TextStyle::Outlined)->color = kBrightGold;
        m_game.gcm.pausedTexts.*m_side = paused;
        return notices;
    }

    // The board's layout keeps a handle to the room, whose edges BoardBetweenGoals and
    // PortraitArranger go on moving.
    void FrameBoardIn(SceneObject& room) const { m_game.layout.m_boardRooms.*m_side = room; }

private:
    /// Portrait rows hold four counters across the narrowest phone.
    bool IsPortrait() const { return m_side == &InBothLayouts::portrait; }

    Piece<Text> ShortCounter(SceneObject& row, std::string_view name, const IconRef& icon) const {
        const auto counter = CounterPill(row, name, icon, "0", IsPortrait());
        // The minimum keeps a counter from shrinking when its number loses a digit: 110 units in
        // portrait, 150 in landscape.
        counter.element().minWidth = IsPortrait() ? kCompactShortCounterWidth : kShortCounterWidth;
        return counter;
    }

    /// A normal level counts its waves down, and the others up.
    static void AddWaveCaption(SceneObject& counter) {
        counter.Get<LinearLayout>().spacing = kTightGap;
        // Relies on the number being the pill's last child, so it must be looked up before a
        // caption is added.
        SceneObject& number = counter.Child(counter.ChildCount() - 1);
        SceneObject& before = Label(counter, "Wave", TextStyle::OutlinedCaption);
        // Takes the number's place and moves the number one further, which gives "Wave", number,
        // "left" once the second caption is appended.
        before.SetSiblingIndex(number.SiblingIndex());
        SceneObject& after = Label(counter, "left", TextStyle::OutlinedCaption).Hidden();
        // The level's type is read whenever the animator runs, not once while building, so the
        // caption follows the board's current level. A normal level reads "3 left", another one
        // "Wave 3".
        counter.Add<Animator>([&before, &after](const Animator&) {
            after.SetActive(Board::Instance().def->levelType == Zi2LevelType::eNormal);
            before.SetActive(!after.IsActive());
        });
    }

    Zi2GameManager& m_game;
    HudSlots& m_slots;
    Side m_side;
};

/// A line of goal panels that shrinks rather than leave `room`.
Piece<LinearLayout> GoalLine(SceneObject& room, Axis axis, Vec2 corner) {
    const auto line = AddPiece<LinearLayout>(room, "Goals", axis, kTightGap).At(corner);
    line->alignment = corner;
    // A margin of zero lets the line use its whole room before it has to shrink. The portrait
    // counters use the same fitter with a margin of kTightGap.
    line.Object().Get<SizeFitter>().marginInParent = Vec2{0};
    return line;
}

/// From a side of the screen to that side of the board, between the buttons.
Piece<LinearLayout> GoalsBesideBoard(SceneObject& layout, Vec2 corner) {
    const bool isLeft = corner.x == 0;
    // Fill measures both insets from the edges of the layout. Moving the inner anchor to the
    // middle afterwards makes the inner one count from there, so the room ends
    // kBoardHalfWidthInLandscape from the centre on a screen of any width.
    const auto room = Layer(layout, "GoalRoom")
                          .Fill({isLeft ? kEdge : kBoardHalfWidthInLandscape,
                                 isLeft ? kBoardHalfWidthInLandscape : kEdge, kButtonBand, kButtonBand});
    LayoutInput<Vec2>& inner = isLeft ? room->anchorMax : room->anchorMin;
    inner = Vec2{0.5f, inner->y};
    const auto line = GoalLine(room, Axis::Vertical, corner);
    line->stretchChildren = true;
    return line;
}

/// Widens the board's room in landscape up to the goals beside it, as far as the wider of the two columns allows on
/// both sides, so that the island stays in the middle. It keeps clear of the buttons in the bottom corners.
class BoardBetweenGoals final : public Component {
public:
    BoardBetweenGoals(RectTransform& left, RectTransform& right, RectTransform& room)
        : m_left(left), m_right(right), m_room(room) {}

private:
    void OnEnable() override { OnUpdate(); }
    void OnUpdate() override {
        // Measuring the columns is only worth it after a change in the layout, such as a goal
        // panel that appears or grows.
        if (m_watch.Changed(Object())) Widen();
    }

    void Widen() {
        const Placement layout = PlacementOf(Object());
        const Rect pixels = layout.ScreenRect();
        // A layout without a size yet would cause a division by zero below. The room keeps its
        // present edges, and the next change tries again.
        if (pixels.Size().x <= 0) return;
        // Columns are measured in screen pixels but offsets are set in canvas units: a layout 1600
        // units wide on 3200 pixels gives 0.5.
        const float unitsPerPixel = layout.area.Size().x / pixels.Size().x;
        const auto widthOf = [&](const RectTransform& column) {
            return PlacementBelow(Object(), layout, column.Object()).ScreenRect().Size().x;
        };
        const float widest = std::max(widthOf(m_left), widthOf(m_right)) * unitsPerPixel;
        const float half = layout.area.Size().x / 2;
        // With a half width of 800 and a widest column of 200, the goals leave 800 - 12 - 200 =
        // 588 to each side. The inner min keeps that clear of the corner buttons, and the outer
        // max never lets the room get narrower than it was built.
        const float reach = std::max(kBoardHalfWidthInLandscape, std::min(half - kEdge - widest, half - kButtonBand));
        // An editor bar that doesn't fit beside the board stands below it, so the room's bottom
        // edge rises from kEdge to kButtonBand.
        const bool isBarBelow =
            Board::Instance().thisIsTheEditorLevel && !EditorBarFitsBesideBoard(layout.area.Size().x);
        m_room.SetOffsetMin({-reach, isBarBelow ? kButtonBand : kEdge});
        m_room.SetOffsetMax({reach, m_room.offsetMax().y});
        // What it has just set is no news to it.
        m_watch.Changed(Object());
    }

    RectTransform& m_left;
    RectTransform& m_right;
    RectTransform& m_room;
    LayoutWatch m_watch;
};

CurrencyDisplay& BuildLandscape(SceneObject& layout, const HudPieces& pieces, GoalUIManager::PlateSet& goals) {
    // Centres the counters on the taller buttons in the same band, then lifts them by kTightGap.
    constexpr float kCounterDrop = kEdge + (kButtonSize - kCounterHeight) / 2 - kTightGap;
    pieces.AddFunds(Row(layout, kTightGap).At(Anchor::TopLeft, {kEdge, -kCounterDrop}));
    pieces.AddJarAndWave(Row(layout, kTightGap).At(Anchor::Top, {0, -kCounterDrop}));
    pieces.AddTimeControlsAndMenu(Row(layout, kTightGap).At(Anchor::TopRight, {-kEdge, -kEdge}));
    pieces.AddNotices(layout).At(Anchor::Top, {0, -kButtonBand - kTightGap / 2});
    AddPowerTimer(Area(layout, "PowerTimerRoom", kPowerTimerRoom).At(Anchor::Top, {0, kTightGap - kCounterBand}));

    SceneObject& left = GoalsBesideBoard(layout, Anchor::TopLeft);
    SceneObject& right = GoalsBesideBoard(layout, Anchor::TopRight);
    // Queues 0 and 2 stack on the left, 1 and 3 on the right.
    goals = AddGoalPlateRoots({&left, &right, &left, &right});

    const auto room = Layer(layout, "BoardRoom");
    // Both sides are anchored to the middle, so the horizontal offsets are half widths.
    // BoardBetweenGoals relies on this when it sets -reach and reach.
    room->anchorMin = Vec2{0.5f, room->anchorMin->y};
    room->anchorMax = Vec2{0.5f, room->anchorMax->y};
    // The top leaves out the band for notices, which start kButtonBand and half a gap below the
    // top of the screen, so that a notice doesn't cover the board.
    room->SetOffsets({-kBoardHalfWidthInLandscape, kEdge},
                     {kBoardHalfWidthInLandscape, -kButtonBand - kTightGap / 2 - kNoticeBand});
    pieces.FrameBoardIn(room);
    // It sits on the layout itself, because it measures the columns relative to its own object and
    // watches everything below it.
    layout.Add<BoardBetweenGoals>(left.Get<RectTransform>(), right.Get<RectTransform>(), *room);

    pieces.AddARButton(layout).At(Anchor::BottomRight, {-kEdge, kEdge});
    return *pieces.AddUFOButton(layout).At(Anchor::BottomLeft, {kEdge, kEdge});
}

/// The buttons stand below the board where there is room for them, and otherwise below the counters. The board takes
/// what the goals leave, however tall they are at the moment.
class PortraitArranger final : public Component {
public:
    struct Parts {
        RectTransform& buttons;
        LinearLayout& notices;
        RectTransform& goalRoom;
        RectTransform& goals;
        RectTransform& powerTimer;
        RectTransform& boardRoom;
    };
    explicit PortraitArranger(const Parts& parts) : m_parts(parts) {}

private:
    void OnEnable() override { OnUpdate(); }
    void OnUpdate() override {
        if (!m_watch.Changed(Object())) return;
        const Vec2 screen{platform::ScreenSize()};
        // 1080 x 1920 gives 0.5625 and keeps the buttons below the board, while 1200 x 1920 gives
        // 0.625 and counts as squat.
        const bool squat = screen.x >= kSquatPortrait * screen.y;
        // m_wasSquat starts empty and so differs from both values: the first pass always arranges,
        // and later ones only when the shape flips. The fit under the goals has to come after,
        // since Arrange sets the board's top back to its lowest.
        if (std::exchange(m_wasSquat, squat) != squat) Arrange(squat);
        FitBoardUnderGoals();
        // What it has just set is no news to it.
        m_watch.Changed(Object());
    }

    void Arrange(bool squat) const {
        // The editor keeps its own tools below the board.
        const bool isEditor = Board::Instance().thisIsTheEditorLevel;
        const bool areButtonsOnTop = squat || isEditor;
        RectTransform& buttons = m_parts.buttons;
        buttons.Place(areButtonsOnTop ? Anchor::Top : Anchor::Bottom, {0, areButtonsOnTop ? -kCounterBand : kEdge});
        // The width is relative to the anchors. Once they span the layout, -2 * kEdge means 24
        // units less than its width, or 651 on a layout of 675.
        buttons.SetSize({-2 * kEdge, kButtonSize});
        buttons.anchorMin = Vec2{0, buttons.anchorMin->y};
        buttons.anchorMax = Vec2{1, buttons.anchorMax->y};

        LinearLayout& notices = m_parts.notices;
        notices.axis = squat ? Axis::Horizontal : Axis::Vertical;
        auto& noticesRect = notices.Get<RectTransform>();
        noticesRect.Place(Anchor::Bottom, {0, squat ? kTightGap : kButtonBand});
        // In the editor this replaces the place set just above, as the space below the board
        // belongs to its tools.
        if (isEditor) noticesRect.Place(Anchor::TopLeft, {kButtonBand, -kCounterBand - kEdge});

        // The goals' room ends where the power timer's band begins when the board is at its
        // lowest: 850 + 52 = 902 units from the bottom. Taller goals have to shrink.
        m_parts.goalRoom.Stretch({kGoalEdgeInPortrait, kGoalEdgeInPortrait,
                                  kCounterBand + (areButtonsOnTop ? kButtonSize + kTightGap : 0),
                                  LowestBoardTop() + kPowerTimerRoom.y});

        // Outside the editor the board starts above the notices: 8 + 72 = 80 units up on a squat
        // screen, and kButtonBand + 72 with the buttons below.
        const float below = isEditor ? kEditorBarBand : (squat ? kTightGap : kButtonBand) + kNoticeBand;
        RectTransform& room = m_parts.boardRoom;
        room.anchorMin = Vec2{0};
        room.anchorMax = Vec2{1, 0};
        // Both vertical anchors are at the bottom, so these offsets are heights above it. The top
        // is only a start that FitBoardUnderGoals raises.
        room.SetOffsets({kEdge, below}, {-kEdge, LowestBoardTop()});
    }

    /// The editor's buttons stand above the goals, so its goals may reach as much further down as the buttons take.
    static float LowestBoardTop() {
        return kLowestBoardTopInPortrait - (Board::Instance().thisIsTheEditorLevel ? kButtonSize + kTightGap : 0);
    }

    /// Up to the power timer's band under the goals. Were the goals scaled down to fit, their rectangle is the larger
    /// one, and the board keeps clear of that.
    void FitBoardUnderGoals() const {
        const Placement layout = PlacementOf(Object());
        const Rect pixels = layout.ScreenRect();
        if (pixels.Size().y <= 0) return;
        const float unitsPerPixel = layout.area.Size().y / pixels.Size().y;
        const Rect goals = PlacementBelow(Object(), layout, m_parts.goals.Object()).ScreenRect();
        // The distance from the bottom of the layout to the lowest edge of the goals, in canvas
        // units.
        const float goalsBottom = (goals.min.y - pixels.min.y) * unitsPerPixel;
        // Goals that end at 1000 put the board's top at 1000 - 8 - 52 = 940, and the timer fills
        // 940 to 992, just under them. Goals that reach down to 902 would give 842, so 850 holds
        // outside the editor.
        const float top = std::max(LowestBoardTop(), goalsBottom - kTightGap - kPowerTimerRoom.y);
        m_parts.powerTimer.Place(Anchor::Bottom, {0, top});
        RectTransform& room = m_parts.boardRoom;
        room.SetOffsetMax({room.offsetMax().x, top});
    }

    Parts m_parts;
    std::optional<bool> m_wasSquat;
    LayoutWatch m_watch;
};

CurrencyDisplay& BuildPortrait(SceneObject& layout, const HudPieces& pieces, GoalUIManager::PlateSet& goals) {
    const auto counters = Row(layout, kTightGap).Named("Counters").At(Anchor::Top, {0, -kEdge});
    counters.Object().Get<SizeFitter>().marginInParent = Vec2{kTightGap};
    pieces.AddFunds(counters);
    pieces.AddJarAndWave(counters);

    const auto goalRoom = Layer(layout, "GoalRoom");
    const auto line = GoalLine(goalRoom, Axis::Horizontal, Anchor::Top);
    line->spacing = kGoalGapInPortrait;
    line->stretchChildren = true;
    // All four queues share one line, and only here are narrow panels asked for, which four of
    // them need to fit across an upright screen.
    goals = AddGoalPlateRoots({&line.Object(), &line.Object(), &line.Object(), &line.Object()}, true);

    const auto buttons = Row(layout, kTightGap).Named("Buttons").Fill();
    pieces.AddARButton(buttons);
    CurrencyDisplay& ufoPrice = *pieces.AddUFOButton(buttons);
    // Takes up the free width, so that AR and UFO stand at the left end and the time controls at
    // the right.
    Spacer(buttons);
    pieces.AddTimeControlsAndMenu(buttons);

    // A provisional place: PortraitArranger sets the final one, as it does for the buttons, the
    // timer and the two rooms.
    const auto notices = pieces.AddNotices(layout).At(Anchor::Bottom);
    const auto timer = Area(layout, "PowerTimerRoom", kPowerTimerRoom);
    AddPowerTimer(timer);
    const auto room = Layer(layout, "BoardRoom");
    pieces.FrameBoardIn(room);

    // Comes last because it keeps references to the parts made above, which must live as long as
    // the layout.
    layout.Add<PortraitArranger>(
        PortraitArranger::Parts{buttons.rect(), *notices, *goalRoom, line.rect(), *timer, *room});
    return ufoPrice;
}

void AddJarLabel(SceneObject& overTheBoard) {
    // A point without a size, so the label is placed relative to a single spot on the board's
    // canvas.
    SceneObject& point = Area(overTheBoard, "CookieJarHealthFloater", Vec2{0}).At(Anchor::BottomLeft);
    auto& floater = point.Add<CookieJarHealthFloater>();
    const auto label = Label(point, "", TextStyle::OutlinedCaption).Named("JarLabel");
    floater.m_cookieJarHP = label;
    floater.m_label = label;
}

}  // namespace

// Half the canvas, less the board's half width and the edge, must hold the bar; an exact fit
// counts. BoardBetweenGoals asks the same question to learn whether the bar stands below the
// board.
bool EditorBarFitsBesideBoard(float canvasWidth) {
    return canvasWidth / 2 - kBoardHalfWidthInLandscape - kEdge >= kEditorBarWidth;
}

HudSlots BuildHud(const GameScene& scene) {
    Zi2GameManager& game = scene.game;
    HudSlots slots;
    auto& goals = scene.canvas.Add<GoalUIManager>();
    // Both layouts are built at once, each filling its own half of the slots and of the goal
    // manager's panel sets.
    const std::array ufoPrices{
        &BuildLandscape(scene.landscape, {game, slots, &InBothLayouts::landscape}, goals.landscape),
        &BuildPortrait(scene.portrait, {game, slots, &InBothLayouts::portrait}, goals.portrait)};
    // The hook outlives this function, so it copies the array of pointers, and the price displays
    // must live as long as the hook may be called. Both are updated each time, so a turn of the
    // screen shows the right price.
    game.hooks.ShowPowerUpCost = [ufoPrices](CurrencyType currency, int cost) {
        for (CurrencyDisplay* price : ufoPrices) price->Setup(currency, true, cost);
    };
    // The label belongs to the board's own canvas and not to a layout, so one serves both
    // orientations.
    AddJarLabel(*game.board.view.m_gameUICanvas);
    return slots;
}
