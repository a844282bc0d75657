/*
 * Collects change requests from the store and answers them with one upload of the full save.
 * OnUpdate tries once the minimum time has passed, and losing focus or pausing tries without
 * waiting. CloudFiles decides whether an upload may start.
 */
#include "progress/cloud/CloudSaveQueue.h"

#include "engine/Engine.h"
#include "progress/PersistentDataManager.h"
#include "progress/cloud/CloudFiles.h"
#include "progress/cloud/CloudSave.h"

void CloudSaveQueue::OnCreate() {
    Subscribe(PersistentDataManager::instance().cloudOpRequested, &CloudSaveQueue::EnqueuePlayfabOperation);
    Subscribe(Shared<AppEvents>().focusChanged, [this](bool hasFocus) {
        if (!hasFocus) ProcessPlayfabOperations();
    });
    Subscribe(Shared<AppEvents>().pauseChanged, [this](bool isPaused) {
        if (isPaused) ProcessPlayfabOperations();
    });
}

void CloudSaveQueue::OnUpdate() {
    timeElapsedSinceLastPlayfabUpdate += RealFrameTime();
    // The time is reset only when an upload starts, so a refused attempt is repeated in the next
    // frame and not after another 20 seconds.
    if (timeElapsedSinceLastPlayfabUpdate > minTimeBetweenPlayfabUpdates && ProcessPlayfabOperations()) {
        timeElapsedSinceLastPlayfabUpdate = 0;
    }
}

void CloudSaveQueue::EnqueuePlayfabOperation(CloudOp op) {
    if (!platform::BackendClient::instance().IsLoggedIn()) {
        LogWarning("Failed to EnqueuePlayfabOperation because we aren't logged in yet");
        return;
    }
    if (Get<CloudFiles>().s_gotEntityKey()) {
        m_cloudOpQueue.insert(op);
    }
}

bool CloudSaveQueue::ProcessPlayfabOperations() {
    if (m_cloudOpQueue.empty()) return false;
    if (m_playfabOpInProgress) {
        LogError("ProcessPlayfabOperations: Playfab Op is in progress...");
        return false;
    }
    auto& files = Get<CloudFiles>();
    if (!files.CanUpload()) return false;

    // The upload carries the whole save and so covers every queued change. Clearing before it
    // starts lets changes made meanwhile queue for the next one.
    m_cloudOpQueue.clear();
    m_playfabOpInProgress = true;
    files.UploadSaveFileToCloud(GenerateFullSaveDataJson(), [this](const auto& error) {
        m_playfabOpInProgress = false;
        if (error) SaveGameProgressToCloudFailure(*error);
    });
    return true;
}

void CloudSaveQueue::SaveGameProgressToCloudFailure(const platform::BackendError& error) {
    LogError("Save To Cloud FAILED!! Error is: {}: {}", error.name, error.message);
}
