#pragma once

#include <string>

#include "backend/Call.h"

/// Players, and the ways to reach one: devices, and users. A user is a name that has signed in with one of the two
/// providers, "social" or "account".
namespace backend {

Json RedeemSignInCode(const Call& call);
Json GetCredentialState(const Call& call);

Json LoginWithDevice(const Call& call);
Json LoginWithSignIn(const Call& call);
Json LoginWithGameService(const Call& call);
Json Link(const Call& call);
Json UnlinkDevice(const Call& call);

/// The name of the player's first user; empty when there is none.
std::string PlayerName(Database& db, const std::string& playerId);

}  // namespace backend
