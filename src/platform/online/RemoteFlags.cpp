/*
 * Asks the back end for its flags without a session token; a reply whose flags are not all
 * booleans ends in the failure handler.
 */
#include "platform/online/RemoteFlags.h"

#include "platform/online/ServiceCall.h"

namespace platform {

void FetchRemoteFlags(OnSuccess<RemoteFlags> succeeded, OnFailure failed) {
    const Json request{{"user", {{"expansionFlag", false}}}, {"app", {{"level", 0}, {"score", 0}, {"appVersion", ""}}}};
    ServiceCall{"flags", request}.Send([](const Json& reply) { return reply.at("flags").get<RemoteFlags>(); },
                                       std::move(succeeded), std::move(failed));
}

}  // namespace platform
