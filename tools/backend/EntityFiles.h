#pragma once

#include <string>

#include "backend/Call.h"

/// A player's files. An upload is initiated, put and finalised, and only the last step replaces the file. A player has
/// at most one upload pending.
namespace backend {

Json GetEntityToken(const Call& call);

Json ListFiles(const Call& call);
Json InitiateUpload(const Call& call);
Json FinaliseUpload(const Call& call);
Json AbortUpload(const Call& call);
/// What older accounts hold in place of files.
Json GetObjects(const Call& call);

std::string Download(Database& db, const std::string& ticket);
void Upload(Database& db, const std::string& ticket, const std::string& content);

}  // namespace backend
