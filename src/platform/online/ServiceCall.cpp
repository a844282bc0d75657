/*
 * Sends an operation to the back end as a JSON POST and sorts the answer into success or failure.
 * The reader checks the whole reply before the action that it returns is run, so a bad reply
 * changes nothing.
 */
#include "platform/online/ServiceCall.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "platform/Settings.h"
#include "platform/online/Http.h"

namespace platform {
namespace {

constexpr int kDeepestReply = 8;

/// Discarded when the text is no JSON. What is nested deeper than any reply is left out.
Json ParseReply(const std::string& text) {
    // The outermost value has depth 0, so a value inside eight nested containers is kept and one
    // inside nine is dropped.
    const auto isShallow = [](int depth, Json::parse_event_t, Json&) { return depth <= kDeepestReply; };
    return Json::parse(text, isShallow, false);
}

// The back end's own error goes before the HTTP status. Without a readable one, as after a lost
// connection, at() throws and the transport's text is used.
BackendError ErrorOf(const HttpResponse& response, const Json& reply, const std::string& operation) {
    try {
        const Json& error = reply.at("error");
        return {error.at("code").get<int>(), TextOf(error, "name"), TextOf(error, "message"), operation};
    } catch (const Json::exception&) {
        return {BackendError::kConnectionError, "ConnectionError", response.error, operation};
    }
}

}  // namespace

void ServiceCall::SendWithReader(Reader read, OnFailure failed) const {
    const auto onResponse = [operation = operation, read = std::move(read),
                             failed = std::move(failed)](const HttpResponse& response) {
        const Json reply = ParseReply(response.body);
        if (!response.error.empty()) return failed(ErrorOf(response, reply, operation));

        std::function<void()> succeed;
        try {
            if (reply.is_object()) succeed = read(reply);
        } catch (const std::exception&) {
            succeed = nullptr;  // the exception's text could quote a token
        }
        if (!succeed) return failed({BackendError::kBadReply, "BadReply", "The reply cannot be read.", operation});
        // Outside the try block, so that an exception from the caller's handler is not taken for a
        // bad reply.
        succeed();
    };
    // The replace handler substitutes invalid UTF-8 in the request, on which dump would otherwise
    // throw.
    SendHttp({.method = HttpMethod::Post,
              .url = JoinUrl(CurrentSettings().backendUrl, "/v1/" + operation),
              .body = request.dump(-1, ' ', false, Json::error_handler_t::replace),
              .bearerToken = token},
             onResponse);
}

std::string TokenOf(const Json& record, const char* key) {
    std::string token = TextOf(record, key);
    // Emptiness needs its own test, since all_of is true for an empty string.
    if (token.empty() || !std::all_of(token.begin(), token.end(), [](unsigned char c) { return std::isalnum(c); })) {
        throw std::invalid_argument("not a token");
    }
    return token;
}

}  // namespace platform
