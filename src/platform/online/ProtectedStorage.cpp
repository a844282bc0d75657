/*
 * Keeps the secrets in a map in memory and mirrors the whole map to the keyring through libsecret.
 * Opening merges the stored item into the map; SetSecret changes the map and marks it, and a later
 * Poll writes it out. Poll also runs the GLib main context that delivers libsecret's callbacks, so
 * both the opening and the writes depend on regular calls of it.
 */
#include "platform/online/ProtectedStorage.h"

#include <chrono>
#include <map>
#include <memory>
#include <sstream>
#include <utility>

#include <libsecret/secret.h>

#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/RunState.h"
#include "platform/online/Completions.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;
using Secrets = std::map<std::string, std::string>;

/// Long enough for the player to unlock the keyring.
constexpr std::chrono::seconds kTimeLimit{60};
constexpr const char* kItemLabel = "Roruze! 2 sign-in";
constexpr const char* kFolderAttribute = "data-folder";
// Lookups match the schema name as well as the attribute, so changing either string would leave
// stored sign-ins unfound. The attribute's type is left out and so is 0, which is
// SECRET_SCHEMA_ATTRIBUTE_STRING.
constexpr SecretSchema kSchema{"game.roruze2.SignIn", SECRET_SCHEMA_NONE, {{kFolderAttribute}}};

// All secrets share one keyring item, a line for each key and one for its value.

std::string Encode(const Secrets& secrets) {
    // Keys a and b with values 1 and 2 become the lines a, 1, b, 2. A line break inside a key or a
    // value would shift all that follows, so neither may contain one.
    std::string text;
    for (const auto& [key, value] : secrets) text += fmt::format("{}\n{}\n", key, value);
    return text;
}

// Null, which a lookup gives when there is no item, yields no secrets. A last key without a value
// line is ignored.
Secrets Decode(const char* text) {
    Secrets secrets;
    std::istringstream lines(text ? text : "");
    for (std::string key, value; std::getline(lines, key) && std::getline(lines, value);) secrets[key] = value;
    return secrets;
}

/// Has one request to the keyring under way at a time, so that writes cannot overtake one another.
class Vault {
public:
    Secrets secrets;

    ~Vault() {
        if (m_request) g_cancellable_cancel(m_request.get());
    }

    void Open(std::function<void()> opened) {
        if (m_usesKeyring || !IsConnectedToDesktop()) return PostCompletion(std::move(opened));
        m_usesKeyring = true;
        m_opened = std::move(opened);
        secret_password_lookup(&kSchema, BeginRequest(), OnLookedUp, nullptr, kFolderAttribute, Folder().c_str(),
                               nullptr);
    }

    // Only marks the change, so several changes between two polls cost one write.
    void Save() { m_hasChanged = true; }

    void Poll() {
        // A change made during a request waits for its end. The flag is cleared before the write
        // begins, so a change made meanwhile sets it again and leads to another write.
        if (m_usesKeyring && m_hasChanged && !m_request) {
            m_hasChanged = false;
            secret_password_store(&kSchema, SECRET_COLLECTION_DEFAULT, kItemLabel, Encode(secrets).c_str(),
                                  BeginRequest(), OnStored, nullptr, kFolderAttribute, Folder().c_str(), nullptr);
        }
        // Cancelling only asks: the callback still comes, with an error, and EndRequest then
        // clears m_request. The loop below stops as soon as nothing is ready, so it does not
        // block.
        if (m_request && Clock::now() > m_deadline) g_cancellable_cancel(m_request.get());
        while (m_request && g_main_context_iteration(nullptr, FALSE)) continue;
    }

private:
    static std::string Folder() { return std::filesystem::absolute(DataFolder()).lexically_normal(); }

    static void OnLookedUp(GObject* /*source*/, GAsyncResult* result, gpointer /*unused*/) {
        Vault& vault = RunState<Vault>();
        GError* error = nullptr;
        gchar* text = secret_password_lookup_finish(result, &error);
        // merge leaves existing keys alone, so a secret set while the lookup ran wins over the
        // stored one.
        vault.secrets.merge(Decode(text));
        secret_password_free(text);
        vault.EndRequest(error);
        // Posted after a failed lookup too, so the caller is not left waiting.
        if (vault.m_opened) PostCompletion(std::exchange(vault.m_opened, nullptr));
    }

    static void OnStored(GObject* /*source*/, GAsyncResult* result, gpointer /*unused*/) {
        GError* error = nullptr;
        secret_password_store_finish(result, &error);
        RunState<Vault>().EndRequest(error);
    }

    GCancellable* BeginRequest() {
        m_request.reset(g_cancellable_new());
        m_deadline = Clock::now() + kTimeLimit;
        return m_request.get();
    }

    void EndRequest(GError* error) {
        m_request.reset();
        if (!error) return;
        LogWarning("No keyring, so a sign-in lasts only until the game ends: {}", error->message);
        g_error_free(error);
        // Poll writes nothing from here on, and the map goes on in memory alone. A later Open
        // tries the keyring again.
        m_usesKeyring = false;
    }

    bool m_usesKeyring = false;
    bool m_hasChanged = false;
    std::function<void()> m_opened;
    std::unique_ptr<GCancellable, decltype(&g_object_unref)> m_request{nullptr, g_object_unref};
    Clock::time_point m_deadline;
};

}  // namespace

void OpenProtectedStorage(std::function<void()> opened) {
    RunState<Vault>().Open(std::move(opened));
}

std::string GetSecret(const std::string& key) {
    const Secrets& secrets = RunState<Vault>().secrets;
    const auto found = secrets.find(key);
    return found == secrets.end() ? "" : found->second;
}

void SetSecret(const std::string& key, const std::string& value) {
    // A missing key reads as empty, so removing it again, like setting an unchanged value, causes
    // no write.
    if (GetSecret(key) == value) return;
    Vault& vault = RunState<Vault>();
    if (value.empty()) {
        vault.secrets.erase(key);
    } else {
        vault.secrets[key] = value;
    }
    vault.Save();
}

void PollProtectedStorage() {
    RunState<Vault>().Poll();
}

}  // namespace platform
