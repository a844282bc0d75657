#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Prelude.h"
#include "platform/online/BackendClient.h"
#include "progress/cloud/CloudMerge.h"

namespace platform {
struct HttpResponse;
}

/// Carries the save to and from the player's account, one transfer at a time.
///
/// An upload replaces the account's save, so none is made until that save has been merged, or found absent, since the
/// login. A download that fails is therefore tried again, at ever longer intervals.
class CloudFiles final : public Component {
public:
    static constexpr const char* s_saveFileName = "saveData.json";

    /// Hears how an upload ended: with the back end's error, if that is what ended it.
    using UploadEnded = std::function<void(const std::optional<platform::BackendError>&)>;

    bool s_gotEntityKey() const { return s_entityKey.has_value(); }
    /// True once the account's save is part of the local progress.
    bool IsMerged() const { return m_isMerged; }
    bool CanUpload() const { return m_isMerged && GlobalFileLock == 0; }

    /// Turns to the account of a login, and downloads its files.
    void OpenAccount(const platform::EntityKey& entity);
    /// Ends at once unless CanUpload.
    void UploadSaveFileToCloud(std::string saveDataJson, UploadEnded ended);

    Event<> fileMerged;

private:
    struct Upload {
        platform::EntityKey entity;  // a login may change the account before it ends
        std::string ActiveUploadFileName;
        std::string _entityFileJson;
        UploadEnded ended;
    };

    void OnUpdate() override;

    void LoadAllFiles();
    void OnFilesListed(const std::vector<platform::EntityFile>& files);
    void LoadLegacyObjects();
    void OnFileDownloaded(const std::string& name, const platform::HttpResponse& response);
    void MarkMerged();

    void UploadFile();
    void OnUploadRefused(const platform::BackendError& error);
    void PutFile(const std::string& url);
    void FailUpload(const platform::BackendError& error);
    void EndUpload(const std::optional<platform::BackendError>& error = {});

    std::optional<platform::EntityKey> s_entityKey;
    int GlobalFileLock = 0;  // one hold for the listing, for each download, and for an upload
    Upload m_upload;

    CloudMerge m_merge;
    std::string m_downloadingEntityId;
    bool m_isMerged = false;
    float m_retryInterval = 0;   // real seconds
    float m_timeUntilRetry = 0;  // real seconds
};
