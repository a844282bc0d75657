/*
 * Lets a monkey play at random from ten fixed seeds and expects no fault, then checks that the
 * monkey itself notices a screen that it can't leave.
 */
#include <gtest/gtest.h>

#include "content/kit/Kit.h"
#include "core/data/Worlds.h"
#include "monkey/Monkey.h"
#include "monkey/MonkeyRun.h"
#include "support/TestApp.h"

// Short runs. `roruze-monkey --seed N --trace` repeats one of them, and `--runs` makes a long one.

namespace {

class MonkeyRun : public testing::TestWithParam<int> {};

TEST_P(MonkeyRun, FindsNoFault) {
    const auto seed = static_cast<std::uint64_t>(GetParam());
    const MonkeyReport report = RunMonkey({.seed = seed, .actions = 1000, .drawEvery = 100});
    EXPECT_EQ(report.fault, "");
    EXPECT_GT(report.taps.size(), 10u) << "it hardly got anywhere";
}

INSTANTIATE_TEST_SUITE_P(Seed, MonkeyRun, testing::Range(0, 10));

TEST(Monkey, NoticesAScreenWithoutAWayOut) {
    TestApp app;
    Dice dice(1);
    Monkey monkey(dice, [](const std::string&) {});
    // One trap has no button, the other has a button that does nothing. GoHome must give up on
    // both.
    for (const bool hasAButton : {false, true}) {
        // Starting from world select keeps the second trap from opening on top of the first.
        app->LoadScene(kWorldSelectSceneName);
        const std::string name = fmt::format("Trap {}", hasAButton);
        Scenes::Register(name, [=](SceneObject& root) {
            SceneObject& panel = WoodPanel(root, "Stuck");
            if (hasAButton) ButtonRow(panel, {{"Close", Primary, [] {}}});
        });
        Scenes::LoadOnTop(name);
        app->Wait(1);
        EXPECT_THROW(monkey.GoHome(app.driver()), DriveError) << name;
    }
}

}  // namespace
