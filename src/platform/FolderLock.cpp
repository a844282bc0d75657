/*
 * Holds an exclusive flock on the folder itself, through a descriptor kept open for the object's
 * life, and retries for about three seconds while another holder has it.
 */
#include "platform/FolderLock.h"

#include <cerrno>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/StartupError.h"

namespace platform {
namespace {

constexpr std::chrono::seconds kLongestWait{3};
constexpr std::chrono::milliseconds kRetryInterval{50};

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    m_descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_descriptor < 0) return;

    const auto end = std::chrono::steady_clock::now() + kLongestWait;
    // Only EWOULDBLOCK, meaning another holder, is waited for; any other error ends the loop with
    // the folder unlocked.
    while (::flock(m_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        if (std::chrono::steady_clock::now() > end) {
            ::close(m_descriptor);
            // The destructor does not run after this throw, so the descriptor is closed first.
            throw StartupError("the game is already running with the data folder " + folder.string());
        }
        std::this_thread::sleep_for(kRetryInterval);
    }
}

FolderLock::~FolderLock() {
    if (m_descriptor >= 0) ::close(m_descriptor);
}

}  // namespace platform
