#pragma once

#include <functional>
#include <string>

/// Secrets by key. They are kept in the desktop's keyring, apart for each data folder. Where there is no keyring, or
/// the app has no window, they last only until it ends: they are never written to a file.
namespace platform {

/// Fetches the secrets of earlier runs. Until `opened` is called they read as empty.
void OpenProtectedStorage(std::function<void()> opened);

std::string GetSecret(const std::string& key);
/// An empty value removes the secret.
void SetSecret(const std::string& key, const std::string& value);

/// For Completions.h.
void PollProtectedStorage();

}  // namespace platform
