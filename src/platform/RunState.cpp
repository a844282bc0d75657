/*
 * Keeps a stack of reset functions and runs them newest first, so a state goes before those its
 * constructor asked for.
 */
#include "platform/RunState.h"

#include <vector>

namespace platform {
namespace {

std::vector<void (*)()>& Resets() {
    static std::vector<void (*)()> resets;
    return resets;
}

}  // namespace

void detail::AtReset(void (*reset)()) {
    Resets().push_back(reset);
}

void ResetRunState() {
    while (!Resets().empty()) {
        const auto reset = Resets().back();
        Resets().pop_back();
        reset();
    }
}

}  // namespace platform
