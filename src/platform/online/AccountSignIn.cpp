/*
 * Asks the service how a user's credential stands and turns the word in its reply into a
 * CredentialState for the success callback.
 */
#include "platform/online/AccountSignIn.h"

#include <map>

#include "platform/online/ServiceCall.h"

namespace platform {
namespace {

CredentialState ReadState(const Json& reply) {
    const std::map<std::string, CredentialState> states{{"revoked", CredentialState::Revoked},
                                                        {"authorized", CredentialState::Authorized},
                                                        {"notFound", CredentialState::NotFound},
                                                        {"transferred", CredentialState::Transferred}};
    // The words must match exactly; for one that is not listed, at() throws std::out_of_range, so
    // it cannot pass for a known state.
    return states.at(TextOf(reply, "state"));
}

}  // namespace

void AccountSignIn::GetCredentialState(const std::string& userId, OnSuccess<CredentialState> succeeded,
                                       OnFailure failed) {
    ServiceCall{"sign-in/state", {{"userId", userId}}}.Send(ReadState, std::move(succeeded), std::move(failed));
}

}  // namespace platform
