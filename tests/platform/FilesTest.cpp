/*
 * Checks that files and preferences survive failures, kills and damage. FailFileOperations makes a
 * chosen file operation fail, and FileFaults goes through a series of such faults, so that a save
 * is interrupted at one step after another. SaveTogether writes a journal first; once that has
 * landed, the next start can finish the group, and Restart plays that start. Whatever cannot be
 * used is moved aside under a name ending in .damaged, with one complaint in the log, which
 * Complaints counts.
 */
#include <csignal>
#include <fstream>
#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/StartupError.h"
#include "support/FileFaults.h"
#include "support/PlatformTest.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using Files = PlatformTest;
using Preferences = PlatformTest;

/// Counts the warnings and errors logged while it lives.
class Complaints {
public:
    // Read this before the object goes, and after the one action whose messages are wanted.
    int count() const { return m_count; }

private:
    int m_count = 0;
    // Declared after the count, so the count exists before the first message can arrive and
    // outlives the hook. The comparison adds 1 for a warning or an error and 0 for information.
    LogHook m_hook{[this](const LogEntry& entry) { m_count += entry.type != LogType::Info; }};
};

// Looks at the entry itself without following links, so folders, FIFOs and broken links count as
// well.
bool Exists(const fs::path& path) {
    return fs::exists(fs::symlink_status(path));
}

// Empties the folder but leaves the folder itself in place.
void EmptyDataFolder() {
    for (const fs::directory_entry& entry : fs::directory_iterator(DataFolder())) fs::remove_all(entry.path());
}

TEST_F(Files, ASaveThatFailsAtAnyStepLeavesTheOldFileAndNothingElse) {
    // The leading slash does not lead out of the data folder: the listing below finds the file
    // there under its plain name.
    const auto file = DataPath("/save.dat");
    ASSERT_TRUE(SaveFile(file, "old"));
    // The length is given because the text holds a zero byte, at which a plain literal would end:
    // 3 + 1 + 5 bytes.
    const std::string newBytes("new\0bytes", 9);

    int step = 1;
    // Each round lets the failure strike one operation later. The loop ends when the save
    // succeeds, which should mean that the failure was set beyond the save's last operation.
    for (FailFileOperations(step); !SaveFile(file, newBytes); FailFileOperations(++step)) {
        EXPECT_EQ(ReadFile(file), "old") << "step " << step;
        EXPECT_THAT(ListFiles(DataFolder()), ElementsAre("save.dat"));
    }
    // At least one save must have failed, or the loop has tested nothing. The next check makes
    // sure that the final success did not hide a failure.
    EXPECT_GT(step, 1);
    EXPECT_FALSE(FileOperationHasFailed()) << "a failure was reported as success";
    EXPECT_EQ(ReadFile(file), newBytes);
}

