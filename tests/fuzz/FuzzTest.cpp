#include <gtest/gtest.h>

#include "fuzz/FuzzTarget.h"
#include "platform/Files.h"

namespace {

class Fuzz : public testing::TestWithParam<std::string_view> {
protected:
    const FuzzTarget& target = *FindFuzzTarget(GetParam());
};

// A seed that is refused leaves the search with nothing to play.
TEST_P(Fuzz, TheSeedsAreAcceptedAndTheFirstRuns) {
    const std::vector<std::string> seeds = target.seeds();
    for (const std::string& seed : seeds) EXPECT_TRUE(target.Accepts(seed));
    target.run(seeds.at(0));
}

// Those that overflowed a number show only under the sanitizers.
TEST_P(Fuzz, InputsThatOnceFoundAFaultDoNoHarm) {
    const auto folder = std::filesystem::path(KEPT_INPUTS) / target.name;
    for (const std::string& name : platform::ListFiles(folder)) {
        EXPECT_NO_THROW(target.run(platform::ReadFile(folder / name).value())) << name;
    }
}

std::vector<std::string_view> TargetNames() {
    std::vector<std::string_view> names;
    for (const FuzzTarget& target : FuzzTargets()) names.push_back(target.name);
    return names;
}

INSTANTIATE_TEST_SUITE_P(Targets, Fuzz, testing::ValuesIn(TargetNames()));

}  // namespace
