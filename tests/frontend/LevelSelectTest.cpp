/*
 * Opens the level select scene with prepared progress and checks what its islands show and where a
 * tap leads. Progress goes into the store and the wanted slot into the shared hand-off data before
 * the scene is loaded; afterwards the tests find islands by level number and inspect stars,
 * buttons and preview tiles. Previews are built over time and only while their island is in view,
 * so several tests wait, scroll or look again before they count tiles.
 */
#include <gmock/gmock.h>

#include "board/tiles/TerrainCube.h"
#include "core/GlobalData.h"
#include "core/balance/StaticDataManager.h"
#include "engine/widgets/Widgets.h"
#include "frontend/levels/LevelIsland2.h"
#include "frontend/scenery/LevelIslandHover.h"
#include "platform/Clock.h"
#include "progress/PersistentDataManager.h"
#include "progress/economy/DailyItem.h"
#include "support/BoardSketch.h"
#include "support/Menus.h"

namespace {

class LevelSelect : public testing::Test {
protected:
    void Open(int slot) {
        // Both values have to be in place before the load, since they tell the scene which world
        // and level to open at. Slot 312 gives world 3, level 12.
        handOff._currentLevelSelectWorldId = WorldOfSlot(slot);
        handOff._currentLevelSlot = slot;
        app->LoadScene(kLevelSelectSceneName);
        app->Step();
    }

    // Looks the island up by name and dereferences the result at once, so it may be used only for
    // islands that are shown.
    static LevelIsland2& Island(int number) { return FindShown(fmt::format("Level{}", number))->Get<LevelIsland2>(); }

    /// A character for each star that is shown: * when it is lit.
    static std::string StarsOf(int number) {
        std::string stars;
        for (const Image* star : Island(number).m_stars) {
            // Hidden stars add nothing, so a level with two of three stars reads "**-" and a
            // locked one reads as empty text.
            if (star->Object().IsActiveInScene()) stars += star->color == kWhite ? '*' : '-';
        }
        return stars;
    }

