/*
 * Picks and carries out random actions on a running game through its Driver. Act chooses a table
 * of weighted habits by mood and Follow rolls one of them; GoHome is the separate, more purposeful
 * way back to a selection screen. Taps on controls go through FindControl, which reads the counts
 * in m_taps that TapControl raises, so earlier taps steer later ones. The choices come from the
 * shared Dice, so an added, dropped or reordered roll changes all that follows for a given seed.
 */
#include "monkey/Monkey.h"

#include "board/Board.h"
#include "core/data/Worlds.h"
#include "drive/ScreenContents.h"
#include "engine/widgets/Control.h"
#include "levels/play/Hand.h"
#include "levels/play/Player.h"
#include "platform/Clock.h"
#include "platform/InputFeed.h"

namespace {

using platform::Key;
using platform::PointerAction;

constexpr int kLongestWaitForAControl = 20;  // seconds
constexpr int kMostTapsToGetHome = 300;
constexpr int kMostSensibleMoves = 30;
constexpr int kActionsPerMood = 250;

constexpr glm::ivec2 kScreens[] = {{640, 360}, {360, 640}, {270, 600}, {600, 270}, {512, 384}, {384, 512}, {400, 400}};

/// In the order in which someone who wants to leave would try them.
constexpr std::string_view kWaysOut[] = {"MessageOk", "Yes",     "Quit",       "SaveAndQuit",    "EndRun", "Close",
                                         "Leave AR",  "TwistOk", "TutorialOk", "InstructionsOk", "Menu",   "Continue"};

constexpr std::string_view kWaysOn[] = {"MessageOk", "InstructionsOk", "TwistOk",    "TutorialOk", "Play",
                                        "Continue",  "Resume",         "Confirm AR", "Unpause",    "Speed1x"};

constexpr std::string_view kTexts[] = {
    "0",    "1", "2",    "3",     "7",           "12",          "20",          "65",  "500", "-1",
    "0.5",  ".", "-",    "1e38",  "2147483647",  "-2147483648", "99999999999", "nan", "inf", "0.0000001",
    "mine", " ", "../x", "{} %s", "tu_1001.dat", "Grüße 🍪",     "a\nb",        "<b>x"};

constexpr Key kKeys[] = {Key::Backspace, Key::Delete, Key::Left, Key::Right, Key::Up, Key::Down, Key::Home, Key::End,
                         Key::Enter,     Key::Escape, Key::Tab,  Key::A,     Key::C,  Key::V,    Key::X};

/// The first of these buttons that is in reach; empty for none.
std::string_view FirstInReach(std::span<const std::string_view> names) {
    // The order of the names decides when several are in reach.
    const auto found =
        std::ranges::find_if(names, [](std::string_view name) { return FindObject(name) && CanTap(name); });
    return found == names.end() ? "" : *found;
}

std::string NameWithParent(const SceneObject& object) {
    return object.Parent()->Name() + '/' + object.Name();
}

bool IsHome() {
    // The scene loaded last counts as the one on top. At least one must be loaded, as back() needs
    // an element.
    const std::string top = LoadedSceneNames().back();
    return top == kWorldSelectSceneName || top == kLevelSelectSceneName;
}

}  // namespace

void Monkey::Act(Driver& driver) {
    static constexpr Habit kRestless[] = {
        {440, &Monkey::TapControl}, {250, &Monkey::TapTile},       {90, &Monkey::TapAnywhere}, {50, &Monkey::Drag},
        {30, &Monkey::Fumble},      {10, &Monkey::TurnWheel},      {20, &Monkey::Type},        {70, &Monkey::Wait},
        {20, &Monkey::Turn},        {15, &Monkey::VisitBackground}};
    static constexpr Habit kAbsorbed[] = {
        {40, &Monkey::UseTile},    {25, &Monkey::PressOn}, {20, &Monkey::Wait}, {4, &Monkey::PlaySensibly},
        {4, &Monkey::TapAnywhere}, {2, &Monkey::Fumble},   {2, &Monkey::Turn},  {2, &Monkey::VisitBackground}};

    // While a text field is active, two actions in three go into typing.
    if (platform::IsTextInputActive() && !m_dice.OneIn(3)) return Type(driver);
    // The mood is rolled anew about once in 250 actions and comes out the same half the time, so
    // it lasts some 500 on average.
    if (m_dice.OneIn(kActionsPerMood)) m_isAbsorbed = m_dice.OneIn(2);
    // Without a board even an absorbed monkey is restless, which lets it find its way into the
    // next level.
    if (m_isAbsorbed && Board::Find()) return Follow(kAbsorbed, driver);
    Follow(kRestless, driver);
}

