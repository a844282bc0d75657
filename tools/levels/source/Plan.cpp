/*
 * Turns the text of a plan into steps: ReadPlan cuts it into lines, and ReadPlanStep reads each as
 * a Phrase whose first word decides what must follow.
 */
#include "levels/source/Plan.h"

PlanStep ReadPlanStep(Phrase phrase) {
    using Kind = PlanStep::Kind;
    constexpr std::pair<std::string_view, Kind> kVerbs[] = {{"build", Kind::Build},     {"upgrade", Kind::Upgrade},
                                                            {"sell", Kind::Sell},       {"activate", Kind::Activate},
                                                            {"destroy", Kind::Destroy}, {"wave", Kind::Wave}};

    for (const auto& [verb, kind] : kVerbs) {
        if (!phrase.Accept(verb)) continue;
        PlanStep step{.kind = kind};
        if (kind == Kind::Build) step.tower = phrase.Tower();
        if (kind == Kind::Wave) {
            step.wave = phrase.Count();
        } else {
            // For a build the tower has been taken by now, so "build Glue 3,4" has only 3,4 left.
            step.tile = phrase.Tile();
        }
        phrase.End();
        return step;
    }
    phrase.Fail("a step of a plan is build, upgrade, sell, activate, destroy or wave");
}

Plan ReadPlan(std::string_view text) {
    Plan plan;
    int line = 0;
    for (std::string_view step : SplitAt(text, "\n")) {
        // Empty lines count as well, so that an error names the right line, from 1.
        ++line;
        if (!step.empty()) plan.push_back(ReadPlanStep({step, line}));
    }
    return plan;
}
