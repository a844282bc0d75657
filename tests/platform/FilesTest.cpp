#include <csignal>
#include <thread>

#include <gmock/gmock.h>
#include <sys/wait.h>

#include "platform/Files.h"
#include "platform/Preferences.h"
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
