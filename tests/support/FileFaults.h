#pragma once

#include <string>
#include <utility>

#include <fmt/format.h>

#include "platform/Files.h"

/// The faults that a save is tried against: the Nth file operation failing once, for N = 1, 2, ..., and then failing
/// for good from the Nth on, which leaves the disk as a stop there would; each until an attempt is over before its
/// Nth operation.
///
///     for (FileFaults faults; faults.Next();) {
///         SCOPED_TRACE(faults.Name());
///         faults.Arm();
///         ...the save...
///         faults.Disarm();
///         ...what it left...
///     }
class FileFaults {
public:
    static constexpr int kForGood = 1'000'000;

    bool Next() {
        if (m_nth > 0 && !std::exchange(m_struck, false)) {
            if (m_count == kForGood) return false;
            m_count = kForGood;
            m_nth = 0;
        }
        ++m_nth;
        return true;
    }

    void Arm() const { platform::FailFileOperations(m_nth, m_count); }

    /// Whether the fault struck since it was armed.
    bool Disarm() {
        const bool struck = platform::FileOperationHasFailed();
        platform::FailFileOperations(1, 0);
        m_struck = m_struck || struck;
        return struck;
    }

    std::string Name() const { return fmt::format("{} operations fail from number {} on", m_count, m_nth); }

private:
    int m_count = 1;
    int m_nth = 0;
    bool m_struck = false;
};
