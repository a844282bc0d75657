#include <csignal>
#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "platform/Files.h"
#include "platform/Preferences.h"
#include "support/FileFaults.h"
#include "support/PlatformTest.h"

namespace platform {
namespace {

using testing::ElementsAre;
using Files = PlatformTest;
using Preferences = PlatformTest;

TEST_F(Files, ASaveThatFailsAtAnyStepLeavesTheOldFileAndNothingElse) {
    const auto file = DataPath("/save.dat");
    ASSERT_TRUE(SaveFile(file, "old"));
    const std::string newBytes("new\0bytes", 9);

    int step = 1;
    for (FailFileOperations(step); !SaveFile(file, newBytes); FailFileOperations(++step)) {
        EXPECT_EQ(ReadFile(file), "old") << "step " << step;
        EXPECT_THAT(ListFiles(DataFolder()), ElementsAre("save.dat"));
    }
    EXPECT_GT(step, 1);
    EXPECT_FALSE(FileOperationHasFailed()) << "a failure was reported as success";
    EXPECT_EQ(ReadFile(file), newBytes);
}

TEST_F(Files, AKillWhileSavingLeavesOneWholeVersion) {
    const auto file = DataPath("save.dat");
    const std::string one(200'000, 'a');
    const std::string other(100'000, 'b');
    ASSERT_TRUE(SaveFile(file, one));

    for (int round = 0; round < 20; ++round) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        while (saver == 0) {
            SaveFile(file, other);
            SaveFile(file, one);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500 * round));
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);

        Restart();
        const auto bytes = ReadFile(file);
        EXPECT_TRUE(bytes == one || bytes == other);
        EXPECT_THAT(ListFiles(DataFolder()), ElementsAre("save.dat"));
    }
}

TEST_F(Files, FilesSavedTogetherAreAllOldOrAllNewWhateverFailsOrStopsTheSave) {
    const std::vector<std::filesystem::path> files{DataPath("a.dat"), DataPath("b.dat"), DataPath("c.dat")};
    const auto version = [&](std::string_view which) {
        std::vector<std::optional<std::string>> contents;
        for (const auto& file : files) contents.emplace_back(fmt::format("{} {}", which, file.filename().string()));
        return contents;
    };
    const auto contents = [&] {
        std::vector<std::optional<std::string>> contents;
        for (const auto& file : files) contents.push_back(ReadFile(file));
        return contents;
    };
    const auto save = [&](std::string_view which) {
        return SaveTogether([&] {
            for (std::size_t i = 0; i < files.size(); ++i) SaveFile(files[i], *version(which)[i]);
        });
    };

    for (FileFaults faults; faults.Next();) {
        SCOPED_TRACE(faults.Name());
        ASSERT_TRUE(save("old"));
        faults.Arm();
        const bool saved = save("new");
        const bool struck = faults.Disarm();
        EXPECT_TRUE(saved || struck);
        EXPECT_EQ(contents(), version(saved ? "new" : "old"));
        Restart();
        EXPECT_EQ(contents(), version(saved ? "new" : "old"));
        EXPECT_THAT(ListFiles(DataFolder()), ElementsAre("a.dat", "b.dat", "c.dat"));
        if (!saved || !struck) continue;

        // One of them saved again before the start, which finishes the others, is not put back.
        ASSERT_TRUE(save("old"));
        faults.Arm();
        save("new");
        faults.Disarm();
        SaveFile(files[0], "newest");
        Restart();
        EXPECT_EQ(contents(), (std::vector<std::optional<std::string>>{"newest", "new b.dat", "new c.dat"}));
    }
}

TEST_F(Files, ADamagedFileIsNeverOverwritten) {
    const auto file = DataPath("save.dat");
    SaveFile(file, "first");
    EXPECT_TRUE(KeepAside(file));
    SaveFile(file, "second");

    FailFileOperations(1, 2);
    EXPECT_FALSE(KeepAside(file));
    EXPECT_FALSE(SaveFile(file, "fresh"));
    EXPECT_TRUE(SaveFile(file, "fresh"));

    EXPECT_EQ(ReadFile(DataPath("save.dat.damaged")), "first");
    EXPECT_EQ(ReadFile(DataPath("save.dat.damaged2")), "second");
    EXPECT_EQ(ReadFile(file), "fresh");
}

TEST_F(Files, AppendingCreatesAndDeletingForgivesAMissingFile) {
    const auto file = DataPath("notes.log");
    EXPECT_TRUE(DeleteFile(file));
    EXPECT_TRUE(AppendToFile(file, "a") && AppendToFile(file, "b"));
    EXPECT_EQ(ReadFile(file), "ab");
    EXPECT_TRUE(DeleteFile(file));
    EXPECT_EQ(ReadFile(file), std::nullopt);
    EXPECT_EQ(ReadFile(DataFolder()), std::nullopt);
}

TEST_F(Preferences, SurviveARestart) {
    EXPECT_TRUE(SetPreference("LastDaily1", "a \"quoted\"\nline"));
    Restart();
    EXPECT_EQ(GetPreference("LastDaily1", "Never"), "a \"quoted\"\nline");
    EXPECT_EQ(GetPreference("LastDaily2", "Never"), "Never");
}

TEST_F(Preferences, ADamagedStoreIsKeptAsideAndStartsEmpty) {
    for (const char* damage : {"", "{\"key\": \"cut", "[1]", "{\"key\": 1}"}) {
        SaveFile(DataPath("preferences.json"), damage);
        Restart();
        EXPECT_EQ(GetPreference("key", "absent"), "absent");
        EXPECT_EQ(ReadFile(DataPath("preferences.json.damaged")), damage);
        DeleteFile(DataPath("preferences.json.damaged"));
    }
}

}  // namespace
}  // namespace platform
