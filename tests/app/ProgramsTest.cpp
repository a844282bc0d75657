/*
 * Starts the built programs as child processes and judges them from outside, by exit code, error
 * output and the files they leave. `Command` builds an `env` command line that runs a program in
 * the fixture's temporary folder, and `ExpectRefusal` runs one that must fail with a single line.
 * Tests that need a screen keep a VirtualDisplay alive for as long as the child runs.
 */
#include <csignal>
#include <fstream>

#include <gmock/gmock.h>

#include "platform/FolderLock.h"
#include "support/ChildProcess.h"
#include "support/VirtualDisplay.h"

namespace {

using testing::HasSubstr;
using Words = std::vector<std::string>;

class Programs : public testing::Test {
protected:
    /// Runs the program in the test's folder, which is also its home.
    Words Command(const std::string& program, const Words& arguments, const Words& environment = {}) const {
        // The order matters to `env`: its options, then NAME=value words, then the program and its
        // arguments. A variable placed after the program would reach it as an argument. Because of
        // --chdir, relative paths in the tests resolve inside the folder.
        Words command{"env", "--chdir", folder.path(), "XDG_DATA_HOME=" + folder.path().string()};
        command.insert(command.end(), environment.begin(), environment.end());
        command.push_back(ChildProcess::Program(program));
        command.insert(command.end(), arguments.begin(), arguments.end());
        return command;
    }

    static void ExpectRefusal(const Words& command, const std::string& reason) {
        ChildProcess game(command);
        EXPECT_EQ(game.Wait(), 1) << reason;
        // MatchesRegex must match the whole text, so a second line of output fails. `reason` goes
        // in as a pattern, which lets a caller write [^\n]* in it.
        EXPECT_THAT(game.errors(), testing::MatchesRegex("roruze: [^\n]*" + reason + "[^\n]*\n"));
    }

    TemporaryFolder folder;
};

TEST_F(Programs, BadInputGivesOneClearLineAndAFailure) {
    std::ofstream(folder.path() / "broken.toml") << "backend_url = ";
    ExpectRefusal(Command("roruze", {"--colour"}), "--colour");
    ExpectRefusal(Command("roruze", {"--size", "0x9"}), "0x9 is not a size");
    ExpectRefusal(Command("roruze", {"--settings", "broken.toml"}), "broken.toml: line 1");
    ExpectRefusal(Command("roruze", {"--settings", "absent.toml"}), "absent.toml: no such");
    // Here broken.toml serves as a plain file where a directory is needed, so the folder below it
    // cannot be created.
    ExpectRefusal(Command("roruze", {"--data-dir", "broken.toml/saves"}), "cannot write to the data folder");
    std::filesystem::create_directory(folder.path() / "unreadable");
    std::filesystem::create_symlink("/proc/self/mem", folder.path() / "unreadable/saved-together.dat");  // a read error
    ExpectRefusal(Command("roruze", {"--data-dir", "unreadable"}), "cannot read [^\n]*saved-together.dat");
    ExpectRefusal(Command("roruze", {}, {"DISPLAY=", "WAYLAND_DISPLAY=none"}), "no display");

    // With a display present, start-up gets as far as the check of the OpenGL version.
    const VirtualDisplay display;
    ExpectRefusal(Command("roruze", {}, {"MESA_GLES_VERSION_OVERRIDE=2.0"}), "OpenGL ES 3.0");
}

TEST_F(Programs, TheGameRunsWithoutASoundDeviceAndEndsCleanlyOnSigterm) {
    const VirtualDisplay display;
    ChildProcess game(Command("roruze", {"--size", "320x240"}, {"ALSOFT_DRIVERS=none"}));
    // Gives the game time to start. A SIGTERM that came before the game handles it would kill the
    // process, and the exit code would not be 0.
    display.Do("sleep 0.5");
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0) << game.errors();
    EXPECT_THAT(game.errors(), HasSubstr("No sound device"));
}

TEST_F(Programs, TheDriverStopsAtTheFirstCommandThatFails) {
    ChildProcess good(Command("roruze-drive", {}), "# a comment\n\nwait 0.1\nbackground\nforeground\n");
    EXPECT_EQ(good.Wait(), 0) << good.errors();

    ChildProcess bad(Command("roruze-drive", {}), "wait 0.1\ntap Nothing\nshot late.png\n");
    EXPECT_EQ(bad.Wait(), 1);
    EXPECT_THAT(bad.errors(), HasSubstr("roruze-drive: line 2: "));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "late.png"));
}

TEST_F(Programs, ASecondCopyOfTheGameStaysOutOfTheDataFolder) {
    // This process holds the lock in place of a first game, so the object has to live until the
    // refusal has been checked.
    const platform::FolderLock firstCopy(folder.path() / "saves");
    ExpectRefusal(Command("roruze", {"--data-dir", "saves"}), "already running");
}

}  // namespace
