/*
 * Checks the drawn art without a reference picture: icons must resolve to sprites that are not
 * nearly clear, shapes must keep within triangle counts, and islands must take their ornaments
 * from the level's layout. The layout cases run on small sketched levels and need no app, while
 * the icon and world cases start one before they look up resources or level definitions.
 */
#include <set>

#include <gtest/gtest.h>

#include "content/art/Icons.h"
#include "content/art/IslandArt.h"
#include "content/art/toys/RozedShapes.h"
#include "content/art/toys/TowerShapes.h"
#include "core/GlobalData.h"
#include "core/balance/CurrencyHelper.h"
#include "core/balance/StaticDataManager.h"
#include "engine/Resources.h"
#include "engine/widgets/SpriteFiles.h"
#include "support/BoardSketch.h"
#include "support/TestApp.h"

namespace {

using namespace engine;

/// The share of the picture that is not clear.
float Coverage(const Sprite& sprite) {
    const Texture& picture = sprite.texture();
    int covered = 0;
    for (const Pixel& pixel : picture.pixels) covered += pixel.a > 0 ? 1 : 0;
    // A picture without pixels gives 0/0, which is not a number and so fails the caller's
    // greater-than check.
    return static_cast<float>(covered) / static_cast<float>(picture.pixels.size());
}

TEST(Art, EveryIconThatTheInterfaceAsksForIsAPicture) {
    TestApp app;
    std::vector<std::string> paths{"Ui/biJack",     "Ui/biNone", "UI/biSell",     "UI/biUpgrade",
                                   "UI/biActivate", "UI/biMax",  "UI/biSmashPig", "Ui/hat_viking",
                                   "Ui/hat_wizard", "UI/coin",   "UI/spark"};
    for (const TowerType type : AllOf<TowerType>()) {
        // Replaces the first two characters of the path with Ui, so an icon at UI/x, say, must be
        // found at Ui/x as well.
        if (type != TowerType::numTypes)
            paths.insert(paths.end(), {TowerIconPath(type), "Ui" + TowerIconPath(type).substr(2)});
    }
    for (const CurrencyType type : AllOf<CurrencyType>()) {
        if (type != CurrencyType::numCurrencyTypes) paths.push_back(CurrencyHelper::IconPathForCurrency(type));
    }
    // Picks up whatever is registered under Icons/, so a new icon there is checked without being
    // added to the list above.
    for (const std::string& path : Resources::Paths<SpritePtr>()) {
        if (path.starts_with("Icons/")) paths.push_back(path);
    }

    for (const std::string& path : paths) {
        const SpritePtr sprite = FindSprite(path);
        // Has to stop the test here, because the next line dereferences the sprite.
        ASSERT_TRUE(sprite) << path;
        EXPECT_GT(Coverage(*sprite), 0.1f) << path;
    }
}

TEST(Art, WhatFillsABoardStaysWithinItsTriangleBudget) {
    for (const Zi2Tileset tileset : AllOf<Zi2Tileset>()) {
        // No kind is filtered out, so the look and body functions must also accept values such as
        // eNone.
        for (const RozedType type : AllOf<RozedType>()) {
            const int budget = toys::RozedLookOf(type).rank == toys::Rank::Minion ? 360 : 430;
            // The budget applies to the joined shape, so triangles added to the foot leave fewer
            // for each body.
            const Shape rozed = toys::RozedBody(tileset, type) + toys::RozedFoot().Mirrored();
            EXPECT_LE(rozed.mesh().TriangleCount(), budget) << NameOf(tileset) << NameOf(type);
        }
    }
    for (const TowerType type : AllOf<TowerType>()) {
        for (int level = 1; level <= 3; ++level) {
            const Shape tower = toys::TowerBase(level) + toys::TowerFigure(type, level);
            EXPECT_LE(tower.mesh().TriangleCount(), 500) << NameOf(type) << level;
        }
    }
}

TEST(Art, ALevelsIslandIsDressedInTheLevelsOwnObstacles) {
    struct Case {
        std::vector<std::string_view> rows;
        std::array<int, 3> ornaments;
    };
    // The first two ornaments are small and the last is large, with -1 for no large one. In the
    // first case three 2s outnumber the single 1, so their index 1 comes before 0, and L gives 3.
    // In the second, the 3s are the only kind, so index 2 fills both small places.
    const Case cases[] = {
        {{"D=J", "222", "1L.", "..."}, {1, 0, 3}},  // the most common small ones, then the large one
        {{"D=J", "333", "3.."}, {2, 2, -1}},        // only one kind
        {{"D=J", "..."}, {1, 2, -1}},               // none: the world's own, by the level's number
    };
    for (const auto& [rows, ornaments] : cases) {
        // The top row is the same in all the cases, so the second row tells which one failed.
        EXPECT_EQ(DressingOf(SketchLevel(rows), 4).ornaments, ornaments) << rows[1];
    }
}

TEST(Art, TheIslandsOfEachWorldAreDressedInMoreThanOneWay) {
    TestApp app;
    for (int world = 1; world <= WorldCount::numWorlds; ++world) {
        std::set<std::array<int, 3>> dressings;
        for (int number = 1; number <= kLevelsPerWorld; ++number) {
            const auto def = GlobalData::LevelDef(StaticDataManager::GetLevelIdForSlot(LevelSlot(world, number)));
            ASSERT_TRUE(def);
            dressings.insert(DressingOf(*def, number).ornaments);
        }
        // The set drops equal dressings, so its size counts the different ones. Levels of a world
        // may share a dressing as long as five distinct ones remain.
        EXPECT_GE(dressings.size(), 5U) << "world " << world;
    }
}

}  // namespace
