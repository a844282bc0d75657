/*
 * Runs levels drawn as rows of characters and checks what the heads-up display makes of them:
 * counters, the jar's label, goal panels and their rewards. The tests change the board through the
 * level, let frames pass, then look up texts and rectangles by the names of the shown objects.
 * Those about layout repeat their checks over a list of screen sizes, and the last one counts the
 * draw calls that the interface adds.
 */
#include "content/game/interface/GoalPanels.h"
#include "core/levels/LevelFormats.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Placement.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "levels/Compile.h"
#include "levels/Play.h"
#include "platform/Files.h"
#include "platform/Screen.h"
#include "platform/Window.h"
#include "support/InterfaceTesting.h"
#include "ui/hud/CookieJarHealthFloater.h"
#include "ui/legacy/GoalQueueDisplay.h"

namespace {

using enum GameGoalRewardType;
using testing::ElementsAre;
using testing::IsEmpty;

/// A whole board, with four panels of four criteria each.
Zi2LevelDef BusyLevel() {
    Zi2LevelDef def = SketchLevel({".........", ".1..2..3.", "..b.f.u..", "D.......J", ".p..y..c.", ".........",
                                   "..P......", ".........", "........."});
    // Long numbers make the counters as wide as they are likely to get, which is what the layout
    // checks need.
    def.startingCoins = 99'999;
    def.startingSparks = 9'999;
    def.levelType = Zi2LevelType::eEndless;
    for (int q = 0; q < kNumGoalQueues; ++q) {
        // Only queue 0 wins the level. Each queue also has a second goal waiting behind the first,
        // so its header has to show a count as well.
        AddGoal(def, q, q == 0 ? WinPlusStarStarStar : unlockTower,
                {Survive(100), Build(TowerType::Glue, 12, 3), DontDestroy(DoodadType::eS1), Within(3599)});
        AddGoal(def, q, star, {Survive(101)});
    }
    return def;
}

TEST(Hud, CountersFollowTheLevelAndAResumedJarShowsItsRealHitPoints) {
    TestLevel level{"D.J"};
    level.HoldWaves();
    // The expected texts follow from starts of 1,000 coins, 100 sparks and 10 cookies: 1,000 +
    // 234, 100 - 30 and 10 - 6.
    level.board().counters.AddToCoins(234);
    level.board().counters.AddToSparks(-30);
    level.board().counters.DamageBed(6);
    // The changes are made once, before the loop. The second pass reads them back from the saved
    // level, where a jar that came back whole would show 10 instead of 4.
    for (const bool resumed : {false, true}) {
        if (resumed) {
            ASSERT_TRUE(level.QuitAndResume());
        }
        level->Step();
        EXPECT_THAT(TextsOf("CoinsText"), ElementsAre("1,234"));
        EXPECT_THAT(TextsOf("SparksText"), ElementsAre("70"));
        EXPECT_THAT(TextsOf("CookiesText"), ElementsAre("4"));
        EXPECT_THAT(TextsOf("JarLabel"), ElementsAre("4"));
    }
}

TEST(Hud, TheJarLabelCanFollowAnotherObjectOrStandAtAPoint) {
    TestLevel level{"D.J"};
    auto& label = *FindComponent<CookieJarHealthFloater>();
    const auto isOver = [&](int x) {
        // The label is moved by the frame, so a step has to come between setting its attach point
        // and comparing positions.
        level->Step();
        return label.Get<RectTransform>().anchoredPosition ==
               level.board().view.CanvasPoint(level.Tile(x, 0).Object().Position());
    };
    label.SetAttachPoint(level.Tile(0, 0).Object());
    EXPECT_TRUE(isOver(0));
    // This passes a bare position where the call above passes an object; tile 1 is chosen so that
    // a label still stuck to tile 0 is noticed.
    label.SetAttachPoint(level.Tile(1, 0).Object().Position());
    EXPECT_TRUE(isOver(1));
}

TEST(Hud, ALevelWithoutAJarOrGoalsShowsNeither) {
    Zi2LevelDef def = SketchLevel({"..."});
    def.m_disableDefaultDoor = def.m_disableCookieJar = true;
    TestLevel level{def};
    level->Step();
    for (const std::string_view text : {"CookiesText", "JarLabel", "GoalHeader"})
        EXPECT_THAT(TextsOf(text), IsEmpty()) << text;
}

TEST(Hud, ThePromiseOfANewBoardSaysWhetherLandFalls) {
    const struct {
        std::string_view phase;
        std::string_view word;
    } cases[] = {{"D.J..", "Land"}, {"D.J~~", "Fall"}, {"D.J~.", "Shift"}};
    for (const auto& [phase, word] : cases) {
        Zi2LevelDef def = SketchLevel({"D.J.~"});
        SketchPhase(def, {phase});
        // The goal can't be met within the single step below, so its promise is still on show when
        // the text is read.
        AddGoal(def, 0, phaseChange, {Survive(5)});
        TestLevel level{def};
        level->Step();
        EXPECT_THAT(TextsOf("RewardText"), ElementsAre(word)) << phase;
    }
}

TEST(Hud, APromiseOfLandNamesThePhaseThatItsRewardWillBringWhateverItsQueue) {
    // The first phase raises land and the second drops it. Queue 1 pays for two blasters, and queue 0 for one unless
    // it runs out of time first.
    const struct {
        std::string_view what;
        std::vector<GameGoalCriteriaV2> first;
        std::string_view second;  // what queue 1 promises once there is a blaster
        int phase;                // once there are two
    } cases[] = {
        {"both paid", {Build(TowerType::Blaster)}, "Fall", 2},
        {"the first failed", {Build(TowerType::Blaster), Within(1)}, "Land", 1},
    };
    for (const auto& [what, first, second, phase] : cases) {
        Zi2LevelDef def = SketchLevel({"D.J.~", "....."});
        SketchPhase(def, {"D.J..", "....."});
        SketchPhase(def, {"D.J..", "....~"});
        AddGoal(def, 0, phaseChange, first);
        AddGoal(def, 1, phaseChange, {Build(TowerType::Blaster, 2)});
        TestLevel level{def};
        level.HoldWaves();
        // Longer than the one second that Within(1) allows, so queue 0 has already failed in the
        // second case before a blaster is built.
        level->Wait(1.5f);
        // Until a phase has come, either queue would bring phase 1 if it paid first, so both
        // promise the same.
        EXPECT_THAT(TextsOf("RewardText"), ElementsAre("Land", "Land")) << what;
        level.Build(0, 0, TowerType::Blaster);
        level->Wait(1);
        // Queue 1's panel comes last, whether or not queue 0 still has one.
        EXPECT_EQ(TextsOf("RewardText").back(), second) << what;
        level.Build(1, 0, TowerType::Blaster);
        level->Wait(3);
        EXPECT_EQ(level.game().phases.m_currentLevelPhase, phase) << what;
    }
}

TEST(Hud, PanelsFollowTheirGoalsInBothLayouts) {
    Zi2LevelDef def = SketchLevel({"1..1.", "D...J"});
    // Sketches list rows from the top while y counts from the bottom, so the obstacles stand at y
    // 1 and the door and the jar at y 0.
    AddGoal(def, 0, gold, {Build(TowerType::Blaster, 2), Destroy(DoodadType::eS1)}, 1500);
    AddGoal(def, 0, WinPlusStar, {Survive(5)});
    AddGoal(def, 2, star, {DontBuild(TowerType::Blaster), Within(61)});
    TestLevel level{def};
    level.HoldWaves();
    level->Wait(1.5f);
    EXPECT_THAT(TextsOf("GoalHeader"), ElementsAre("Goal (1/2)", "Goal"));
    // Of the 61 seconds, 59.5 are left after the wait, shown as 59. The ban on blasters has no
    // number of its own, and neither has a star as a reward.
    EXPECT_THAT(TextsOf("CriterionText"), ElementsAre("0/2", "1", "59 Sec"));
    EXPECT_THAT(TextsOf("RewardText"), ElementsAre("1500"));

    // One blaster does two things: it brings the first goal to 1/2, and it breaks the ban in queue
    // 2, which fails that whole goal.
    UseMenu(level, 1, 1, "BuildBlaster");
    level->TapTile(0, 1);
    ASSERT_TRUE(level->WaitUntil([&] { return !level.Tile(0, 1).myObstacle; }, 50));
    // The change to a tall screen has to carry the progress made so far into the other layout.
    level->Resize({540, 1200});
    EXPECT_EQ(TextsOf("CriterionText").at(0), "1/2");
    // The two texts left are the blaster count and queue 2's time.
    EXPECT_EQ(TextsOf("CriterionText").size(), 2U) << "a finished count gives way to its check";
    EXPECT_EQ(CountShown("Done"), 1);
    EXPECT_EQ(CountShown("Failed"), 1);
    EXPECT_EQ(CountShown("GoalFailed"), 1);

    UseMenu(level, 2, 1, "BuildBlaster");
    EXPECT_EQ(CountShown("GoalDone"), 1);
    // Time for the finished goal to give way to the next one in its queue. The failed goal of
    // queue 2 has no successor and stays.
    level->Wait(5);
    EXPECT_THAT(TextsOf("GoalHeader"), ElementsAre("Goal (2/2)", "Goal"));

    auto& strip = Scenes::Current().AddChild("Strip").Add<GoalQueueDisplay>();
    // The strip is put together by hand, so it serves as its own root and the icons are found
    // below it.
    strip.m_goalRewardTypeDisplayRoot = strip.Object();
    strip.SetQueue(0);
    const auto icons = strip.Object().FindAllInChildren<GameGoalTypeDisplay>();
    ASSERT_EQ(icons.size(), 2U);
    // Each icon has exactly one of the two marks: the finished goal its check, the current goal
    // its selection.
    EXPECT_TRUE(icons[0]->m_greenCheckIcon->IsActive() && !icons[0]->m_selectedIcon->IsActive());
    EXPECT_TRUE(icons[1]->m_selectedIcon->IsActive() && !icons[1]->m_greenCheckIcon->IsActive());
}

TEST(Hud, NothingCoversATileOrLeavesTheScreen) {
    TestLevel level{BusyLevel(), {.mode = {.isChallengeModeLevel = true}}};
    // Paused, the display also shows its notice, which has to fit like the rest.
    level->Tap("Pause");
    level.board().power.Start(TowerType::Oil, 20);
    std::vector<glm::ivec2> sizes{{720, 1280}, {800, 1280}, {1280, 800}};
    sizes.insert(sizes.end(), kScreenShapes.begin(), kScreenShapes.end());
    for (const glm::ivec2 size : sizes) {
        level->Resize(size);
        level->Wait(1);
        const Rect screen{Vec2{0}, Vec2{size}};
        const std::vector<Vec2> tiles = TilePoints(level.board());
        SceneObject& hud = *FindObject("GameUICanvas/SafeZone");
        WalkWidgets(hud, PlacementOf(hud), [&](SceneObject& object, const Placement& placement) {
            // Without a graphic an object draws nothing itself, so its rectangle may lie anywhere.
            if (!object.Find<Graphic>()) return true;
            const Rect area = placement.ScreenRect();
            const std::string where =
                fmt::format("{} in {} at {} x {}", object.Name(), object.Parent()->Name(), size.x, size.y);
            // A rectangle equals its intersection with the screen only if no part of it sticks
            // out.
            EXPECT_EQ(area.Intersection(screen), area) << where;
            // Tiles are judged by their points, so a widget may overlap a tile's edge as long as
            // it covers none of these.
            EXPECT_TRUE(std::none_of(tiles.begin(), tiles.end(), [&](Vec2 point) { return area.Contains(point); }))
                << where;
            return true;
        });
    }
}

TEST(Hud, FourGoalPanelsStayReadableOnAPhone) {
    constexpr float kSmallestText = 32;  // pixels to the em
    Zi2LevelDef def = SketchLevel({".a.b.", "D...J"});
    AddGoal(def, 0, WinPlusStar, {Survive(11)});
    AddGoal(def, 1, unlockTower, {Destroy(DoodadType::eS1)});
    AddGoal(def, 2, star, {Destroy(DoodadType::eS2, 2), Destroy(DoodadType::eS1)});
    AddGoal(def, 3, star, {KeepCookies(9)});
    TestLevel level{def};
    for (const glm::ivec2 size : {glm::ivec2{1080, 2400}, {2400, 1080}, {1920, 1080}, {1080, 1920}}) {
        level->Resize(size);
        level->Wait(0.5f);
        SceneObject& hud = *FindObject("GameUICanvas/SafeZone");
        WalkWidgets(hud, PlacementOf(hud), [&](SceneObject& object, const Placement& placement) {
            const Text* text = object.Find<Text>();
            if (!text || text->text().empty()) return true;
            // The length of the matrix's second column is the vertical scale from the text's own
            // units to pixels. A font size of 40 at a scale of 0.8 gives 32, which just passes.
            const float pixels = text->fontSize * glm::length(Vec3{placement.matrix[1]});
            EXPECT_GE(pixels, kSmallestText)
                << object.Name() << " " << text->text() << " at " << size.x << "x" << size.y;
            return true;
        });
    }
}

TEST(Hud, FourCountersAndAColumnOfGoalsOnEachSideKeepTheirSizeOnEveryScreen) {
    constexpr float kEdgeClearance = 4;  // pixels
    Zi2LevelDef def = SketchLevel({"1..1.", "D...J"});
    def.enabledTowers.SetEnabled(TowerType::Battery, true);
    def.startingCoins = 1500;
    AddGoal(def, 0, WinPlusStar, {Survive(11)});
    AddGoal(def, 1, star, {KeepCookies(9)});
    TestLevel level{def};
    for (const glm::ivec2 size : kScreenShapes) {
        level->Resize(size);
        level->Wait(0.5f);
        const std::string where = fmt::format("at {} x {}", size.x, size.y);
        EXPECT_THAT(ShrunkTexts(*FindObject("GameUICanvas/SafeZone")), IsEmpty()) << where;
        EXPECT_THAT(TextsOf("WaveText"), ElementsAre("1")) << where;
        // The check of the edges below is for upright screens only; the two above hold for each
        // shape.
        if (!platform::IsPortrait(platform::CurrentOrientation())) continue;
        // On a screen of 540 x 1200 this runs from (4, 4) to (536, 1196).
        const Rect inside{Vec2{kEdgeClearance}, Vec2{size} - kEdgeClearance};
        const Rect counters = FindObject("Counters")->Get<RectTransform>().ScreenRect();
        EXPECT_EQ(counters.Intersection(inside), counters) << "they keep clear of the edges " << where;
    }
}

/// What is amiss with a row of goal panels: heights that differ, a header that reaches into the rim, or a criterion's
/// picture smaller than the kit's.
std::vector<std::string> PanelFaults() {
    constexpr float kPixel = 1;
    std::vector<std::string> faults;
    std::vector<float> heights;
    for (const VisibleText& shown : ShownTexts()) {
        // The header stands for its panel: its parent is the plate that gets measured.
        if (shown.object->Name() != "GoalHeader") continue;
        SceneObject& plate = *shown.object->Parent();
        const Rect area = plate.Get<RectTransform>().ScreenRect();
        // Widths come both in pixels and in the plate's own units. A plate 200 units wide that
        // covers 300 pixels gives 1.5, by which the padding and the text's width are multiplied
        // below.
        const float pixelsPerUnit = area.Size().x / plate.Get<RectTransform>().Size().x;
        heights.push_back(area.Size().y);
        const float room = area.Size().x - kPlatePadding.Total().x * pixelsPerUnit;
        // The preferred width is what the text would take unshrunk, so a header squeezed to fit is
        // reported too.
        if (shown.object->Get<Text>().MeasureWidth().preferred * pixelsPerUnit > room)
            faults.push_back(shown.text + " reaches into the rim");
        plate.Visit([&](const SceneObject& object) {
            // Objects other than pictures are given the expected size, so they pass the
            // comparison.
            const float size = object.Name() == "Picture" ? object.Get<RectTransform>().Size().x : kCriterionIconSize;
            if (size != kCriterionIconSize) faults.push_back(fmt::format("a picture {} wide", size));
        });
    }
    // There must be at least one header on show, since minmax has no answer for an empty range.
    // Callers check that first.
    const auto [lowest, highest] = std::ranges::minmax(heights);
    if (highest - lowest > kPixel) faults.push_back(fmt::format("panels {} to {} pixels high", lowest, highest));
    return faults;
}

TEST(Hud, EveryShippedLevelsGoalsKeepTheKitsSizesOnAPhoneInOneRowOfEqualPanels) {
    for (const int slot : SlotsNamed({"all"})) {
        // The level's own file is read, so a change to a shipped level is measured here as well.
        const Zi2LevelDef def =
            ReadLevelFile(platform::ReadFile(platform::ShippedFolder() / "levels" / LevelFileOfSlot(slot)).value());
        TestLevel level{def, {.slot = slot, .stayAtIntro = true, .screenSize = {540, 1200}}};
        level->Wait(1.2f);  // past the punch of a criterion that a placed tower meets
        for (const glm::ivec2 size : {glm::ivec2{540, 1200}, {1080, 2400}}) {
            level->Resize(size);
            level->Step(2);
            const std::string where = fmt::format("{} at {} x {}", slot, size.x, size.y);
            EXPECT_THAT(ShrunkTexts(*FindObject("GameUICanvas/SafeZone")), IsEmpty()) << where;
            // A level may show no goals at all, and PanelFaults needs at least one panel.
            if (!TextsOf("GoalHeader").empty()) {
                EXPECT_THAT(PanelFaults(), IsEmpty()) << where;
            }
        }
    }
}

TEST(Hud, TheMarksAndTheRewardsPopStayInTheirPlaces) {
    constexpr int kPopFrames = 45;  // the delay and the punch
    constexpr float kOutline = 4;   // pixels round a number
    Zi2LevelDef def = SketchLevel({"1..1.", "D...J"});
    AddGoal(def, 0, star, {Build(TowerType::Blaster, 1)});
    TestLevel level{def};
    level.HoldWaves();
    UseMenu(level, 1, 1, "BuildBlaster");
    const auto rectOf = [](std::string_view name) { return FindObject(name)->Get<RectTransform>().ScreenRect(); };
    // Measured once before the loop, as the fixed frame that the label has to stay inside while it
    // grows.
    const Rect plate = FindObject("GoalHeader")->Parent()->Get<RectTransform>().ScreenRect();
    float widest = 0;
    for (int frame = 0; frame < kPopFrames; ++frame) {
        const Rect label = rectOf("RewardLabel");
        widest = std::max(widest, label.Size().x);
        EXPECT_EQ(label.Intersection(plate), label) << "frame " << frame;
        level->Step();
    }
    // By now the label is back at rest. Without this check, a label that had stopped popping would
    // pass the loop above unnoticed.
    EXPECT_GT(widest, rectOf("RewardLabel").Size().x * 1.1f) << "it still pops";
    // The check stands to the left of the number, so the gap runs from its right edge to the
    // number's left one.
    EXPECT_GE(rectOf("CriterionText").min.x - rectOf("Done").max.x, kOutline) << "the check stays off the number";
}

TEST(Hud, ABusyLevelsInterfaceAddsFewDrawCalls) {
    TestLevel level{BusyLevel(), {.mode = {.isChallengeModeLevel = true}}};
    level->Wait(5);
    // The tile is free, so the tap opens the build menu and its buttons are counted too.
    level->TapTile(4, 2);
    level->Wait(0.3f);

    // The window has to exist before the renderer and outlive it, which the order of these two
    // declarations ensures.
    const platform::Window window{platform::WindowMode::Offscreen, platform::ScreenSize()};
    Renderer renderer;
    renderer.DrawFrame();
    const int withInterface = renderer.stats().drawCalls;
    // No step runs between the two frames, so the world is the same in both and the difference is
    // the canvases' share: 75 calls with them and 50 without would make 25.
    for (Canvas* canvas : Canvas::Shown()) canvas->SetEnabled(false);
    renderer.DrawFrame();
    const int added = withInterface - renderer.stats().drawCalls;
    RecordProperty("draw_calls", added);
    // If nothing was added, the interface wasn't drawn, and the upper limit would mean nothing.
    EXPECT_GT(added, 0);
    EXPECT_LE(added, 30);
}

}  // namespace
