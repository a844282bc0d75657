/*
 * Keeps a stack of release functions, one pushed as each shared object is made, and runs them
 * newest first.
 */
#include "engine/Shared.h"

#include <vector>

namespace engine::detail {
namespace {

std::vector<void (*)()>& Releases() {
    static std::vector<void (*)()> releases;
    return releases;
}

}  // namespace

void AtTearDown(void (*release)()) {
    Releases().push_back(release);
}

void ReleaseShared() {
    while (!Releases().empty()) {
        // Taken off before it runs, since a destructor may call Shared() and push another; the
        // loop then releases that too.
        const auto release = Releases().back();
        Releases().pop_back();
        release();
    }
}

}  // namespace engine::detail
