#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/data/Vocabulary.h"
#include "engine/Prelude.h"
#include "support/TestApp.h"

namespace {

std::vector<std::string> PathsOf(Zi2Tileset tileset) {
    using enum DoodadType;
    const std::string world = NameOf(tileset);
    std::vector<std::string> paths{fmt::format("GameTiles/{}_GameTilePrefab", world),
                                   fmt::format("Zi2_AllRoads/OpenPath_Zi2_{}_Prefab", world)};
    for (const DoodadType type : {eS1, eS2, eS3, eL1, eL2, eNonBuildableGround}) {
        paths.push_back(fmt::format("Zi2Obstacles/{0}/{0}_{1}Prefab", world, NameOf(type)));
    }
    for (const RozedType type : AllOf<RozedType>()) {
        if (type != RozedType::eNone)
            paths.push_back(fmt::format("roruzeprefabs/{0}/Zi2Rozed_{0}_{1}p", world, NameOf(type)));
    }
    return paths;
}

TEST(TemplatePaths, EveryWorldHasEveryTemplateThatABoardAsksFor) {
    TestApp app;
    for (const Zi2Tileset tileset : AllOf<Zi2Tileset>()) {
        for (const std::string& path : PathsOf(tileset)) EXPECT_TRUE(Resources::Find<Template>(path)) << path;
    }
}

TEST(TemplatePaths, NoTemplateRefersToOneThatIsMissing) {
    TestApp app;
    for (const std::string& path : Resources::Paths<Template>()) {
        LoadTemplate(path)->Sample();
        ASSERT_FALSE(app.Logged("not found!")) << path;
    }
}

}  // namespace
