#pragma once

#include <gtest/gtest.h>

#include "drive/TemporaryFolder.h"
#include "platform/Files.h"
#include "platform/RunState.h"

/// A fresh platform layer on an empty data folder, for tests that need no engine.
class PlatformTest : public testing::Test {
protected:
    PlatformTest() { Restart(); }
    ~PlatformTest() override { platform::ResetRunState(); }

    /// Forgets everything but what is in the data folder.
    void Restart() {
        platform::ResetRunState();
        platform::SetDataFolder(m_folder.path());
    }

private:
    TemporaryFolder m_folder;
};
