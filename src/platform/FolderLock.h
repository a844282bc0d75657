#pragma once

#include <filesystem>

namespace platform {

/// Keeps a second copy of the game out of a data folder. Each copy reads the saves once and rewrites them whole, so
/// two would undo each other's progress. The lock ends with the process, however that ends.
class FolderLock {
public:
    /// Waits a moment for a copy that is just closing, and then throws StartupError. A folder that cannot be made or
    /// locked at all is left unlocked.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int m_descriptor = -1;
};

}  // namespace platform
