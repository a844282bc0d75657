/*
 * Guards the links between code that composes template paths and the templates registered under
 * them, which otherwise meet only as strings at run time. The helpers enumerate board paths and
 * goal criteria from the enums, so a new enum value is covered without a new case. Most tests
 * start the app and look the paths up; the last goes the other way, from every registered template
 * to whatever it refers to.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "content/art/toys/TowerShapes.h"
#include "core/balance/TowerData.h"
#include "core/data/Vocabulary.h"
#include "engine/Prelude.h"
#include "engine/widgets/Image.h"
#include "progress/news/NewsPanel2.h"
#include "support/TestApp.h"
#include "ui/dialogs/TwistDisplay.h"
#include "ui/goals/GoalIcons.h"

namespace {

std::vector<std::string> PathsOf(Zi2Tileset tileset) {
    using enum DoodadType;
    const std::string world = NameOf(tileset);
    // The island is numbered by the enum value plus one, whereas the other paths carry the world's
    // name. Renaming an enum value therefore changes which templates are looked for.
    std::vector<std::string> paths{fmt::format("GameTiles/{}_GameTilePrefab", world),
                                   fmt::format("GameTiles/{}_GameTilePreviewPrefab", world),
                                   fmt::format("LevelIslandW{}Prefab", ToInt(tileset) + 1),
                                   fmt::format("Zi2_AllRoads/OpenPath_Zi2_{}_Prefab", world)};
    for (const DoodadType type : {eS1, eS2, eS3, eL1, eL2, eNonBuildableGround}) {
        // The world appears twice, as folder and as prefix: world A and kind B give
        // Zi2Obstacles/A/A_BPrefab.
        paths.push_back(fmt::format("Zi2Obstacles/{0}/{0}_{1}Prefab", world, NameOf(type)));
    }
    for (const RozedType type : AllOf<RozedType>()) {
        if (type != RozedType::eNone)
            paths.push_back(fmt::format("roruzeprefabs/{0}/Zi2Rozed_{0}_{1}p", world, NameOf(type)));
    }
    return paths;
}

/// One of each kind, about each thing that a criterion can be about, "any" included.
std::vector<GameGoalCriteriaV2> EveryCriterion() {
    using enum GameGoalCriteriaTypeV2;
    // These three kinds are about no particular thing, so the other fields keep their defaults.
    std::vector<GameGoalCriteriaV2> criteria{{surviveWave}, {keepCookies}, {timer}};
    for (const DoodadType doodad : AllOf<DoodadType>()) {
        if (doodad == DoodadType::eNonBuildableGround) continue;
        for (const auto kind : {destroyDoodads, dontDestroyDoodad}) criteria.push_back({kind, doodad});
    }
    std::vector<TowerType> towers = AllOf<TowerType>();
    // In a criterion this value stands for any tower, so it is added by hand. If it were listed
    // twice, a check would merely be repeated.
    towers.push_back(TowerType::numTypes);
    for (const TowerType tower : towers) {
        // The fields are named because the second position belongs to the obstacle, as the loop
        // above uses it; a tower has to skip that field.
        for (const auto kind : {buildTower, dontBuildTower, upgradeTower})
            criteria.push_back({.m_criteriaType = kind, .m_towerType = tower});
    }
    return criteria;
}

TEST(TemplatePaths, EveryWorldHasEveryTemplateThatABoardOrItsIslandAsksFor) {
    TestApp app;
    for (const Zi2Tileset tileset : AllOf<Zi2Tileset>()) {
        for (const std::string& path : PathsOf(tileset)) EXPECT_TRUE(Resources::Find<Template>(path)) << path;
    }
}

TEST(TemplatePaths, EveryCriterionHasADrawnPictureInEveryWorld) {
    TestApp app;
    const auto* unknown = Resources::Find<Template>(kUnknownIconPath);
    for (const Zi2Tileset tileset : AllOf<Zi2Tileset>()) {
        for (const GameGoalCriteriaV2& criterion : EveryCriterion()) {
            const std::string path = CriteriaIconPath(criterion, tileset);
            const auto* icon = Resources::Find<Template>(path);
            // Both the template and its sprite must exist before the next line compares pictures.
            ASSERT_TRUE(icon && icon->Sample().Get<Image>().sprite) << path;
            // Compares sprites and not paths, since a template of its own could still show the
            // placeholder picture.
            EXPECT_NE(icon->Sample().Get<Image>().sprite, unknown->Sample().Get<Image>().sprite) << path;
        }
    }
}

// Starts no app, because the paths are only compared as strings and never looked up.
TEST(TemplatePaths, OnlyAWorldsOwnObstaclesArePicturedByWorld) {
    using enum DoodadType;
    const struct {
        DoodadType doodad;
        bool isCommon;
    } cases[] = {{eS1, false}, {eL2, false}, {eNone, true}, {ePresent_Blaster, true}, {eSpawnSpot_Door, true}};
    for (const auto& [doodad, isCommon] : cases) {
        const GameGoalCriteriaV2 criterion{GameGoalCriteriaTypeV2::destroyDoodads, doodad};
        const std::string meadow = CriteriaIconPath(criterion, Zi2Tileset::eWorld1);
        const std::string winter = CriteriaIconPath(criterion, Zi2Tileset::eWorld6);
        // A common obstacle must give the same path in both worlds and lie in the common folder;
        // one that belongs to a world must do neither. Checking both catches a path that is shared
        // but filed under one world.
        EXPECT_EQ(meadow == winter, isCommon) << meadow;
        EXPECT_EQ(meadow.starts_with("criteriatypeicons/Common/"), isCommon) << meadow;
    }
}

TEST(TemplatePaths, EveryTowerTwistAndRewardHasItsTemplate) {
    TestApp app;
    std::vector<std::string> paths{std::string(kUnknownIconPath), std::string(kPlaceholderRewardIconPath),
                                   std::string(NewsPanel2::kTemplatePath)};
    for (const TowerType type : AllOf<TowerType>()) {
        if (type == TowerType::None || type == TowerType::numTypes) continue;
        // A tower without levels has a single template, so only level 1 is asked for.
        for (int level = 1; level <= (toys::HasLevels(type) ? 3 : 1); ++level)
            paths.push_back(TowerData::TowerPrefabPath(type, level));
    }
    for (const TwistType twist : AllOf<TwistType>()) {
        if (twist != TwistType::None) paths.push_back(TwistDisplay::PrefabPath(twist));
    }
    for (const GameGoalRewardType reward : AllOf<GameGoalRewardType>()) {
        if (reward != GameGoalRewardType::powerUp) paths.push_back(RewardIconPath(reward));
    }
    // Expects and does not assert, so one run lists all the missing paths.
    for (const std::string& path : paths) EXPECT_TRUE(Resources::Find<Template>(path)) << path;
}

TEST(TemplatePaths, NoTemplateRefersToOneThatIsMissing) {
    TestApp app;
    for (const std::string& path : Resources::Paths<Template>()) {
        // Sampling is what makes a template's references resolve, so a missing one shows up in the
        // app's log and not as a return value.
        LoadTemplate(path)->Sample();
        // Stops at the first message, so the path printed is that of the template sampled just
        // before it.
        ASSERT_FALSE(app.Logged("not found!")) << path;
    }
}

}  // namespace
