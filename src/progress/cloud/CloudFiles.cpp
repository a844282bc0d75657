/*
 * Downloads the account's files, hands each to the merge, and uploads the save on request. A login
 * starts a listing, whose answer leads to one download for each file or, if there are none, to the
 * older objects. A successful merge of the save sets m_isMerged, which CanUpload needs. An upload
 * passes through initiate, put and finalize, with its state in m_upload until EndUpload.
 * GlobalFileLock is raised before each request for a download and once for a whole upload, so both
 * must lower it on every way out.
 */
#include "progress/cloud/CloudFiles.h"

#include <algorithm>

#include "core/data/Binary.h"
#include "platform/online/Http.h"

using platform::BackendClient;
using platform::BackendError;

namespace {

constexpr float kFirstRetryInterval = 15;     // seconds
constexpr float kLongestRetryInterval = 240;  // seconds

// Only a FormatError is caught. Unreadable input and a failed save both give false, so the caller
// leaves the account unmerged.
bool TryToMerge(std::string_view what, const std::function<bool()>& merge) {
    try {
        if (merge()) return true;
        LogError("The cloud's {} could not be saved here, so nothing of it is merged", what);
        return false;
    } catch (const FormatError& error) {
        LogError("The cloud's {} cannot be read: {}", what, error.what());
        return false;
    }
}

}  // namespace

void CloudFiles::OpenAccount(const platform::EntityKey& entity) {
    s_entityKey = entity;
    m_isMerged = false;
    m_retryInterval = kFirstRetryInterval;
    // If a transfer for the previous account still holds the lock, LoadAllFiles below does
    // nothing. The zero wait then lets OnUpdate start the download in the first frame that finds
    // the lock free.
    m_timeUntilRetry = 0;
    LoadAllFiles();
}

void CloudFiles::OnUpdate() {
    if (!s_entityKey || m_isMerged || GlobalFileLock != 0) return;
    m_timeUntilRetry -= RealFrameTime();
    if (m_timeUntilRetry <= 0) LoadAllFiles();
}

// Downloading

void CloudFiles::LoadAllFiles() {
    if (GlobalFileLock != 0) return LogError("Error: File operation already in progress!");
    // The exchange returns the old interval as this wait and stores the doubled one for the next:
    // 15, 30, 60, 120, then 240 seconds from there on. OnUpdate counts it down only while the lock
    // is free, so time spent in a transfer does not shorten it.
    m_timeUntilRetry = std::exchange(m_retryInterval, std::min(2 * m_retryInterval, kLongestRetryInterval));
    m_downloadingEntityId = s_entityKey->id;
    ++GlobalFileLock;
    BackendClient::instance().GetFiles(
        *s_entityKey, [this](const auto& files) { OnFilesListed(files); },
        [this](const BackendError& error) {
            --GlobalFileLock;
            LogError("{}", error.Report());
        });
}

void CloudFiles::OnFilesListed(const std::vector<platform::EntityFile>& files) {
    --GlobalFileLock;
    // A login came in between. The listing is dropped, and OnUpdate asks again for the new
    // account.
    if (m_downloadingEntityId != s_entityKey->id) return;
    if (files.empty()) return LoadLegacyObjects();

    // Files without a save among them leave nothing that an upload could replace. CanUpload still
    // waits for the downloads below, since each holds the lock.
    if (std::ranges::count(files, std::string_view(s_saveFileName), &platform::EntityFile::name) == 0) MarkMerged();
    for (const platform::EntityFile& file : files) {
        ++GlobalFileLock;
        platform::SendHttp({.url = file.downloadUrl},
                           [this, name = file.name](const auto& response) { OnFileDownloaded(name, response); });
    }
}

void CloudFiles::LoadLegacyObjects() {
    Log("!!!NO FILES FOUND. FALLING BACK TO LOADING OBJECTS FOR WORLDS 1-3");
    ++GlobalFileLock;
    BackendClient::instance().GetObjects(
        *s_entityKey,
        [this](const platform::EntityObjects& objects) {
            --GlobalFileLock;
            if (TryToMerge("older save", [&] { return m_merge.UpdateSaveDataWithCloudObjects(objects); })) MarkMerged();
        },
        [this](const BackendError& error) {
            --GlobalFileLock;
            LogError("Playfab Error! - {}", error.message);
        });
}

void CloudFiles::OnFileDownloaded(const std::string& name, const platform::HttpResponse& response) {
    // Released first, so that none of the returns below can leave a hold behind.
    --GlobalFileLock;
    if (!response.error.empty()) return LogError("{}", response.error);
    if (!TryToMerge(name, [&] { return m_merge.UpdateLocalSaveDataWithCloudFileJson(response.body); })) return;
    if (name == s_saveFileName) MarkMerged();
    fileMerged.Raise();
}

void CloudFiles::MarkMerged() {
    // Stays false if a login has replaced the account that was downloaded, so the new one still
    // gets its own download.
    m_isMerged = m_downloadingEntityId == s_entityKey->id;
}

// Uploading

void CloudFiles::UploadSaveFileToCloud(std::string saveDataJson, UploadEnded ended) {
    if (!CanUpload()) return ended({});
    m_upload = {*s_entityKey, s_saveFileName, std::move(saveDataJson), std::move(ended)};
    ++GlobalFileLock;
    UploadFile();
}

void CloudFiles::UploadFile() {
    BackendClient::instance().InitiateFileUpload(
        m_upload.entity, m_upload.ActiveUploadFileName, [this](const std::string& url) { PutFile(url); },
        [this](const BackendError& error) { OnUploadRefused(error); });
}

void CloudFiles::OnUploadRefused(const BackendError& error) {
    // A pending operation on the file is aborted and the upload begun afresh, under the same hold
    // and with the same m_upload.
    if (error.code != BackendError::kFileOperationPending) return FailUpload(error);
    BackendClient::instance().AbortFileUpload(
        m_upload.entity, m_upload.ActiveUploadFileName, [this] { UploadFile(); },
        [this](const BackendError& abortError) { FailUpload(abortError); });
}

void CloudFiles::PutFile(const std::string& url) {
    platform::SendHttp({platform::HttpMethod::Put, url, m_upload._entityFileJson},
                       [this](const platform::HttpResponse& response) {
                           if (!response.error.empty()) {
                               LogError("{}", response.error);
                               return EndUpload();
                           }
                           BackendClient::instance().FinalizeFileUpload(
                               m_upload.entity, m_upload.ActiveUploadFileName, [this] { EndUpload(); },
                               [this](const BackendError& error) { FailUpload(error); });
                       });
}

void CloudFiles::FailUpload(const BackendError& error) {
    LogError("{}", error.Report());
    EndUpload(error);
}

void CloudFiles::EndUpload(const std::optional<BackendError>& error) {
    --GlobalFileLock;
    // The lock is free and m_upload empty before the callback runs, so the callback may start
    // another upload.
    std::exchange(m_upload, {}).ended(error);
}
