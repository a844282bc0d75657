#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "backend/Database.h"
#include "backend/Refusal.h"
#include "backend/Secrets.h"

namespace backend {

using Json = nlohmann::json;

/// One request of the game, inside its transaction. A field that is missing or of the wrong type refuses it.
struct Call {
    Database& db;
    const Json& request;
    std::string bearerToken;

    std::string Text(const std::string& key) const {
        const auto field = request.find(key);
        if (field == request.end() || !field->is_string()) throw Refusal(kInvalidRequest, key + " must be a text.");
        return field->get<std::string>();
    }

    std::string Name(const std::string& key) const { return CheckedName(Text(key), key); }

    std::int64_t Count(const std::string& key) const {
        const auto field = request.find(key);
        if (field == request.end() || !field->is_number_unsigned() || field->get<std::int64_t>() < 0) {
            throw Refusal(kInvalidRequest, key + " must be a whole number, and not negative.");
        }
        return field->get<std::int64_t>();
    }

    /// The id of the player who is logged in.
    std::string Player() const { return SubjectOf(db, kSessionToken, bearerToken); }
};

}  // namespace backend
