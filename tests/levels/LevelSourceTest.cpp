/*
 * Checks that a level written as text is read into the right definition, that mistakes are
 * reported with their line, and that compiling a folder turns such texts into level files. One
 * correct source serves all three tests, and Changed makes the faulty variants by swapping a
 * single piece of it.
 */
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/levels/LevelFormats.h"
#include "drive/TemporaryFolder.h"
#include "levels/Compile.h"
#include "levels/source/LevelSource.h"
#include "platform/Files.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr std::string_view kSource = R"(type = "endless"
coins = 400
towers = "Blaster Glue"
waves = "normal*2 boss"
twists = "max-towers 2 Glue"
board = """
D ~ A A 1
> v A A .
a > > . J
"""
goals = [
    ["destroy 1 A, timer 30 -> gold 200", "survive 3 -> win 2"],
    "cookies 10 -> star",
]
plan = ["build Glue 3,0"]

[legend]
1 = "door 3000: none fast"
)";

std::string Changed(std::string_view from, std::string_view to) {
    std::string source{kSource};
    return source.replace(source.find(from), from.size(), to);
}

TEST(LevelSource, TheDrawingBecomesTheBoardWithItsBottomRowFirst) {
    const Zi2LevelDef def = ReadLevelSource(kSource, Zi2Tileset::eWorld3).def;

    EXPECT_EQ(std::pair(def.doorX, def.doorY), std::pair(0, 2));
    EXPECT_EQ(def.doodadArray(4, 0), DoodadType::eCookieJar);
    EXPECT_TRUE(def.hideGameTileCubeArray(1, 2));
    // The four A's are one obstacle of 2 by 2 tiles. It is stored at its lower left tile, (2, 1),
    // and its other tiles, such as (3, 2), stay empty.
    EXPECT_EQ(def.doodadArray(2, 1), DoodadType::eL1);
    EXPECT_EQ(def.doodadArray(3, 2), DoodadType::eNone);
    EXPECT_EQ(def.spawnSpotArray(4, 2).value().hp, 3000);
    // The legend names only two waves, so entry 3 shows that the list is carried on past its end.
    EXPECT_EQ(def.spawnSpotArray(4, 2).value().waveTypes[3], WAVETYPE::WAVETYPE_FAST);
    EXPECT_EQ(def.m_twistList.size(), 4u);

    ASSERT_EQ(def.numPathSegments, 1);
    const PathSegment& road = def.pathSegments[0];
    EXPECT_THAT(road.roadDirections,
                ElementsAre(Direction::eInvalid, Direction::eRight, Direction::eDown, Direction::eRight));
    // The road begins at (0, 1), right below the door at (0, 2).
    EXPECT_EQ(road.fakeFirstDir, Direction::eUp) << "it turns to meet the door";
}

TEST(LevelSource, AMistakeIsReportedWithItsLine) {
    const struct {
        std::string_view from, to;
        int line;
        std::string_view message;
    } cases[] = {
        {"coins = 400", "coins = ", 2, ""},
        {"coins", "cois", 2, "unknown key"},
        {"Glue\"", "Gloo\"", 3, "\"Gloo\" is not a tower"},
        {"normal*2", "normal*200", 4, "more than 100 waves"},
        {"> v A A .", "> v A A", 8, "4 tiles in this row"},
        {"> v A A .", "> v A . .", 8, "block of 2 by 2"},
        {"a > > . J", "> > > . J", 9, "roads cannot join"},
        {"a > > . J", "? > > . J", 9, "not in the legend"},
        {"-> gold 200", "-> phase", 11, "0 phases are drawn"},
        {"win 2", "win 3", 11, "4 stars"},
        {"\"endless\"", "\"normal\"", 11, "only in an endless level"},
        {"cookies 10", "cookies ten", 13, "not a whole number"},
        {"3,0", "3,7", 15, "not on the board"},
        {": none fast", "", 18, "list waves"},
    };
    for (const auto& mistake : cases) {
        try {
            ReadLevelSource(Changed(mistake.from, mistake.to), Zi2Tileset::eWorld1);
            ADD_FAILURE() << "accepted: " << mistake.to;
        } catch (const SourceError& error) {
            EXPECT_EQ(error.line, mistake.line) << error.what();
            EXPECT_THAT(error.what(), HasSubstr(mistake.message));
        }
    }
}

TEST(LevelSource, CompilingNamesTheBadFileAndStillWritesTheGoodOne) {
    const TemporaryFolder folder;
    std::filesystem::create_directory(folder.path() / "world2");
    platform::SaveFile(folder.path() / "world2/01-good.toml", kSource);
    platform::SaveFile(folder.path() / "world2/02-bad.toml", Changed("boss", "bos"));

    std::ostringstream errors;
    EXPECT_NE(CompileLevels(folder.path(), folder.path() / "out", errors), 0);
    EXPECT_THAT(errors.str(), HasSubstr("world2/02-bad.toml:4: \"bos\" is not a kind of wave"));
    // The source names no tileset, so it comes from the folder world2. Had the bad file kept the
    // good one from being written, value would throw here.
    EXPECT_EQ(ReadLevelFile(platform::ReadFile(folder.path() / "out/World1/training1.lev").value()).tileset,
              Zi2Tileset::eWorld2);
}

}  // namespace
