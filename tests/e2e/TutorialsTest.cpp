/*
 * Plays levels through their interface and checks that tutorial dialogs and hints appear, move on
 * and vanish as the player acts. Most tests sketch a level in text, run it in a TestLevel, tap
 * buttons by name and read the hint's words a few frames later; the last two start levels by slot
 * in a TestApp. The helpers turn the hint and its hand into a tile and points on the screen, then
 * cast a ray through such a point to learn what lies in front of that tile.
 */
#include "board/doodads/Zi2CookieJar.h"
#include "core/input/rud_instantbutton3.h"
#include "core/services/Time2.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/widgets/RectTransform.h"
#include "support/InterfaceTesting.h"
#include "ui/tutorials/TutorialHint.h"
#include "ui/tutorials/Tutorial_TapGameTile.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Nine rows of nine cells, empty but for the D and the J at the two ends of the first row. The
// views refer to string literals, so nothing they point at goes away with the vector.
Zi2LevelDef OpenField() {
    std::vector<std::string_view> rows(9, ".........");
    rows.front() = "D.......J";
    return SketchLevel(rows);
}

/// The tile that the shown hint asks for, if its hand points at one.
std::optional<TileCoords> AskedTile() {
    const SceneObject* bubble = FindObject("TutorialHint");
    // The coordinates are read only while a Pointer exists. A hint of words alone thus asks for no
    // tile, and the last test's loop passes over it.
    if (!bubble || !FindObject("Pointer")) return std::nullopt;
    const auto& tapper = bubble->Get<Tutorial_TapGameTile>();
    return TileCoords{tapper.tileX, tapper.tileY};
}

/// Where the tip of the hand's finger is on the screen.
Vec2 Fingertip() {
    // Needs a shown Pointer, as the lookup is not checked. The callers get here only after
    // AskedTile has returned a tile.
    return FindObject("Pointer")->Get<RectTransform>().ScreenRect().Center();
}

/// How far along the ray it meets the triangle, if it does.
std::optional<float> Crossing(const Ray& ray, Vec3 a, Vec3 b, Vec3 c) {
    constexpr float kParallel = 1e-9f;
    const Vec3 ab = b - a;
    const Vec3 ac = c - a;
    const Vec3 p = glm::cross(ray.direction, ac);
    const float det = glm::dot(ab, p);
    // Near zero, the ray runs parallel to the triangle's plane or the triangle has no area, and
    // the divisions below would give infinities or NaN.
    if (std::abs(det) < kParallel) return std::nullopt;
    const Vec3 t = ray.origin - a;
    const float u = glm::dot(t, p) / det;
    const Vec3 q = glm::cross(t, ab);
    const float v = glm::dot(ray.direction, q) / det;
    const float distance = glm::dot(ac, q) / det;
    // Beyond an edge of the triangle or behind the ray's origin. With u = 0.7 and v = 0.5, for
    // instance, the sum of 1.2 lies past the edge from b to c.
    if (u < 0 || v < 0 || u + v > 1 || distance < 0) return std::nullopt;
    return distance;
}

/// How far along the ray the nearest drawn part of the object is.
std::optional<float> NearestModelOn(const Ray& ray, const SceneObject& object) {
    std::optional<float> nearest;
    for (const MeshRenderer* model : object.FindAllInChildren<MeshRenderer>()) {
        if (!model->mesh) continue;
        const Mat4& world = model->Object().WorldMatrix();
        const auto& vertices = model->mesh->vertices;
        // The ray is in world space, so the vertices have to be too. The 1 as fourth component
        // lets the matrix apply its translation.
        const auto at = [&](std::uint32_t i) { return Vec3{world * Vec4{vertices[i].position, 1}}; };
        const auto& indices = model->mesh->indices;
        // Three indices make a triangle. Written as i + 2 < size, the test also holds for an empty
        // list, where size - 2 would wrap around to a huge number.
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            const auto distance = Crossing(ray, at(indices[i]), at(indices[i + 1]), at(indices[i + 2]));
            if (distance && (!nearest || *distance < *nearest)) nearest = distance;
        }
    }
    return nearest;
}

/// Where the finger of the hand rests: from its tip towards the hand, as far as a finger is wide, since a tap lands a
/// little short of what it aims at.
std::vector<Vec2> FingerPoints() {
    constexpr float kFingerWidth = 0.17f;  // of the hand's height
    const Vec2 tip = Fingertip();
    const Rect hand = FindObject("Pointer/Hand")->Get<RectTransform>().ScreenRect();
    // Aiming at the centre of the hand's picture gives the right direction however the hand is
    // turned. For a hand 100 pixels high the three points lie 0, 8.5 and 17 pixels from the tip.
    // The tip must not coincide with that centre, or there is no direction to normalize.
    const Vec2 along = glm::normalize(hand.Center() - tip) * kFingerWidth * hand.Size().y;
    return {tip, tip + along / 2.f, tip + along};
}

