#pragma once

#include <set>

#include "engine/Prelude.h"
#include "platform/online/BackendError.h"
#include "progress/CloudOp.h"

/// Gathers the store's changes and sends the whole save through the CloudFiles on its object: at most every 20
/// seconds, and at once when the app leaves the foreground.
class CloudSaveQueue final : public Component {
public:
    static constexpr float minTimeBetweenPlayfabUpdates = 20;  // real seconds

    void EnqueuePlayfabOperation(CloudOp op);
    /// True when an upload has started. Changes stay queued while the account's own save has yet to be merged.
    bool ProcessPlayfabOperations();

    /// Nothing is queued or on its way.
    bool IsIdle() const { return m_cloudOpQueue.empty() && !m_playfabOpInProgress; }

private:
    void OnCreate() override;
    void OnUpdate() override;
    static void SaveGameProgressToCloudFailure(const platform::BackendError& error);

    std::set<CloudOp> m_cloudOpQueue;
    float timeElapsedSinceLastPlayfabUpdate = minTimeBetweenPlayfabUpdates;
    bool m_playfabOpInProgress = false;
};
