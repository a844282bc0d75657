#pragma once

// The wire form of a call to the back end (docs/online.md). Only this folder's sources include it.

#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/online/BackendError.h"

namespace platform {

using Json = nlohmann::ordered_json;

struct ServiceCall {
    std::string operation;
    Json request = Json::object();
    std::string token{};

    /// Reads a reply and returns what to do about it. It throws, having changed nothing, when the
    /// reply is not what it should be.
    using Reader = std::function<std::function<void()>(const Json& reply)>;
    void SendWithReader(Reader read, OnFailure failed) const;

    /// `read` makes the result of a reply.
    template <class Read, class Succeeded>
    void Send(Read read, Succeeded succeeded, OnFailure failed) const {
        Reader reader = [=](const Json& reply) { return [succeeded, result = read(reply)] { succeeded(result); }; };
        SendWithReader(std::move(reader), std::move(failed));
    }

    /// For a call without a result.
    void Send(OnSuccess<> succeeded, OnFailure failed) const {
        SendWithReader([succeeded = std::move(succeeded)](const Json&) { return succeeded; }, std::move(failed));
    }
};

inline std::string TextOf(const Json& record, const char* key) {
    return record.at(key).get<std::string>();
}

/// A token, which goes into request headers and the keyring and so may hold only letters and digits.
std::string TokenOf(const Json& record, const char* key);

}  // namespace platform
