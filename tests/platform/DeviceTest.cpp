/*
 * Checks the small services that the platform layer gives the game: links, reachability, dates,
 * the decimal separator, random numbers and the settings file. The tests steer what these depend
 * on, by setting the clock, the seed, environment variables or a file, and then compare the
 * result. Restart is called where a new value has to be picked up by a fresh start.
 */
#include <cstdlib>
#include <optional>
#include <set>

#include <gmock/gmock.h>

#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Random.h"
#include "platform/Reachability.h"
#include "platform/Settings.h"
#include "platform/StartupError.h"
#include "support/PlatformTest.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using Device = PlatformTest;
using SettingsFile = PlatformTest;

// The scheme is matched without regard to case, and an accepted link is passed on exactly as it
// was written. Paths, options and the empty string are dropped.
TEST_F(Device, OpensOnlyWebAndMailLinks) {
    for (const char* url : {"HTTPS://example.com", "file:///etc/passwd", "/bin/sh", "--help", "", "mailto:a@b.c"}) {
        OpenUrl(url);
    }
    EXPECT_THAT(RecordedUrls(), testing::ElementsAre("HTTPS://example.com", "mailto:a@b.c"));
}

TEST_F(Device, KnowsWhichAddressesAreThisMachine) {
    // The host counts whatever surrounds it: a port, a path, the brackets of IPv6 or a user name
    // and password. Any address that starts with 127 is local, not just 127.0.0.1.
    for (const char* url :
         {"http://localhost:8080/x", "http://127.0.0.1", "https://[::1]:1/", "http://u:p@127.1.2.3"}) {
        EXPECT_TRUE(IsOnThisMachine(url)) << url;
    }
    // Here the local name is only the start of a longer host, the user name before the @, or part
    // of the path.
    for (const char* url :
         {"", "http://127.0.0.1.example.com", "http://localhost@example.com", "http://a.b/@localhost"}) {
        EXPECT_FALSE(IsOnThisMachine(url)) << url;
    }
    SetSettings({.backendUrl = "http://localhost:1"});
    EXPECT_TRUE(InternetIsReachable());
    // The override wins although the backend is still on this machine.
    OverrideReachability(false);
    EXPECT_FALSE(InternetIsReachable());
}

TEST_F(Device, TheDateTextChangesAtLocalMidnight) {
    // The month stays 0, which is January, and years count from 1900. With tm_isdst at -1, mktime
    // works out daylight saving itself. The result is 23:00 local time on Friday 5 January 2024,
    // in whatever zone the test runs.
    std::tm lateEvening{};
    lateEvening.tm_year = 2024 - 1900;
    lateEvening.tm_mday = 5;
    lateEvening.tm_hour = 23;
    lateEvening.tm_isdst = -1;
    SetClock(std::chrono::system_clock::from_time_t(std::mktime(&lateEvening)));
    const std::string friday = LongDateText();
    EXPECT_THAT(friday, testing::EndsWith(" 5, 2024"));
    // 23:59, still the same day; one minute more makes it 00:00 on the 6th.
    AdvanceClock(59min);
    EXPECT_EQ(LongDateText(), friday);
    AdvanceClock(1min);
    EXPECT_THAT(LongDateText(), testing::EndsWith(" 6, 2024"));
}

/// Sets an environment variable for as long as it lives.
class ScopedVariable {
public:
    // The old value is copied before setenv, which may invalidate the pointer that getenv
    // returned.
    ScopedVariable(const char* name, const std::string& value) : m_name(name) {
        if (const char* old = std::getenv(name)) m_old = old;
        setenv(name, value.c_str(), 1);
    }
    // A copy would restore the variable a second time, and at the wrong moment.
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;
    // A variable that was not set before is removed again, rather than left behind empty.
    ~ScopedVariable() { m_old ? setenv(m_name, m_old->c_str(), 1) : unsetenv(m_name); }

private:
    // Only the pointer is kept, so the name must outlive this object, as a literal does.
    const char* m_name;
    std::optional<std::string> m_old;
};

TEST_F(Device, TheDecimalSeparatorIsTheNumericLocalesOwn) {
    // A locale with a decimal comma, made from the system's locale sources.
    const TemporaryFolder locales;
    const std::string make =
        fmt::format("localedef -i de_DE -c -f UTF-8 '{}/de_DE.UTF-8' >/dev/null 2>&1", locales.path().string());
    // Without localedef or the German sources there is nothing to compare, so the test is skipped
    // rather than failed.
    if (std::system(make.c_str()) != 0) GTEST_SKIP() << "no locale with a decimal comma can be made here";
    const ScopedVariable path{"LOCPATH", locales.path().string()};
    // A value in LC_ALL would override LC_NUMERIC, and an empty one counts as not set. LANG
    // decides when LC_NUMERIC is empty too, so the third case below comes down to the C locale.
    const ScopedVariable all{"LC_ALL", ""};
    const ScopedVariable fallback{"LANG", "C"};
    for (const auto& [numeric, separator] :
         {std::pair{"de_DE.UTF-8", ','}, {"C", '.'}, {"", '.'}, {"xx_NOWHERE.UTF-8", '.'}}) {
        const ScopedVariable variable{"LC_NUMERIC", numeric};
        // The variable has to be in place before the restart, and it is put back at the end of
        // each round.
        Restart();
        EXPECT_EQ(DecimalSeparator(), separator) << numeric;
    }
}

TEST_F(Device, RandomNumbersFillTheirRangeAndFollowTheSeed) {
    // Seeds anew on each call, so the hundred numbers depend on the seed alone.
    const auto draw = [](std::uint64_t seed) {
        SeedRandom(seed);
        std::vector<int> numbers(100);
        for (int& number : numbers) number = RandomInt(-1, 3);
        return numbers;
    };
    const std::vector<int> numbers = draw(1);
    // The lower bound is included and the upper is not: -1 to 3 gives -1, 0, 1 and 2. Equal
    // bounds, as in the last check, give that number.
    EXPECT_EQ(std::set(numbers.begin(), numbers.end()), (std::set{-1, 0, 1, 2}));
    EXPECT_EQ(draw(1), numbers);
    EXPECT_NE(draw(2), numbers);
    EXPECT_EQ(RandomInt(4, 4), 4);
}

TEST_F(SettingsFile, GivesWhatItNamesAndNoDefaults) {
    SaveFile(DataPath("s.toml"), "# comment\nsupport_address = 'help@example.com'\n");
    const Settings settings = ReadSettings(DataPath("s.toml"));
    EXPECT_EQ(settings.supportAddress, "help@example.com");
    // A setting that the file leaves out stays empty instead of getting a built-in value.
    EXPECT_EQ(settings.backendUrl, "");
}

TEST_F(SettingsFile, AMistakeIsReportedWithItsLine) {
    for (const char* mistake : {"backend_url = 'open", "backend_url = 5", "backend = 'misspelt'"}) {
        SaveFile(DataPath("s.toml"), std::string("# comment\n") + mistake);
        EXPECT_THAT([] { ReadSettings(DataPath("s.toml")); },
                    testing::ThrowsMessage<StartupError>(testing::HasSubstr("s.toml: line 2: ")));
    }
}

}  // namespace
}  // namespace platform