// Weights are relative and need no round total. A roll of 445 on the restless table drops to 5
// after TapControl's 440 and below 0 after TapTile's 250, so TapTile it is. The roll is below the
// total, so some habit is always reached; the total must be above 0, as Below divides by it.
void Monkey::Follow(std::span<const Habit> habits, Driver& driver) {
    int total = 0;
    for (const Habit& habit : habits) total += habit.weight;
    int roll = m_dice.Below(total);
    for (const Habit& habit : habits) {
        roll -= habit.weight;
        if (roll < 0) return (this->*habit.act)(driver);
    }
}

void Monkey::GoHome(Driver& driver) {
    m_note("look for the way out");
    for (int taps = 0; !IsHome(); ++taps) {
        if (taps == kMostTapsToGetHome) throw DriveError("there is no way out of this screen");
        const std::string_view wayOut = FirstInReach(kWaysOut);
        // Now and then some other control is tapped although a way out is known, so that a button
        // that leads round in a circle does not hold the monkey until the taps run out.
        if (wayOut.empty() || m_dice.OneIn(8)) {
            TapControl(driver);
        } else {
            m_note(fmt::format("leave by {}", wayOut));
            driver.Tap(wayOut);
        }
        driver.Wait(0.4f);
    }
}

void Monkey::TapControl(Driver& driver) {
    std::optional<Target> target = FindControl();
    // Looks again after each second of game time, since a screen may have nothing to tap for a
    // while, and gives up after 20.
    for (int seconds = 0; !target; ++seconds) {
        if (seconds == kLongestWaitForAControl) throw DriveError("there is nothing to tap on this screen");
        driver.Wait(1);
        target = FindControl();
    }
    m_note("tap " + target->name);
    ++m_taps[target->name];
    driver.TapAt(target->point);
}

void Monkey::TapTile(Driver& driver) {
    const Board* board = Board::Find();
    if (!board) return TapControl(driver);
    const int x = m_dice.Below(board->theMap.width());
    const int y = m_dice.Below(board->theMap.height());
    Vec2 point;
    try {
        point = PointToTapTile(x, y);
    } catch (const DriveError&) {
        // A tile without a point to tap is no failure. An absorbed monkey then mostly presses on,
        // seven times in eight, and otherwise taps a control.
        return m_isAbsorbed && !m_dice.OneIn(8) ? PressOn(driver) : TapControl(driver);
    }
    m_note(fmt::format("tap-tile {} {}", x, y));
    driver.TapAt(point);
}

void Monkey::UseTile(Driver& driver) {
    TapTile(driver);
    // Goes on only if a menu is open after the tap; the control tapped next may belong to it or to
    // anything else on the screen.
    if (!FindObject("DismissMenu")) return;
    driver.Step(m_dice.Below(10));
    TapControl(driver);
}

void Monkey::PressOn(Driver& driver) {
    const std::string_view wayOn = FirstInReach(kWaysOn);
    if (wayOn.empty()) return Wait(driver);
    m_note(fmt::format("press on by {}", wayOn));
    ++m_taps[std::string(wayOn)];
    driver.Tap(wayOn);
}

void Monkey::TapAnywhere(Driver& driver) {
    const Vec2 point = AnyPoint();
    m_note(fmt::format("tap at {:.0f} {:.0f}", point.x, point.y));
    driver.TapAt(point);
}

void Monkey::Drag(Driver& driver) {
    const Vec2 from = AnyPointOrControl();
    const Vec2 to = AnyPoint();
    m_note(fmt::format("drag from {:.0f} {:.0f} to {:.0f} {:.0f}", from.x, from.y, to.x, to.y));
    driver.Drag(from, to);
}

/// Holds a finger down while something else happens.
void Monkey::Fumble(Driver& driver) {
    const Vec2 held = AnyPointOrControl();
    m_note(fmt::format("hold {:.0f} {:.0f}", held.x, held.y));
    // Finger 0 stays down until the loop at the end, across whatever happens in between.
    platform::PostTouch(PointerAction::Down, 0, held);
    driver.Step();

    constexpr std::array kMeanwhile{&Monkey::Wait, &Monkey::Turn, &Monkey::VisitBackground, &Monkey::Type};
    (this->*m_dice.Pick(kMeanwhile))(driver);

    // Chosen only now, because the screen may have another size or other controls than when the
    // first finger went down.
    const Vec2 second = AnyPointOrControl();
    m_note(fmt::format("touch {:.0f} {:.0f} and let go", second.x, second.y));
    platform::PostTouch(PointerAction::Down, 1, second);
    driver.Step();
    // Either finger may go first, but both are lifted, so that none stays down for later actions.
    const int liftedFirst = m_dice.Below(2);
    for (const int finger : {liftedFirst, 1 - liftedFirst}) {
        platform::PostTouch(PointerAction::Up, finger, finger == 0 ? held : second);
        driver.Step(2);
    }
}