/// What a tap at that point of the screen presses in place of the tile, and the towers, obstacles and jar drawn over
/// the tile there.
std::vector<std::string> InFrontOfTile(Vec2 point, TileCoords tile) {
    // Has to come before the measuring below, which reads the world matrices as they stand.
    Animator::PoseAll();
    const Board& board = Board::Instance();
    const Ray ray = board.view.ActiveCamera().ScreenPointToRay(point);
    // Only colliders on the tap layer are considered. If the first one hit is not within the asked
    // tile, the name of its parent is the whole answer, and what is merely drawn in front is not
    // looked at.
    const auto tap = Physics::Raycast(ray, MaskOf(kTapLayer));
    const Zi2GameTile& asked = board.theMap.GetGameTile(tile.x, tile.y);
    if (!tap || !tap->collider->Object().IsWithin(asked.Object()))
        return {tap ? tap->collider->Object().Parent()->Name() : "nothing"};

    // What stands on the tile itself is the tile's, as a large obstacle is each of its four tiles'.
    const std::vector<const SceneObject*> own{asked.myTowerObj.Get(), asked.myObstacle.Get()};
    // Filled without duplicates, because the four tiles under a large obstacle all refer to the
    // same object and it should be named once.
    std::vector<const SceneObject*> standing;
    for (const Zi2GameTile* each : board.theMap) {
        for (const SceneObject* thing : {each->myTowerObj.Get(), each->myObstacle.Get()}) {
            if (thing && std::ranges::find(own, thing) == own.end() &&
                std::ranges::find(standing, thing) == standing.end())
                standing.push_back(thing);
        }
    }
    // The jars are collected from the scene, as the two pointers read from each tile do not lead
    // to them.
    for (const Zi2CookieJar* jar : Scenes::Current().FindAllInChildren<Zi2CookieJar>())
        standing.push_back(&jar->Object());
    std::vector<std::string> names;
    for (const SceneObject* thing : standing) {
        // Measured on drawn triangles, not on colliders: a thing nearer than the tap's own hit
        // covers the tile for the eye even if the tap passes through it.
        const auto distance = NearestModelOn(ray, *thing);
        if (distance && *distance < tap->distance) names.push_back(thing->Name());
    }
    return names;
}

TEST(Tutorials, EachShowsOnItsLevelUntilTheWorldIsRestarted) {
    struct Case {
        int slot;
        // Empty when no dialog may appear.
        std::string_view title;
        LevelMode mode{};
        // One of this currency is owned when the level starts. Slot 104 loses its tutorial with W1
        // and slot 701 with W7, while the default W2 leaves both in place.
        CurrencyType restarted = CurrencyType::PrestigeCountW2;
    };
    constexpr LevelMode kMastery{.isMasteryModeLevel = true};
    // Mastery mode takes the tutorial away from slot 102, but slot 702 is played in that mode and
    // shows one.
    for (const Case& c :
         {Case{102, "Build a Tower"}, Case{103, "Upgrade a Tower"}, Case{104, "Pick a Target"}, Case{105, ""},
          Case{701, "Heart Bombs"}, Case{702, "Heart Bombs", kMastery}, Case{703, ""}, Case{102, "", kMastery},
          Case{104, "", {}, CurrencyType::PrestigeCountW1}, Case{701, "", {}, CurrencyType::PrestigeCountW7}}) {
        SCOPED_TRACE(c.slot);
        TestLevel level{OpenField(), {.slot = c.slot, .mode = c.mode, .stayAtIntro = true, .prepare = [&] {
                                          PersistentDataManager::instance().SetCurrencyOwned(c.restarted, 1, true);
                                      }}};
        level->Tap("Play");
        // A failed ASSERT ends the whole test, so the cases after it would not be tried.
        ASSERT_EQ(CountShown("TutorialDialog"), c.title.empty() ? 0 : 1);
        if (c.title.empty()) continue;

        EXPECT_TRUE(ShowsText(c.title));
        level->Wait(12);
        level->Tap("TutorialOk");
        // Closing the dialog does not start the level: time stands still until Unpause is tapped.
        EXPECT_EQ(Time2::timeScale(), 0);
        level->Tap("Unpause");
        level->Wait(6);
        EXPECT_EQ(Time2::timeScale(), 1) << "the demonstration has stopped";
    }
}