    // The app has to stay the first member: the two references below are taken from singletons
    // after it has started.
    TestApp app{{.firstScene = "", .prepare = UseQuickLevels}};
    PersistentDataManager& store = PersistentDataManager::instance();
    GlobalData& handOff = GlobalData::Instance();
};

TEST_F(LevelSelect, KeepsTheCurrentLevelInViewHoweverTheDeviceIsTurned) {
    // With eleven levels won, level 12 is the one to play next.
    WinLevels(3, 11);
    Open(312);
    EXPECT_TRUE(ShowsText("World 3"));
    for (const glm::ivec2 size : {glm::ivec2{540, 1200}, {1024, 768}, {768, 1024}, {1280, 720}}) {
        app->Resize(size);
        const Vec2 middle = FindShown("Level12")->Get<RectTransform>().ScreenRect().Center();
        // The island must sit within two pixels of the screen's middle after every turn, not just
        // after opening.
        EXPECT_LT(glm::distance(middle, Vec2(size) / 2.f), 2) << size.x;
        EXPECT_FALSE(CanTap("Level1/Island"));
        for (const LevelIslandHover* hover : FindComponents<LevelIslandHover>()) {
            EXPECT_EQ(hover->m_screenOrientation, platform::CurrentOrientation()) << size.x;
        }
    }
    app->Tap("Level12/Island");
    EXPECT_EQ(TopScene(), kGameSceneName);
    EXPECT_EQ(handOff._currentLevelID, StaticDataManager::GetLevelIdForSlot(312));
}

TEST_F(LevelSelect, AnUprightScreenIsScaledByItsShape) {
    Open(101);
    // The narrower the screen, the greater the height: a width of 0.75 of the height gives 1200,
    // 0.618 gives 1350 and 0.45 gives 1500.
    for (const auto& [size, height] :
         {std::pair{glm::ivec2{768, 1024}, 1200}, {{540, 1200}, 1500}, {{915, 1480}, 1350}}) {
        app->Resize(size);
        EXPECT_NEAR(FindComponent<CanvasScaler>()->referenceResolution.y, height, 0.5);
    }
}

TEST_F(LevelSelect, ALockedLevelHasNoStarsPreviewOrWayIn) {
    // Winning level 1 opens level 2, so level 3 is the first that is still locked.
    WinLevels(2, 1);
    Open(202);
    app->Tap("Level3/Island");
    EXPECT_EQ(TopScene(), kLevelSelectSceneName);
    EXPECT_NE(FindShown("Level3/Lock"), nullptr);
    EXPECT_EQ(StarsOf(3), "");
    EXPECT_FALSE(CanTap("Level3/Mastery"));
    EXPECT_EQ(Island(3).m_gameTilesGroup->ChildCount(), 0);
}

TEST_F(LevelSelect, MasteryIsOfferedFromThreeStarsOnceTheTutorialsAreOver) {
    WinLevels(1, 5, 2);
    store.SetNumStarsEarned(104, 3, true, false);
    Open(104);
    // Before slot 107 is open there is no fourth star to be seen, not even an unlit one, and no
    // way into mastery.
    EXPECT_EQ(StarsOf(4), "***");
    EXPECT_FALSE(CanTap("Level4/Mastery"));

    store.UnlockLevelSlot(107, true);
    store.SetNumStarsEarned(105, 4, true, false);
    // The scene is loaded again so that the islands are set up from the changed progress.
    Open(104);
    // The fourth star appears only from three earned stars on: level 3 with two shows three
    // places, level 4 shows an unlit fourth, and level 5 has it lit.
    EXPECT_EQ(StarsOf(3), "**-");
    EXPECT_EQ(StarsOf(4), "***-");
    EXPECT_EQ(StarsOf(5), "****");
    EXPECT_FALSE(CanTap("Level3/Mastery"));
    app->Tap("Level4/Mastery");
    EXPECT_TRUE(handOff._isMasteryModeLevel);

    // The flag is still set from the tap before, so this shows that the normal way in clears it.
    Open(104);
    app->Tap("Level4/Island");
    EXPECT_FALSE(handOff._isMasteryModeLevel);
}

TEST_F(LevelSelect, APreviewIsMadeOnceItsIslandIsSeenAndLiesAsTheBoardDoes) {
    GlobalData::SetLevelDef(StaticDataManager::GetLevelIdForSlot(101), SketchLevel({"D.~", "..J"}));
    WinLevels(1, 20);
    Open(101);
    // Level 20 is won too, but far out of view, so its preview has not been started.
    EXPECT_EQ(Island(20).m_gameTilesGroup->ChildCount(), 0);

    const SceneObject& tiles = *Island(1).m_gameTilesGroup;
    ASSERT_EQ(tiles.ChildCount(), 6);
    // Tiles are made column by column and each column has two, so tile (2, 1) is child 5. Row 0 is
    // the lower line of the sketch, which puts the "~" at (2, 1).
    const auto tile = [&](int x, int y) -> const Image& { return tiles.Child(x * 2 + y).Get<Image>(); };
    const auto place = [&](int x, int y) { return tile(x, y).Get<RectTransform>().ScreenRect().Center(); };
    // The tile exists so that the numbering has no gaps; only its image is switched off.
    EXPECT_FALSE(tile(2, 1).IsEnabled());
    EXPECT_TRUE(tile(2, 0).IsEnabled());
    EXPECT_LT(tile(0, 0).color.g, tile(0, 1).color.g);
    EXPECT_GT(place(2, 0).x, place(0, 0).x + 1);
    EXPECT_GT(place(0, 1).y, place(0, 0).y + 1);
}

TEST_F(LevelSelect, EveryOtherPreviewTileIsDarkerByThreeTenthsAndBothReadAsTheWorldsGround) {
    constexpr std::uint32_t kGround[] = {0x8fd14f, 0xf0c878, 0xb5b548, 0xf6e3a8,
                                         0x6f7f55, 0xeaf4fb, 0xf7bcd0, 0x4fbf6b};  // of worlds 1 to 8
    struct Tone {
        float hue;  // degrees
        float saturation;
        float value;
    };
    const auto toneOf = [](Color color) {
        const float most = std::max({color.r, color.g, color.b});
        const float span = most - std::min({color.r, color.g, color.b});
        float hue = 0;
        // Adding 6 before the remainder keeps hues below red from turning negative: 0xf7bcd0 gives
        // -0.34, then 5.66, then about 340 degrees. If two channels share the maximum, the later
        // line overwrites the earlier with the same hue.
        if (span > 0 && most == color.r) hue = 60 * std::fmod((color.g - color.b) / span + 6, 6.f);
        if (span > 0 && most == color.g) hue = 60 * ((color.b - color.r) / span + 2);
        if (span > 0 && most == color.b) hue = 60 * ((color.r - color.g) / span + 4);
        return Tone{hue, most > 0 ? span / most : 0, most};
    };
    // What the eye sees is the picture's colour times the tint, so a check of the tint alone would
    // miss a wrong picture. The middle pixel stands for the whole.
    const auto shown = [](const Image& tile) {
        const Texture& picture = tile.sprite->texture();
        const Pixel middle = picture.At(picture.width / 2, picture.height / 2);
        return Color{middle.r / 255.f, middle.g / 255.f, middle.b / 255.f, middle.a / 255.f} * tile.color;
    };
    for (int worldId = 1; worldId <= WorldCount::numWorlds; ++worldId) {
        SCOPED_TRACE(worldId);
        Zi2LevelDef def = SketchLevel({"D..", "..J"});
        // Tilesets count from 0 and worlds from 1.
        def.tileset = static_cast<Zi2Tileset>(worldId - 1);
        def.levelID = StaticDataManager::GetLevelIdForSlot(LevelSlot(worldId, 1));
        GlobalData::SetLevelDef(def.levelID, def);
        WinLevels(worldId, 1);
        Open(LevelSlot(worldId, 1));
        const SceneObject& tiles = *Island(1).m_gameTilesGroup;
        ASSERT_EQ(tiles.ChildCount(), 6);
        const Image& dark = tiles.Child(0).Get<Image>();  // [0, 0]
        const Image& light = tiles.Child(1).Get<Image>();
        EXPECT_NEAR(dark.color.r, 0.7f * light.color.r, 1e-5f);
        EXPECT_NEAR(dark.color.g, 0.7f * light.color.g, 1e-5f);
        EXPECT_NEAR(dark.color.b, 0.7f * light.color.b, 1e-5f);
        EXPECT_EQ(dark.color.a, light.color.a);
        EXPECT_EQ(dark.sprite->name(), light.sprite->name());

        const Tone ground = toneOf(Rgb(kGround[worldId - 1]));
        for (const Image* tile : {&light, &dark}) {
            const Tone tone = toneOf(shown(*tile));
            const float away = std::abs(tone.hue - ground.hue);
            // Hues lie on a circle: 355 and 5 are 350 apart by subtraction but really 10.
            EXPECT_LT(std::min(away, 360 - away), 15) << "the hue of the ground";
            // A grey has a computed hue of 0 that means nothing, so the hue check needs this one
            // beside it.
            EXPECT_GT(tone.saturation, 0.25f) << "neither white nor grey";
            EXPECT_GT(tone.value, 0.4f) << "far from black";
        }
    }
}

TEST_F(LevelSelect, APreviewWaitsWhileItsIslandIsAwayBeforeEachTile) {
    const std::string_view row = "...";
    GlobalData::SetLevelDef(StaticDataManager::GetLevelIdForSlot(101), SketchLevel({"D..", row, "..J"}));
    WinLevels(1, 1);
    // Replaces the template before the scene opens, so the scrolling happens from inside the
    // building of the second tile. The test for the parent keeps the other islands' tiles from
    // setting it off.
    RegisterTemplate("GameTiles/eWorld1_GameTilePreviewPrefab", [](SceneObject& tile) {
        tile.Add<RectTransform>();
        tile.Add<Image>();
        // Scrolled away in the middle of the first column.
        if (tile.Parent() == Island(1).m_gameTilesGroup.Get() && tile.SiblingIndex() == 1) {
            FindComponent<ScrollView>()->ScrollTo(Island(20).Object());
        }
    });
    Open(101);
    LevelIsland2& island = Island(1);
    ASSERT_FALSE(island.IsOnScreen());
    app->Wait(1);
    // The first column would have three tiles. Stopping at two shows that the wait comes before
    // each tile, not just before each column.
    EXPECT_EQ(island.m_gameTilesGroup->ChildCount(), 2);

    FindComponent<ScrollView>()->ScrollTo(island.Object());
    app->Wait(1);
    EXPECT_EQ(island.m_gameTilesGroup->ChildCount(), 9);
}

TEST_F(LevelSelect, TheLevelNumberCoversNoTileOfTheLargestPreviewAsItsIslandBobs) {
    const std::string_view full = ".........";
    GlobalData::SetLevelDef(StaticDataManager::GetLevelIdForSlot(101),
                            SketchLevel({"D........", full, full, full, full, full, full, full, "........J"}));
    WinLevels(1, 1);
    Open(101);
    app->Wait(1);
    const SceneObject& tiles = *Island(1).m_gameTilesGroup;
    ASSERT_EQ(tiles.ChildCount(), 81);
    const auto& medal = FindShown("Level1/Island/Medal")->Get<RectTransform>();
    float closest = std::numeric_limits<float>::max();     // from the round medal's edge to a tile, in pixels
    for (float time = 0; time < 1 / 0.2f; time += 0.2f) {  // longer than a bob
        app->Wait(0.2f);
        const Rect badge = medal.ScreenRect();
        for (const SceneObject& tile : tiles.Children()) {
            const Rect square = tile.Get<RectTransform>().ScreenRect();
            // Clamping the medal's centre to the square yields the point of the tile nearest to
            // it. A medal 40 wide with that point 25 away leaves a gap of 5; a centre inside the
            // tile gives -20.
            const Vec2 nearest = glm::clamp(badge.Center(), square.min, square.max);
            closest = std::min(closest, glm::distance(nearest, badge.Center()) - badge.Size().x / 2);
        }
    }
    EXPECT_GT(closest, 0);
}

TEST_F(LevelSelect, ThePreviewInCubesPausesWhileItsIslandIsScrolledAway) {
    Open(102);
    LevelIsland2& island = Island(2);
    const auto cubes = [&] { return island.m_gameTilesGroup->FindAllInChildren<TerrainCube>().size(); };
    auto& view = *FindComponent<ScrollView>();
    island.StartTask(island.CreateFreshTerrainCubes(102));
    // A few frames let the building begin without finishing.
    app->Step(3);
    view.ScrollTo(Island(20).Object());
    const std::size_t made = cubes();
    app->Wait(1);
    EXPECT_EQ(cubes(), made);
    // Guards the check above, which would also hold if all 18 cubes had been there already.
    EXPECT_LT(made, 18U);

    // The task picks up where it stopped once the island is back, and adds only the cubes that
    // were lacking.
    view.ScrollTo(island.Object());
    app->Wait(1);
    EXPECT_EQ(cubes(), 18U);
}

TEST_F(LevelSelect, ThePreviewStandsOnACliffOfTheBoardsOwnShape) {
    Zi2LevelDef def = SketchLevel({"~~D=J", "~....", "....~"});
    def.levelID = StaticDataManager::GetLevelIdForSlot(502);
    GlobalData::SetLevelDef(def.levelID, def);
    WinLevels(5, 1);
    Open(502);
    app->Wait(1);
    const auto shownIn = [](const SceneObject& group) {
        int shown = 0;
        for (const SceneObject& tile : group.Children()) shown += tile.Get<Image>().IsEnabled() ? 1 : 0;
        return shown;
    };
    const SceneObject& tiles = *Island(2).m_gameTilesGroup;
    const SceneObject& cliff = *FindShown("Level2/PreviewCliff")->FindChild("GameTilesGroup");
    ASSERT_EQ(tiles.ChildCount(), 15);
    EXPECT_EQ(cliff.ChildCount(), 15);
    // The sketch has 15 places, four of them "~", which leaves 11 images. The "=" counts as shown.
    EXPECT_EQ(shownIn(tiles), 11);
    EXPECT_EQ(shownIn(cliff), 11);
}

TEST_F(LevelSelect, TheShopButtonAndItsBadgeFollowProgressAndTheCalendar) {
    Open(101);
    EXPECT_FALSE(CanTap("Shop") || CanTap("Upgrades"));
    // The scene stays open this time: the buttons have to notice the progress within one step.
    store.UnlockLevelSlot(107, true);
    app->Step();
    EXPECT_TRUE(CanTap("Shop") && CanTap("Upgrades"));
    EXPECT_NE(FindShown("DailyBadge"), nullptr);

    DailyItem::Collect(1, 180);
    app->Step();
    EXPECT_EQ(FindShown("DailyBadge"), nullptr);
    // Moves the platform's clock and not the game's time, so a single step afterwards is enough
    // for the badge to return.
    platform::AdvanceClock(std::chrono::hours{24});
    app->Step();
    EXPECT_NE(FindShown("DailyBadge"), nullptr);
}

}  // namespace