void Monkey::TurnWheel(Driver& driver) {
    // From -10 to 10, with 0 among them.
    const int notches = m_dice.Below(21) - 10;
    m_note(fmt::format("turn the wheel by {}", notches));
    // The pointer moves first, so that the wheel turns over a random place.
    platform::PostMouse(PointerAction::Move, AnyPoint());
    platform::PostWheel({0, notches});
    driver.Step();
}

void Monkey::Type(Driver& driver) {
    if (m_dice.OneIn(3)) {
        const Key key = m_dice.Pick(kKeys);
        m_note(fmt::format("press key {}", static_cast<int>(key)));
        // Control goes with A, C, V and X, which counts on the letters coming after the other keys
        // in the enumeration.
        platform::PostKey(key, {.leftShift = m_dice.OneIn(3), .control = key >= Key::A});
    } else {
        const std::string text{m_dice.Pick(kTexts)};
        m_note("type " + text);
        platform::PostText(text);
        if (m_dice.OneIn(2)) platform::PostKey(Key::Enter);
    }
    driver.Step();
}

void Monkey::Wait(Driver& driver) {
    // One wait in twelve may last up to 599 frames, the others up to 29.
    const int frames = m_dice.Below(m_dice.OneIn(12) ? 600 : 30);
    m_note(fmt::format("wait {} frames", frames));
    driver.Step(frames);
}

/// Chance alone would seldom see a late wave, a phase change or a win.
void Monkey::PlaySensibly(Driver& driver) {
    const auto canPlay = [] {
        const Board* board = Board::Find();
        return board && !board->gameOver && board->def->levelID != kEditorLevelId && CanTap("Menu");
    };
    m_note("play sensibly");
    Hand hand(driver);
    const std::unique_ptr<Player> player = MakePlayer(PlayerKind::Solution, {});
    // Asked again before each move, since a move can end the game or bring up something that
    // covers the menu button.
    for (int moves = m_dice.Below(kMostSensibleMoves); moves > 0 && canPlay(); --moves) player->Move(hand);
}

void Monkey::Turn(Driver& driver) {
    const glm::ivec2 size = m_dice.Pick(kScreens);
    m_note(fmt::format("resize {}x{}", size.x, size.y));
    driver.Resize(size);
}

void Monkey::VisitBackground(Driver& driver) {
    // Mostly no time passes. Otherwise it is from -12 to 59 hours, so the clock may also go
    // backwards.
    const int hours = m_dice.OneIn(4) ? m_dice.Below(72) - 12 : 0;
    m_note(fmt::format("go to the background for {} hours", hours));
    driver.Background();
    // The clock jumps while the game is in the background, so that it finds the new time on its
    // return.
    platform::AdvanceClock(std::chrono::hours(hours));
    driver.Step();
    driver.Foreground();
}

std::optional<Monkey::Target> Monkey::FindControl() {
    std::vector<std::pair<float, const SceneObject*>> queue;
    for (const Control* control : FindComponents<Control>()) {
        const auto taps = m_taps.find(NameWithParent(control->Object()));
        const float staleness = std::sqrt(1.f + static_cast<float>(taps == m_taps.end() ? 0 : taps->second));
        // The logarithm makes a random number whose average is the staleness, and the smallest
        // number goes first. A control tapped three times has staleness 2 against 1 for an
        // untapped one, so the untapped one comes first two times in three. Fraction is never 0,
        // which keeps the logarithm finite.
        queue.emplace_back(-std::log(m_dice.Fraction()) * staleness, &control->Object());
    }
    // Stable, so that equal numbers keep their order whatever the standard library, and a seed
    // gives the same run.
    std::stable_sort(queue.begin(), queue.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    for (const auto& [place, object] : queue) {
        const std::optional<Rect> visible = VisibleRectOf(*object);
        if (!visible) continue;
        const Vec2 point = visible->min + visible->Size() * Vec2{m_dice.Fraction(), m_dice.Fraction()};
        // One random point is tried for each control. If something else lies on top there, the
        // next control gets its turn, so a half-covered one is found only sometimes.
        if (WidgetAt(point) == object) return Target{NameWithParent(*object), point};
    }
    return std::nullopt;
}

Vec2 Monkey::AnyPoint() {
    // Braces fix the order of the two rolls, from left to right; the arguments of a call in
    // parentheses would leave it to the compiler.
    return Vec2(platform::ScreenSize()) * Vec2{m_dice.Fraction(), m_dice.Fraction()};
}

Vec2 Monkey::AnyPointOrControl() {
    // Also falls back to any point when no control can be reached.
    const std::optional<Target> target = m_dice.OneIn(2) ? FindControl() : std::nullopt;
    return target ? target->point : AnyPoint();
}