TEST_F(Files, AKillWhileSavingLeavesOneWholeVersion) {
    const auto file = DataPath("save.dat");
    // The two versions differ in both length and letter, so a mixture or a cut-off file would
    // equal neither.
    const std::string one(200'000, 'a');
    const std::string other(100'000, 'b');
    ASSERT_TRUE(SaveFile(file, one));

    for (int round = 0; round < 20; ++round) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        // Only the child, where fork returned 0, enters this loop, and it stays there until it is
        // killed.
        while (saver == 0) {
            SaveFile(file, other);
            SaveFile(file, one);
        }
        // Waits from 0 to 9.5 ms over the twenty rounds, so that the kill lands at different
        // points of a save.
        std::this_thread::sleep_for(std::chrono::microseconds(500 * round));
        kill(saver, SIGKILL);
        // Once the child has been reaped, it can no longer touch the folder while the restart
        // tidies it.
        waitpid(saver, nullptr, 0);

        Restart();
        const auto bytes = ReadFile(file);
        EXPECT_TRUE(bytes == one || bytes == other);
        EXPECT_THAT(ListFiles(DataFolder()), ElementsAre("save.dat"));
    }
}

TEST_F(Files, FilesSavedTogetherAreAllOldOrAllNewWhateverFailsOrStopsTheSave) {
    const std::vector<std::filesystem::path> files{DataPath("a.dat"), DataPath("b.dat"), DataPath("c.dat")};
    // The contents expected of the three files, such as "new a.dat". They are optional so that
    // they compare directly with what ReadFile gives, where a file that cannot be read has no
    // value.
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
    // The results of the single saves are ignored, because only the group's result says whether
    // the files count as saved.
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
        // A save may fail only if the fault really struck.
        EXPECT_TRUE(saved || struck);
        // The files must agree with the reported result at once, and again after the restart,
        // which could otherwise finish or undo the group behind the caller's back.
        EXPECT_EQ(contents(), version(saved ? "new" : "old"));
        Restart();
        EXPECT_EQ(contents(), version(saved ? "new" : "old"));
        EXPECT_THAT(ListFiles(DataFolder()), ElementsAre("a.dat", "b.dat", "c.dat"));
        // Only a save that succeeded although the fault struck can have left files for the next
        // start to finish.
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

TEST_F(Files, AJournalThatIsNotWholeIsKeptAsideWithOneMessageAndItsFilesStayAsTheyWere) {
    const auto journal = DataPath(kSavedTogetherFileName);
    const std::vector<fs::path> files{DataPath("a.dat"), DataPath("b.dat"), DataPath("c.dat")};
    const auto save = [&](std::string_view which) {
        return SaveTogether([&] {
            for (const auto& file : files) SaveFile(file, fmt::format("{} {}", which, file.filename().string()));
        });
    };
    ASSERT_TRUE(save("old"));
    // From the nth operation on everything fails, as if the process had stopped there. The first
    // nth that leaves a journal behind is the moment wanted: the group is recorded, but the
    // journal has not been cleared away.
    for (int nth = 1; !FileExists(journal); ++nth) {
        FailFileOperations(nth, FileFaults::kForGood);  // a stop just after the journal landed
        save("new");
    }
    // A count of zero turns the failures off, so the journal can be read.
    FailFileOperations(1, 0);
    const std::string whole = ReadFile(journal).value();

    // Each shorter beginning of the journal, the empty one included, and then the whole journal
    // with one bit flipped in each byte in turn. A journal of 100 bytes gives 200 damaged ones.
    std::vector<std::string> damaged;
    for (std::size_t size = 0; size < whole.size(); ++size) damaged.push_back(whole.substr(0, size));
    for (std::size_t at = 0; at < whole.size(); ++at) {
        damaged.push_back(whole);
        damaged.back()[at] ^= 1;
    }
    for (const std::string& bytes : damaged) {
        SCOPED_TRACE(testing::PrintToString(bytes));
        ASSERT_TRUE(SaveFile(journal, bytes));
        const Complaints complaints;
        Restart();
        EXPECT_EQ(complaints.count(), 1);
        for (const auto& file : files) EXPECT_EQ(ReadFile(file), "old " + file.filename().string());
        // What is kept aside is the damaged journal itself, byte for byte.
        EXPECT_EQ(ReadFile(DataPath("saved-together.dat.damaged")), bytes);
        EXPECT_THAT(ListFiles(DataFolder()), ElementsAre("a.dat", "b.dat", "c.dat", "saved-together.dat.damaged"));
        // Frees the name, since the next journal kept aside would otherwise get a different one.
        DeleteFile(DataPath("saved-together.dat.damaged"));
    }

    // The undamaged journal is still carried out, so it was the damage that caused the refusals
    // above.
    ASSERT_TRUE(SaveFile(journal, whole));
    Restart();
    for (const auto& file : files) EXPECT_EQ(ReadFile(file), "new " + file.filename().string());
}

TEST_F(Files, AJournalOfTheKindWrittenBeforeItHadAnEndIsStillCarriedOut) {
    ASSERT_TRUE(SaveFile(DataPath("a.dat"), "old a"));
    // After the heading, each file is its name, its length and then that many bytes with nothing
    // after them. So "new ab.dat" is the 5 bytes "new a" followed by the next name, b.dat. That
    // file does not exist yet and is created.
    ASSERT_TRUE(SaveFile(DataPath(kSavedTogetherFileName), "files saved together, 1\na.dat\n5\nnew ab.dat\n5\nnew b"));
    Restart();
    EXPECT_EQ(ReadFile(DataPath("a.dat")), "new a");
    EXPECT_EQ(ReadFile(DataPath("b.dat")), "new b");
    EXPECT_THAT(ListFiles(DataFolder()), ElementsAre("a.dat", "b.dat"));
}

TEST_F(Files, AJournalThatCannotBeReadStopsTheStartAndIsKeptWithItsFiles) {
    const auto journal = DataPath(kSavedTogetherFileName);
    ASSERT_TRUE(SaveFile(DataPath("a.dat"), "old a"));
    // Tests run as root, who may read anything; reading this file fails even so.
    fs::create_symlink("/proc/self/mem", journal);
    // Unlike a damaged journal, one that gives a read error may still be whole. It is therefore
    // left where it is, and the start fails with a message that names it.
    EXPECT_THAT([&] { Restart(); }, testing::ThrowsMessage<StartupError>(testing::AllOf(
                                        HasSubstr(journal.string()), HasSubstr("error"), HasSubstr("start again"))));
    EXPECT_TRUE(fs::is_symlink(journal));
    EXPECT_EQ(ReadFile(journal.parent_path() / "a.dat"), "old a");
}

TEST_F(Files, WhatStandsInAFilesPlaceAndCannotBeOneIsKeptAsideWithOneMessageNeitherReadNorWaitedOn) {
    // Opening a FIFO to read would normally block until a writer came. The sparse file has a size
    // of 3 GB but takes up next to no disk space.
    const std::vector<std::pair<std::string, std::function<void(const fs::path&)>>> things{
        {"a folder", [](const fs::path& place) { fs::create_directories(place / "inside"); }},
        {"a FIFO", [](const fs::path& place) { ASSERT_EQ(mkfifo(place.c_str(), 0644), 0); }},
        {"a sparse file of 3 GB", [](const fs::path& place) {
             // Creates the empty file that resize_file then stretches.
             std::ofstream{place};
             fs::resize_file(place, 3ULL << 30);
         }}};
    const auto journal = DataPath(kSavedTogetherFileName);
    const auto read = DataPath("read.dat");
    const auto saved = DataPath("saved.dat");
    const auto expectKeptAside = [](const fs::path& place, int complaints) {
        EXPECT_EQ(complaints, 1);
        EXPECT_FALSE(Exists(place));
        EXPECT_TRUE(Exists(place.string() + ".damaged"));
    };

    // Puts each thing in three places in turn: where the journal is looked for at the start, where
    // a file is read, and where a file is to be saved.
    for (const auto& [name, make] : things) {
        SCOPED_TRACE(name);
        make(journal);
        {
            const Complaints complaints;
            Restart();
            expectKeptAside(journal, complaints.count());
        }
        // With the obstacle out of the way, a group can be saved again.
        EXPECT_TRUE(SaveTogether([&] { SaveFile(saved, "together"); }));
        EXPECT_EQ(ReadFile(saved), "together");

        make(read);
        {
            const Complaints complaints;
            EXPECT_EQ(ReadFile(read), std::nullopt);
            // Asked while the complaints are still being counted: looking again must not log a
            // second message.
            EXPECT_FALSE(FileExists(read));
            expectKeptAside(read, complaints.count());
        }

        // The file saved with the group above has to make room for the obstacle.
        fs::remove(saved);
        make(saved);
        {
            const Complaints complaints;
            // Saving moves the obstacle aside by itself and still succeeds, again with a single
            // message.
            EXPECT_TRUE(SaveFile(saved, "alone"));
            EXPECT_EQ(ReadFile(saved), "alone");
            EXPECT_EQ(complaints.count(), 1);
        }
        EXPECT_TRUE(Exists(saved.string() + ".damaged"));
        // Clears away the .damaged names too, so the next thing finds them free.
        EmptyDataFolder();
    }
}

TEST_F(Files, ADamagedFileIsNeverOverwritten) {
    const auto file = DataPath("save.dat");
    SaveFile(file, "first");
    EXPECT_TRUE(KeepAside(file));
    SaveFile(file, "second");

    // Two operations fail: the first stops KeepAside, the second the save after it. The save must
    // not write over a file that still waits to be moved, so the third attempt first moves
    // "second" aside and only then writes "fresh".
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
    // There is nothing to delete yet, and that counts as success.
    EXPECT_TRUE(DeleteFile(file));
    EXPECT_TRUE(AppendToFile(file, "a") && AppendToFile(file, "b"));
    EXPECT_EQ(ReadFile(file), "ab");
    EXPECT_TRUE(DeleteFile(file));
    EXPECT_EQ(ReadFile(file), std::nullopt);
    EXPECT_EQ(ReadFile(DataFolder()), std::nullopt);
}

TEST_F(Preferences, SurviveARestart) {
    // Quotes and a line break have to survive being written to the store and read back.
    EXPECT_TRUE(SetPreference("LastDaily1", "a \"quoted\"\nline"));
    Restart();
    EXPECT_EQ(GetPreference("LastDaily1", "Never"), "a \"quoted\"\nline");
    EXPECT_EQ(GetPreference("LastDaily2", "Never"), "Never");
}

TEST_F(Preferences, ADamagedStoreIsKeptAsideAndStartsEmpty) {
    // An empty file, one that is cut off, an array instead of an object, and a value that is not
    // text.
    for (const char* damage : {"", "{\"key\": \"cut", "[1]", "{\"key\": 1}"}) {
        SaveFile(DataPath("preferences.json"), damage);
        Restart();
        EXPECT_EQ(GetPreference("key", "absent"), "absent");
        EXPECT_EQ(ReadFile(DataPath("preferences.json.damaged")), damage);
        // Frees the name for the next round.
        DeleteFile(DataPath("preferences.json.damaged"));
    }
}

}  // namespace
}  // namespace platform
