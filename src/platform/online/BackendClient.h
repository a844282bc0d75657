#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/online/BackendError.h"

namespace platform {

struct ServiceCall;

/// The two kinds of sign-in that an account can be bound to.
enum class SignInProvider { Social, Account };
std::string ProviderName(SignInProvider provider);

struct LoginResult {
    std::string playerId;
};

/// Whose files an operation addresses.
struct EntityKey {
    std::string id;
    std::string type;
};

struct EntityFile {
    std::string name;
    std::string downloadUrl;
};

/// JSON texts by object name.
using EntityObjects = std::map<std::string, std::string>;

struct CurrencyAmount {
    std::string code;
    std::int64_t amount = 0;
};

/// The player's account on the back end at the address of the settings. Every login creates the account that it lacks.
class BackendClient {
public:
    static BackendClient& instance();
    /// Without an address the game is offline, and makes no call.
    static bool HasAddress();

    bool IsLoggedIn() const { return !m_sessionToken.empty(); }
    const std::string& sessionToken() const { return m_sessionToken; }
    /// The name of the sign-in that the account is bound to; empty while only a device reaches it.
    const std::string& playerName() const { return m_playerName; }

    void LoginWithDeviceId(OnSuccess<LoginResult> succeeded, OnFailure failed);
    void LoginWithSignIn(SignInProvider provider, const std::string& token, OnSuccess<LoginResult> succeeded,
                         OnFailure failed);
    /// A name proves nothing, so the service takes it only from a player who is logged in under it.
    void LoginWithGameService(const std::string& playerName, OnSuccess<LoginResult> succeeded, OnFailure failed);
    void Link(SignInProvider provider, const std::string& token, OnSuccess<> succeeded, OnFailure failed);
    /// Nobody hears how it ends.
    void UnlinkDeviceId();

    /// The token stays in the client. It goes on serving its entity after a login to another account.
    void GetEntityToken(OnSuccess<EntityKey> succeeded, OnFailure failed);
    void GetFiles(const EntityKey& entity, OnSuccess<std::vector<EntityFile>> succeeded, OnFailure failed);
    /// Gives the address to put the file's bytes to.
    void InitiateFileUpload(const EntityKey& entity, const std::string& fileName, OnSuccess<std::string> succeeded,
                            OnFailure failed);
    void FinalizeFileUpload(const EntityKey& entity, const std::string& fileName, OnSuccess<> succeeded,
                            OnFailure failed);
    void AbortFileUpload(const EntityKey& entity, const std::string& fileName, OnSuccess<> succeeded, OnFailure failed);
    void GetObjects(const EntityKey& entity, OnSuccess<EntityObjects> succeeded, OnFailure failed);

    void GetVirtualCurrencies(OnSuccess<std::vector<CurrencyAmount>> succeeded, OnFailure failed);
    /// Gives the change of the balance, which is negative.
    void SubtractVirtualCurrency(const CurrencyAmount& amount, OnSuccess<CurrencyAmount> succeeded, OnFailure failed);

private:
    void Login(ServiceCall call, OnSuccess<LoginResult> succeeded, OnFailure failed);
    ServiceCall EntityCall(std::string operation, const EntityKey& entity, const std::string& fileName = "");

    std::string m_sessionToken;
    std::string m_playerName;
    std::map<std::string, std::string> m_entityTokens;  // by entity id
};

}  // namespace platform
