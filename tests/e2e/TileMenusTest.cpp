/*
 * Opens the menus of tiles in small sketched levels and checks what they offer, refuse and cost,
 * where they lie, and which tile a tap reaches. In a sketch the last string is row 0, so in a
 * level of two rows the tiles beside the road are in row 1. Most tests hold the waves, then tap a
 * tile, act on its menu and read the result from the board. UseMenu and Tap stand for ordinary
 * use, while TapOn aims at the pixels of a button that may refuse. Two tests move the camera by
 * bringing a new phase and follow it frame by frame.
 */
#include "board/towers/Battery.h"
#include "board/towers/TowerBrain.h"
#include "core/balance/TowerData.h"
#include "core/input/rud_instantbutton3.h"
#include "core/services/ActionManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/widgets/RectTransform.h"
#include "platform/Screen.h"
#include "support/InterfaceTesting.h"
#include "ui/menus/TileMenuButton.h"
#include "ui/menus/Zi2BuildButton.h"

namespace {

using enum TowerType;
using testing::ElementsAre;

constexpr float kLensUnderWay = 0.05f;  // degrees in a frame
constexpr int kFramesForTheLand = 300;
constexpr float kFastSlide = 6;        // pixels in a frame
// Less than 1, so that the next frame of the same slide carries the tile's edge past the finger.
constexpr float kFingerInside = 0.3f;  // of a frame's slide

// Lists the kinds in the order of their buttons, for one row or, by default, for the whole menu.
// Without such a menu or row the list is empty.
std::vector<TowerType> Offered(std::string_view row = "Rows") {
    std::vector<TowerType> kinds;
    const SceneObject* buttons = FindObject(row == "Rows" ? "BuildMenu/Rows" : fmt::format("BuildMenu/Rows/{}", row));
    if (!buttons) return kinds;
    for (const auto* button : buttons->FindAllInChildren<Zi2BuildButton>()) kinds.push_back(button->towerType());
    return kinds;
}

/// Whether or not it takes taps.
void TapOn(TestLevel& level, std::string_view button) {
    // The button must exist, even if it is barred. Going by its position lets a test show that a
    // refused tap changes nothing.
    level->TapAt(FindObject(button)->Get<RectTransform>().ScreenRect().Center());
}

bool ShowsSign(std::string_view button) {
    return FindObject(fmt::format("{}/NoGoSign", button)) != nullptr;
}

TEST(TileMenus, BuildUpgradeAndSellATower) {
    TestLevel level{"...", "D.J"};
    level.HoldWaves();

    UseMenu(level, 1, 1, "BuildBlaster");
    ASSERT_TRUE(level.Tile(1, 1).myTower);
    const int afterBuilding = 1000 - TowerData::towerCosts[Blaster];
    EXPECT_THAT(TextsOf("CoinsText"), ElementsAre(std::to_string(afterBuilding)));

    // Read before the upgrade, which may change it. The sell value below is read after the upgrade
    // for the same reason, as it is what the sale must pay.
    const int upgradeCost = level.Tile(1, 1).myTower->upgradeCost;
    UseMenu(level, 1, 1, "UpgradeButton");
    EXPECT_EQ(level.Tile(1, 1).myTower->towerLevel, 2);

    const int sellValue = level.Tile(1, 1).myTower->sellValue;
    UseMenu(level, 1, 1, "SellButton");
    EXPECT_FALSE(level.Tile(1, 1).myTower);
    EXPECT_EQ(level.Coins(), afterBuilding - upgradeCost + sellValue);
    EXPECT_FALSE(FindObject("DismissMenu"));
    EXPECT_FALSE(FindObject("RangeCircle"));
}

TEST(TileMenus, ATapBesideAMenuOnlyClosesIt) {
    TestLevel level{"b........", "D.......J"};
    const Vec2 farTile = PointToTapTile(8, 1);
    // Column 0 has a tower and column 1 is free, so both kinds of menu are tried. The far tile is
    // free as well: if the closing tap got through to it, a build menu would appear and the search
    // for Rows would find it.
    for (const int column : {0, 1}) {
        level->TapTile(column, 1);
        ASSERT_TRUE(FindObject("DismissMenu"));
        level->TapAt(farTile);
        EXPECT_FALSE(FindObject("DismissMenu") || FindObject("Rows"));
        EXPECT_FALSE(level.Tile(column, 1).selectedEffect->IsActive());
    }
}

TEST(TileMenus, OfferWhatTheLevelAllowsOrHasUnlocked) {
    Zi2LevelDef def = SketchLevel({"p...", "D.~.", "~..J"});
    def.enabledTowers = {};
    for (const TowerType kind : {UFO, Glue, PunchingGlove, PiggyBank, Blaster})
        def.enabledTowers.SetEnabled(kind, true);
    // Building a glue tower unlocks the crossbow, which is not among the enabled kinds.
    AddGoal(def, 0, GameGoalRewardType::unlockTower, {Build(Glue)}, ToInt(Crossbow));
    TestLevel level{def};
    level.HoldWaves();
    EXPECT_FALSE(FindObject("Sparks"));

    // The door at 0 1 has a tower above it and no land below, so the only way to the jar leads
    // through this tile.
    level->TapTile(1, 1);
    EXPECT_THAT(Offered(), ElementsAre(None)) << "a tower here would block the only way";
    TapOn(level, "BuildNone");
    EXPECT_FALSE(level.Tile(1, 1).myTower);
    level->Tap("DismissMenu");

    level->TapTile(3, 1);
    EXPECT_THAT(Offered("TopRow"), ElementsAre(Glue, Blaster, PunchingGlove, UFO)) << "one piggy bank is the most";
    level->Tap("BuildGlue");
    level->Wait(4);

    level->TapTile(3, 2);
    // Four kinds fitted in the top row. The unlocked crossbow makes five, which are split three
    // and two.
    EXPECT_THAT(Offered("TopRow"), ElementsAre(Glue, Blaster, Crossbow));
    EXPECT_THAT(Offered("BottomRow"), ElementsAre(PunchingGlove, UFO));
}

TEST(TileMenus, ButtonsFollowTheFunds) {
    Zi2LevelDef def = SketchLevel({"b..", "D.J"});
    // One coin short, so the single coin added later meets the price exactly and leaves 0.
    def.startingCoins = TowerData::towerCosts[Blaster] - 1;
    TestLevel level{def};
    level.HoldWaves();

    level->TapTile(1, 1);
    level->Wait(0.2f);
    EXPECT_TRUE(ShowsSign("BuildBlaster"));
    EXPECT_FALSE(ShowsSign("BuildBattery")) << "it is paid in sparks";
    TapOn(level, "BuildBlaster");
    EXPECT_FALSE(level.Tile(1, 1).myTower);

    level.board().counters.AddToCoins(1);
    // Gives the open menu a frame to notice the new funds.
    level->Step();
    level->Tap("BuildBlaster");
    EXPECT_EQ(level.Coins(), 0);

    level->TapTile(0, 1);
    level->Wait(0.2f);
    TapOn(level, "UpgradeButton");
    EXPECT_TRUE(ShowsSign("UpgradeButton"));
    EXPECT_EQ(level.Tile(0, 1).myTower->towerLevel, 1);
}

TEST(TileMenus, NoTapBuildsPastATwistsLimit) {
    Zi2LevelDef def = SketchLevel({"b....", "D...J"});
    // The blaster in the sketch already uses up this limit. The glue tower built next makes two
    // towers and uses up the total as well.
    AddTwist(def, {TwistType::LimitNumTowersOfType, Blaster, 1});
    AddTwist(def, {TwistType::LimitTotalNumTowers, None, 2});
    TestLevel level{def};
    level.HoldWaves();

    level->TapTile(1, 1);
    level->Wait(0.2f);
    TapOn(level, "BuildBlaster");
    EXPECT_FALSE(level.Tile(1, 1).myTower);
    level->Tap("BuildGlue");

    level->TapTile(2, 1);
    level->Wait(0.2f);
    // Offered returns a list of its own, so the loop doesn't depend on the menu while it taps.
    for (const TowerType kind : Offered()) {
        if (kind != Battery) TapOn(level, "Build" + NameOf(kind));
    }
    EXPECT_FALSE(level.Tile(2, 1).myTower);
    level->Tap("BuildBattery");
    EXPECT_TRUE(level.Tile(2, 1).myTower) << "batteries don't count";
}

TEST(TileMenus, NoTapSellsOrUpgradesAgainstATwist) {
    Zi2LevelDef def = SketchLevel({"b.p", "D.J"});
    AddTwist(def, {TwistType::DisableSelling});
    // Level 2 is above 1.9, so even the first upgrade is barred.
    AddTwist(def, {TwistType::LimitUpgradeLevelForAllTowers, None, 1.9f});
    TestLevel level{def};
    level.HoldWaves();

    level->TapTile(0, 1);
    level->Wait(0.2f);
    EXPECT_EQ(CountShown("TwistLabel"), 2);
    TapOn(level, "SellButton");
    TapOn(level, "UpgradeButton");
    ASSERT_TRUE(level.Tile(0, 1).myTower);
    EXPECT_EQ(level.Tile(0, 1).myTower->towerLevel, 1);
    level->Tap("DismissMenu");

    UseMenu(level, 2, 1, "SellButton");
    EXPECT_FALSE(level.Tile(2, 1).myTower) << "a piggy bank can still be smashed";
}

TEST(TileMenus, ActivateOnePowerAtATimeAndLightAHeartBomb) {
    TestLevel level{"u.w.h", "D...J"};
    level.HoldWaves();
    const auto isReady = [&](int x) { return level.Tile(x, 1).myTower->activateIsReady; };
    // Both powers must be ready before the first is used, so that the second is refused because
    // the first is running and not because it is still charging.
    ASSERT_TRUE(level->WaitUntil([&] { return isReady(0) && isReady(2); }, 300));

    UseMenu(level, 0, 1, "UpgradeButton");
    EXPECT_TRUE(level.board().power.Runs(UFO));

    level->TapTile(2, 1);
    level->Wait(0.2f);
    TapOn(level, "UpgradeButton");
    // The UFO's power still runs, so the tap on the other tower did not replace it.
    EXPECT_TRUE(level.board().power.Runs(UFO));
    EXPECT_TRUE(ShowsSign("UpgradeButton"));
    level->Tap("DismissMenu");

    level->TapTile(4, 1);
    // A heart bomb can't be sold. Its one action lights it, and the tower is gone soon after.
    EXPECT_FALSE(FindObject("SellButton"));
    level->Tap("UpgradeButton");
    EXPECT_TRUE(level->WaitUntil([&] { return !level.Tile(4, 1).myTower; }, 10));
}

/// Puts out the hints of land to come, which the camera makes room for beforehand, so that it moves as the land comes.
void PutOutTheHints(TestLevel& level) {
    level.game().phases.enableShowPhaseHintGlow = false;
    // Called after the flag is cleared, so that the hints are refreshed without their glow. The
    // wait lets the camera settle before the phase comes.
    level.game().phases.ShowHints();
    level->Wait(1);
}

TEST(TileMenus, ATowersMenuStaysOnItsTileAndTakesATapWhileTheLandRises) {
    // Land comes on every side while the blaster's menu is open, and the camera draws back.
    Zi2LevelDef def = SketchLevel({"~~~~~", "D...J", "~.b.~"});
    SketchPhase(def, {".....", "D...J", "....."});
    TestLevel level{def};
    level.HoldWaves();
    PutOutTheHints(level);
    level->TapTile(2, 0);
    ActionManager::TriggerRequestAdvancePhase();

    const Camera& camera = *level.board().view.m_gameCamera;
    // Compares the menu's place with the tile's, both in canvas units, and allows a gap of less
    // than one.
    const auto isOnItsTile = [&] {
        const Vec2 tile = level.board().view.CanvasPoint(level.Tile(2, 0).Object().Position());
        return glm::distance(*FindObject("SellUpgradeMenu/Rows")->Get<RectTransform>().anchoredPosition, tile) < 1;
    };
    // Until the lens has been on its way to the wider board and the first new tile has risen.
    const Zi2GameTile& firstToRise = level.Tile(0, 0);
    bool lensMoved = false;
    // Goes on until both things have happened, in either order; lensMoved stays true once set.
    // Each pass checks the menu before it steps, so the state after the last step is checked below
    // the loop.
    for (int frame = 0; !firstToRise.showMyTerrainCube || !lensMoved; ++frame) {
        ASSERT_TRUE(FindObject("UpgradeButton") && isOnItsTile()) << "frame " << frame;
        ASSERT_LT(frame, kFramesForTheLand) << "the land never came";
        const float lastLens = camera.fieldOfView;
        level->Step();
        lensMoved = lensMoved || std::abs(camera.fieldOfView - lastLens) >= kLensUnderWay;
    }
    ASSERT_TRUE(FindObject("UpgradeButton") && isOnItsTile());
    level->TapAt(FindObject("UpgradeButton")->Get<RectTransform>().ScreenRect().Center());
    EXPECT_EQ(level.Tile(2, 0).myTower->towerLevel, 2);
    // The tap must not fall through the menu and open another on the board.
    EXPECT_FALSE(FindObject("BuildMenu/Rows"));
}

/// The tile that a tap at that pixel reaches on the board as it is drawn now.
const Zi2GameTile* TileDrawnAt(Vec2 pixel) {
    const Camera& camera = *TestLevel::board().view.m_gameCamera;
    const std::optional<RayHit> hit = Physics::Raycast(camera.ScreenPointToRay(pixel), MaskOf(kTapLayer));
    return hit ? hit->collider->Object().FindInParents<Zi2GameTile>() : nullptr;
}

TEST(TileMenus, ATapOnTheMovingBoardGoesToTheTileDrawnUnderIt) {
    // The camera draws back far and fast as a strip of land grows into a tall island.
    Zi2LevelDef def = SketchLevel({"~~~~~", "~~~~~", "~~~~~", "D...J", "~~~~~", "~~~~~", "~~~~~"});
    SketchPhase(def, {".....", ".....", ".....", "D...J", ".....", ".....", "....."});
    TestLevel level{def};
    level.HoldWaves();
    PutOutTheHints(level);
    ActionManager::TriggerRequestAdvancePhase();

    const Zi2GameTile& aimedAt = level.Tile(1, 3);
    const Camera& camera = *level.board().view.m_gameCamera;
    const auto drawnAt = [&] { return Vec2{camera.WorldToScreenPoint(aimedAt.Object().Position())}; };
    Vec2 slide{0};
    // Measures how far the tile's centre moves on the screen in one frame, and stops at the first
    // frame with at least 6 pixels.
    for (int frame = 0; glm::length(slide) < kFastSlide; ++frame) {
        ASSERT_LT(frame, kFramesForTheLand) << "the board never moved";
        const Vec2 before = drawnAt();
        level->Step();
        slide = drawnAt() - before;
    }
    // Just inside the edge that trails as the tile slides, where the next frame brings its neighbour under the finger.
    const Vec2 back = -glm::normalize(slide);
    Vec2 edge = drawnAt();
    while (TileDrawnAt(edge + back) == &aimedAt) edge += back;
    // With a slide of 10 pixels the finger lies 3 inside the trailing edge. Another such frame
    // would move that edge 10 pixels on and leave the finger about 7 behind it, over the
    // neighbour. A tap judged by the later picture would therefore pick the wrong tile.
    const Vec2 finger = edge - back * (kFingerInside * glm::length(slide));
    ASSERT_EQ(TileDrawnAt(finger), &aimedAt);

    level->TapAt(finger);
    EXPECT_EQ(TileCoords(level.game().taps.Clicked_i, level.game().taps.Clicked_j), aimedAt.GetMyTileCoords());
}

TEST(TileMenus, TheMenuOfABatteryClosesWhenItRunsEmpty) {
    TestLevel level{".y.", "D.J"};
    level->TapTile(1, 1);
    // The word class is needed because the enumerator Battery, brought in by using enum, hides the
    // type's name here. Before :: only types and namespaces are looked up, so the plain name works
    // there.
    auto& battery = level.Tile(1, 1).myTower->Get<class Battery>();
    battery.DrainPower(Battery::maxPower / 2);
    level->Wait(0.2f);
    EXPECT_THAT(TextsOf("PriceText"), ElementsAre(std::to_string(battery.GetCurrentSellValue())));

    // Half was drained above, so a full charge more is certain to empty it.
    battery.DrainPower(Battery::maxPower);
    level->Step(2);
    EXPECT_FALSE(FindObject("SellButton") || FindObject("DismissMenu"));
}

TEST(TileMenus, AMarkedObstacleIsShot) {
    TestLevel level{"b1.", "D.J"};
    level.HoldWaves();
    level->TapTile(1, 1);
    // An obstacle has no menu. The tap marks it as a target for the blaster beside it.
    EXPECT_FALSE(FindObject("DismissMenu"));
    EXPECT_TRUE(level->WaitUntil([&] { return !level.Tile(1, 1).myObstacle; }, 120));
}

void ExpectWhollyOnScreenAndTappable(size_t buttonCount) {
    const Rect screen{Vec2{0}, Vec2{platform::ScreenSize()}};
    const auto buttons = FindComponents<TileMenuButton>();
    EXPECT_EQ(buttons.size(), buttonCount);
    for (const TileMenuButton* button : buttons) {
        for (const SceneObject* part : {&button->Object(), button->myTextBackingSprite.Get()}) {
            // An area equals its intersection with the screen only if no part sticks out. The
            // backing of the text is checked on its own, since it may reach beyond the button.
            const Rect area = part->Get<RectTransform>().ScreenRect();
            EXPECT_EQ(area.Intersection(screen), area) << button->Object().Name();
        }
        // The topmost widget at the centre must be the button or a part of it, so a button covered
        // by another fails here.
        const SceneObject* hit = WidgetAt(button->Get<RectTransform>().ScreenRect().Center());
        EXPECT_TRUE(hit && hit->IsWithin(button->Object())) << button->Object().Name();
    }
}

TEST(TileMenus, StayOnTheScreenForEveryTile) {
    Zi2LevelDef def = SketchLevel(std::vector<std::string_view>(9, "........."));
    // Without a door and a jar, all 81 tiles are free to open a menu.
    def.m_disableDefaultDoor = def.m_disableCookieJar = true;
    TestLevel level{def};
    for (const bool hasTowers : {false, true}) {
        for (const glm::ivec2 size : kScreenShapes) {
            level->Resize(size);
            for (Zi2GameTile* tile : level.board().theMap) {
                const TileCoords at = tile->GetMyTileCoords();
                SCOPED_TRACE(fmt::format("tile {} {} at {} x {}", at.x, at.y, size.x, size.y));
                if (hasTowers) tile->RebuildTower(Blaster, 1);
                // Pressed by its ID and not through the screen, so the tile's place in the window
                // doesn't matter.
                level.game().taps.TilePressed(tile->ID);
                level->Step(4);
                ExpectWhollyOnScreenAndTappable(hasTowers ? 2 : 15);
                // Closed before the next tile, or the buttons of two menus would be counted
                // together.
                level.CloseMenus();
            }
        }
    }
}

}  // namespace
