#pragma once

#include <string>
#include <vector>

#include "backend/Database.h"

/// What whoever runs the service can do. A player is given by id, or by the name of a sign-in.
namespace backend {

/// A code that signs in under `name`, once, within a day: "K7QM-2XWD-9HTR".
std::string IssueSignInCode(Database& db, const std::string& name);
void Grant(Database& db, const std::string& player, const std::string& currencyCode, int amount);
void SetFlag(Database& db, const std::string& name, bool value);
/// Stores one record of an older account.
void SetLegacyObject(Database& db, const std::string& player, const std::string& name, const std::string& json);
/// A line for each, the oldest first: the id, and then the sign-ins.
std::vector<std::string> ListPlayers(Database& db);

}  // namespace backend
