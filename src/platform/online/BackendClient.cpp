/*
 * Turns account operations into ServiceCalls, each with callbacks for its outcome and, where the
 * reply matters, a reader that picks it apart. The logins meet in Login, which stores the session
 * token that linking, currencies and GetEntityToken send. GetEntityToken trades that session for a
 * second token, kept by entity id, and EntityCall attaches it to the calls for files and objects.
 * So a login comes first, then the entity token, then the entity's files.
 */
#include "platform/online/BackendClient.h"

#include <random>

#include <fmt/format.h>

#include "platform/Device.h"
#include "platform/Preferences.h"
#include "platform/RunState.h"
#include "platform/Settings.h"
#include "platform/online/Http.h"
#include "platform/online/ServiceCall.h"

namespace platform {
namespace {

constexpr std::string_view kDeviceIdKey = "DeviceId";

/// Each data folder counts as a device. Its id is not drawn from the game's own randomness, which can be seeded.
std::string DeviceId() {
    // An empty preference means that no id has been drawn yet. The first call draws and stores
    // one, and later calls and UnlinkDeviceId send the same.
    std::string id = GetPreference(kDeviceIdKey);
    if (id.empty()) {
        std::random_device random;
        // Four draws of 32 bits make 32 hex digits. The padding keeps the length fixed: a draw of
        // 42 is written as 0000002a.
        id = fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
        SetPreference(kDeviceIdKey, id);
    }
    return id;
}

/// The service hands out tickets instead of whole addresses, so a save can be sent nowhere else.
std::string TransferUrl(const Json& record) {
    return JoinUrl(CurrentSettings().backendUrl, "/v1/transfer/" + TokenOf(record, "ticket"));
}

std::vector<EntityFile> ReadFiles(const Json& reply) {
    std::vector<EntityFile> files;
    // get_ref throws unless "files" is an array, whereas a loop over the Json itself would also
    // accept an object or null.
    for (const Json& file : reply.at("files").get_ref<const Json::array_t&>()) {
        files.push_back({TextOf(file, "name"), TransferUrl(file)});
    }
    return files;
}

// Reads a balance as well as the change after a subtraction, so the amount may be negative. A
// missing "amount" makes at() throw.
CurrencyAmount ReadAmount(const Json& record) {
    return {TextOf(record, "code"), record.at("amount").get<std::int64_t>()};
}

std::vector<CurrencyAmount> ReadBalances(const Json& reply) {
    std::vector<CurrencyAmount> balances;
    for (const Json& balance : reply.at("balances")) balances.push_back(ReadAmount(balance));
    return balances;
}

}  // namespace

// These words go out in the requests of LoginWithSignIn and Link, so changing one changes what the
// service receives.
std::string ProviderName(SignInProvider provider) {
    return provider == SignInProvider::Social ? "social" : "account";
}

BackendClient& BackendClient::instance() {
    return RunState<BackendClient>();
}

bool BackendClient::HasAddress() {
    return !CurrentSettings().backendUrl.empty();
}

// Logins

void BackendClient::LoginWithDeviceId(OnSuccess<LoginResult> succeeded, OnFailure failed) {
    const Json device{{"deviceId", DeviceId()}, {"deviceModel", DeviceModel()}, {"os", OperatingSystemName()}};
    Login({"login/device", device}, std::move(succeeded), std::move(failed));
}

void BackendClient::LoginWithSignIn(SignInProvider provider, const std::string& token, OnSuccess<LoginResult> succeeded,
                                    OnFailure failed) {
    Login({"login/sign-in", {{"provider", ProviderName(provider)}, {"token", token}}}, std::move(succeeded),
          std::move(failed));
}

void BackendClient::LoginWithGameService(const std::string& playerName, OnSuccess<LoginResult> succeeded,
                                         OnFailure failed) {
    // The only login that sends the current session token, which is how the service can tell who
    // is asking.
    Login({"login/game-service", {{"playerName", playerName}}, m_sessionToken}, std::move(succeeded),
          std::move(failed));
}

void BackendClient::Login(ServiceCall call, OnSuccess<LoginResult> succeeded, OnFailure failed) {
    struct Session {
        std::string playerId, playerName, token;
    };
    // Added here so that no login has to set it itself.
    call.request["titleId"] = CurrentSettings().backendTitleId;
    call.Send(
        [](const Json& reply) {
            // The whole reply is read into a Session before any member changes, so a reply that
            // cannot be read leaves the earlier session and name as they were.
            return Session{TextOf(reply, "playerId"), TextOf(reply, "playerName"), TokenOf(reply, "sessionToken")};
        },
        [this, succeeded = std::move(succeeded)](const Session& session) {
            // Both members are set before the callback runs, so the callback can make calls under
            // the new session straight away. The lambda holds a bare `this`, so the client must
            // outlive the call.
            m_sessionToken = session.token;
            m_playerName = session.playerName;
            succeeded({session.playerId});
        },
        std::move(failed));
}

void BackendClient::Link(SignInProvider provider, const std::string& token, OnSuccess<> succeeded, OnFailure failed) {
    const ServiceCall call{"link", {{"provider", ProviderName(provider)}, {"token", token}}, m_sessionToken};
    call.Send([](const Json& reply) { return TextOf(reply, "playerName"); },
              [this, succeeded = std::move(succeeded)](const std::string& name) {
                  // Linking keeps the session and changes only the name; playerName() is already
                  // up to date when the callback runs.
                  m_playerName = name;
                  succeeded();
              },
              std::move(failed));
}

void BackendClient::UnlinkDeviceId() {
    // Both callbacks are empty, so success and failure alike pass unnoticed.
    ServiceCall{"unlink-device", {{"deviceId", DeviceId()}}, m_sessionToken}.Send([] {}, [](const BackendError&) {});
}

// Entity files

void BackendClient::GetEntityToken(OnSuccess<EntityKey> succeeded, OnFailure failed) {
    struct Grant {
        EntityKey entity;
        std::string token;
    };
    const ServiceCall call{.operation = "entity-token", .token = m_sessionToken};
    call.Send(
        [](const Json& reply) {
            return Grant{{TextOf(reply, "entityId"), TextOf(reply, "entityType")}, TokenOf(reply, "entityToken")};
        },
        [this, session = m_sessionToken, succeeded = std::move(succeeded)](const Grant& grant) {
            // The token from the time of the call was captured as `session`. If a login has
            // replaced it before the reply comes, the grant is dropped and `succeeded` is not
            // called.
            if (session != m_sessionToken) return;  // a later login asks for its own
            // Filed under the id that the service returned, so callers must use the EntityKey they
            // are given here. A new grant for the same entity replaces the old token.
            m_entityTokens[grant.entity.id] = grant.token;
            succeeded(grant.entity);
        },
        std::move(failed));
}

ServiceCall BackendClient::EntityCall(std::string operation, const EntityKey& entity, const std::string& fileName) {
    Json request{{"entityId", entity.id}, {"entityType", entity.type}};
    // Calls that concern the entity as a whole pass no file name, and the request then has no
    // "name" at all.
    if (!fileName.empty()) request["name"] = fileName;
    // For an entity without a token the lookup adds an empty one, and the call goes out with that.
    // This insertion is also why the method cannot be const.
    return {std::move(operation), std::move(request), m_entityTokens[entity.id]};
}

void BackendClient::GetFiles(const EntityKey& entity, OnSuccess<std::vector<EntityFile>> succeeded, OnFailure failed) {
    EntityCall("files/list", entity).Send(ReadFiles, std::move(succeeded), std::move(failed));
}

void BackendClient::InitiateFileUpload(const EntityKey& entity, const std::string& fileName,
                                       OnSuccess<std::string> succeeded, OnFailure failed) {
    // The reply is itself a record with a ticket, so TransferUrl reads it directly, as ReadFiles
    // does for each listed file.
    EntityCall("files/initiate", entity, fileName).Send(TransferUrl, std::move(succeeded), std::move(failed));
}

void BackendClient::FinalizeFileUpload(const EntityKey& entity, const std::string& fileName, OnSuccess<> succeeded,
                                       OnFailure failed) {
    EntityCall("files/finalise", entity, fileName).Send(std::move(succeeded), std::move(failed));
}

void BackendClient::AbortFileUpload(const EntityKey& entity, const std::string& fileName, OnSuccess<> succeeded,
                                    OnFailure failed) {
    EntityCall("files/abort", entity, fileName).Send(std::move(succeeded), std::move(failed));
}

void BackendClient::GetObjects(const EntityKey& entity, OnSuccess<EntityObjects> succeeded, OnFailure failed) {
    // Each value must be a JSON string holding the object's text; a nested object in its place
    // makes get() throw.
    const auto read = [](const Json& reply) { return reply.at("objects").get<EntityObjects>(); };
    EntityCall("objects", entity).Send(read, std::move(succeeded), std::move(failed));
}

// Virtual currencies

void BackendClient::GetVirtualCurrencies(OnSuccess<std::vector<CurrencyAmount>> succeeded, OnFailure failed) {
    const ServiceCall call{.operation = "currencies/list", .token = m_sessionToken};
    call.Send(ReadBalances, std::move(succeeded), std::move(failed));
}

void BackendClient::SubtractVirtualCurrency(const CurrencyAmount& amount, OnSuccess<CurrencyAmount> succeeded,
                                            OnFailure failed) {
    const ServiceCall call{"currencies/subtract", {{"code", amount.code}, {"amount", amount.amount}}, m_sessionToken};
    call.Send(ReadAmount, std::move(succeeded), std::move(failed));
}

}  // namespace platform