// In slot 101 time already runs while the dialog is open, and there are no buttons for pausing or
// speed afterwards, even after a visit to the menu. The rest follows the hint from the first
// Blaster through the second to its closing words.
TEST(Tutorials, TheFirstLevelRunsWithoutTimeControlsAndLeadsToTwoBlasters) {
    TestLevel level{OpenField(), {.slot = 101, .stayAtIntro = true}};
    level.HoldWaves();
    EXPECT_FALSE(FindObject("Upgrades") || FindObject("Shop"));
    level->Tap("Play");
    EXPECT_FALSE(FindObject("TutorialOk")) << "it comes after one demonstration";
    ASSERT_TRUE(Await(level, "TutorialOk"));
    EXPECT_EQ(Time2::timeScale(), 1);
    level->Tap("TutorialOk");
    level->Tap("Menu");
    level->Tap("Resume");
    EXPECT_FALSE(FindObject("Pause") || FindObject("Unpause") || FindObject("Speed1x"));

    // Tapping the bubble acts for the tile it asks for: it opens the build menu at (3, 4), where
    // the tower is found below.
    level->Tap("TutorialHint");
    EXPECT_THAT(TextsOf("HintText"), IsEmpty()) << "the hint stands aside while the menu is open";
    EXPECT_FALSE(FindObject("Pointer"));
    level->Tap("BuildBlaster");
    EXPECT_TRUE(level.Tile(3, 4).myTower);
    level->Step(2);
    EXPECT_THAT(TextsOf("HintText"), ElementsAre("Now build one more!"));
    UseMenu(level, 5, 4, "BuildBlaster");
    level->Step(2);
    EXPECT_THAT(TextsOf("HintText"), ElementsAre("Hold out for 10 waves to win!"));
    EXPECT_FALSE(FindObject("Pointer"));
    level->Tap("TutorialHint");
    EXPECT_FALSE(FindObject("BuildBlaster")) << "words alone press no tile";
    // Taken from the hint's own constant, so the test follows a change of the reading time; the
    // extra 1 puts the check clearly past it.
    level->Wait(TutorialHint::kReadingTime + 1);
    EXPECT_THAT(TextsOf("HintText"), IsEmpty());
}

TEST(Tutorials, AHintStepIsDoneByATowerBuiltAnywhereButATargetOnlyByItsOwnObstacle) {
    std::vector<std::string_view> rows(9, ".........");
    rows[0] = "D.......J";
    // Rows are listed from the top while a tile's y counts from the bottom, so row r is y = 8 - r.
    // The 2 in row 3 is tile (1, 5), and the 1 in row 4 is tile (4, 4).
    rows[3] = ".2.......";
    rows[4] = "....1....";  // where the lesson on targets has its rock
    TestLevel level{SketchLevel(rows), {.slot = LevelSlot(1, 4), .stayAtIntro = true}};
    level.HoldWaves();
    level->Tap("Play");
    ASSERT_TRUE(Await(level, "TutorialOk", 12));
    level->Tap("TutorialOk");
    UseMenu(level, 7, 1, "BuildBlaster");
    level->Step(2);
    EXPECT_THAT(TextsOf("HintText"), ElementsAre("Now a Blaster next to the rock"));
    // Neither (7, 1) nor (6, 1) is next to the rock at (4, 4), yet each tower completes its step.
    UseMenu(level, 6, 1, "BuildBlaster");
    level->Step(2);
    EXPECT_THAT(TextsOf("HintText"), ElementsAre("Tap the rock to target it"));

    level->TapTile(1, 5);
    level->Step(2);
    EXPECT_THAT(TextsOf("HintText"), ElementsAre("Tap the rock to target it")) << "another obstacle is no answer";
    level->TapTile(4, 4);
    level->Step(2);
    EXPECT_THAT(TextsOf("HintText"), IsEmpty()) << "it waits while the rock is being broken";
    EXPECT_FALSE(FindObject("Pointer"));
}

TEST(Tutorials, OnceOnlyWordsAreLeftTheHandPointsAtPlayWhileTheLevelWaits) {
    // False when there is no hand; otherwise the centre of its picture has to lie within the
    // Unpause button.
    const auto pointsAtPlay = [] {
        const SceneObject* hand = FindObject("PlayPointer");
        return hand && FindObject("Unpause")->Get<RectTransform>().ScreenRect().Contains(
                           hand->Get<RectTransform>().ScreenRect().Center());
    };
    TestLevel level{OpenField(), {.slot = LevelSlot(1, 3), .stayAtIntro = true}};
    level.HoldWaves();
    level->Tap("Play");
    ASSERT_TRUE(Await(level, "TutorialOk", 12));
    level->Tap("TutorialOk");
    level->Step(2);
    EXPECT_THAT(TextsOf("HintText"), ElementsAre("Hold out for 10 waves to win!"));
    EXPECT_TRUE(pointsAtPlay());
    // A tall, narrow screen lays the buttons out anew, so a hand that kept its old place would
    // miss.
    level->Resize({540, 1200});
    level->Step(2);
    EXPECT_TRUE(pointsAtPlay());
    level->Tap("Unpause");
    level->Step(2);
    EXPECT_FALSE(FindObject("PlayPointer"));
    EXPECT_THAT(TextsOf("HintText"), ElementsAre("Hold out for 10 waves to win!"));
}

// Nothing taps Play after the resume, so the dialog has to open by itself.
TEST(Tutorials, AResumedLevelShowsItsTutorialAtOnce) {
    TestLevel level{OpenField(), {.slot = 104}};
    ASSERT_TRUE(level.QuitAndResume());
    EXPECT_FALSE(FindObject("Play"));
    EXPECT_TRUE(ShowsText("Pick a Target"));
}

TEST(Tutorials, EveryHintOfTheShippedLevelsPointsAtSomethingToTap) {
    for (int slot = 101; slot <= 106; ++slot) {
        SCOPED_TRACE(slot);
        TestApp app;
        app->StartLevel(slot);
        app->Tap("Play");
        app->Wait(3);
        // Not every slot opens a dialog; 105, for one, has none.
        if (FindObject("TutorialDialog")) app->Tap("TutorialOk");
        app->Tap("TutorialHint");
        // Hints ask for different things, so a build menu, an upgrade button or a chosen target
        // each count as an answer.
        EXPECT_TRUE(FindObject("BuildBlaster") || FindObject("UpgradeButton") || Board::Instance().currentDoodadTarget);
    }
}

// Whatever stands on the tile in front, a finger put where the hand points presses the tile that the hint asks for.
TEST(Tutorials, ATapWhereTheHandPointsReachesTheTileThatItAsksFor) {
    // Has to be changed along with the lessons. Without this count the test would also pass if no
    // hint ever pointed at a tile.
    constexpr int kStepsPointingAtTiles = 17;  // of the six lessons
    for (const glm::ivec2 size : {glm::ivec2{1280, 720}, {540, 1200}}) {
        int pointed = 0;
        for (int slot = LevelSlot(1, 1); slot < LevelSlot(1, 7); ++slot) {
            TestApp app;
            app->Resize(size);
            app->StartLevel(slot);
            app->Tap("Play");
            if (app->WaitUntil([] { return CanTap("TutorialOk"); }, 12)) app->Tap("TutorialOk");
            std::string words;
            // Waits for a hint that asks for a tile in other words than the step just handled, and
            // ends the lesson when none comes in time. Two successive steps with the same words
            // would count as one.
            while (app->WaitUntil([&] { return AskedTile() && TextsOf("HintText") != Texts{words}; }, 60)) {
                words = TextsOf("HintText").at(0);
                const TileCoords tile = *AskedTile();
                const std::string where = fmt::format("{} at {} x {}: {}", slot, size.x, size.y, words);
                PlayTaps& taps = Zi2GameManager::Instance().taps;
                // No tile has these coordinates, so a tap that reaches nothing cannot pass for a
                // hit left over from the step before.
                taps.Clicked_i = taps.Clicked_j = -1;
                // Checked before the tap, since the tap may open a menu or change the scene.
                for (const Vec2 point : FingerPoints()) EXPECT_THAT(InFrontOfTile(point, tile), IsEmpty()) << where;
                app->TapAt(Fingertip());
                ++pointed;
                EXPECT_EQ((TileCoords{taps.Clicked_i, taps.Clicked_j}), tile) << where;
                // The miss has already been recorded above. Tapping the right tile directly lets
                // the lesson go on, so that its later steps are tested too.
                if (taps.Clicked_i != tile.x || taps.Clicked_j != tile.y) {
                    TestLevel::CloseMenus();
                    app->TapTile(tile.x, tile.y);
                }
                // Whichever of these can be tapped carries the lesson to its next step.
                for (const std::string_view button : {"BuildBlaster", "UpgradeButton", "Unpause"}) {
                    if (CanTap(button)) app->Tap(button);
                }
            }
        }
        EXPECT_EQ(pointed, kStepsPointingAtTiles) << size.x << " x " << size.y;
    }
}

}  // namespace
