/*
 * Serves the game over HTTP. AddRoutes turns each row of kOperations into a POST route, and Answer
 * runs the row's function in a database transaction with the parsed body and the bearer token.
 * File transfers also run in transactions but carry raw bytes, while news files come straight from
 * disk. Handlers report trouble by throwing; ReplyToException turns that into a JSON error, and
 * ExplainError gives the library's own errors the same form.
 */
#include "backend/Service.h"

#include <cstdio>
#include <fstream>
#include <iterator>

#include <fmt/format.h>

#include "backend/Accounts.h"
#include "backend/BoundedServer.h"
#include "backend/EntityFiles.h"
#include "backend/GameData.h"

namespace backend {
namespace {

using httplib::Request;
using httplib::Response;

constexpr const char* kNewsFolder = "news_roruze";
constexpr const char* kTransferPath = "/v1/transfer/(\\w{1,64})";
constexpr const char* kBytesType = "application/octet-stream";
constexpr std::string_view kBearer = "Bearer ";

struct Operation {
    const char* name;
    Json (*answer)(const Call&);
};

// A name is the path after /v1/, so "link" answers POST /v1/link. The route handlers keep
// references to these rows, which must therefore last as long as the server.
constexpr Operation kOperations[]{
    {"sign-in/redeem", RedeemSignInCode},
    {"sign-in/state", GetCredentialState},
    {"login/device", LoginWithDevice},
    {"login/sign-in", LoginWithSignIn},
    {"login/game-service", LoginWithGameService},
    {"link", Link},
    {"unlink-device", UnlinkDevice},
    {"entity-token", GetEntityToken},
    {"files/list", ListFiles},
    {"files/initiate", InitiateUpload},
    {"files/finalise", FinaliseUpload},
    {"files/abort", AbortUpload},
    {"objects", GetObjects},
    {"currencies/list", ListCurrencies},
    {"currencies/subtract", SubtractCurrency},
    {"scores/report", ReportScore},
    {"scores/top", GetTopScores},
    {"flags", GetFlags},
};

void Reply(Response& response, const Json& reply) {
    // Text that is not valid UTF-8 gets replacement characters. By default dump would throw, even
    // while an error is being reported.
    response.set_content(reply.dump(-1, ' ', false, Json::error_handler_t::replace), "application/json");
}

void ReplyWithError(Response& response, ErrorKind kind, const std::string& message) {
    response.status = kind.httpStatus;
    Reply(response, {{"error", {{"code", kind.code}, {"name", kind.name}, {"message", message}}}});
}

void ReplyToException(const Request& /*request*/, Response& response, const std::exception_ptr& exception) {
    // Refusal is itself a std::exception, so it has to be caught first, or every refusal would
    // become a 500. The text of any other failure goes to stderr and not to the client.
    try {
        std::rethrow_exception(exception);
    } catch (const Refusal& refusal) {
        ReplyWithError(response, refusal.kind, refusal.what());
    } catch (const std::exception& failure) {
        fmt::print(stderr, "A request has failed: {}\n", failure.what());
        ReplyWithError(response, kInternalError, "The service has a fault.");
    }
}

/// Gives the errors that the library finds the form of all others.
void ExplainError(const Request& /*request*/, Response& response) {
    // The library also calls this for error replies that ReplyWithError has already filled, and
    // those keep their body.
    if (!response.body.empty()) return;
    // The library's status is kept: a 413 goes out as 413 with code 1000, a 404 with code 1001.
    ErrorKind kind = response.status == kNotFound.httpStatus ? kNotFound : kInvalidRequest;
    kind.httpStatus = response.status;
    ReplyWithError(response, kind, "The request is unknown, malformed or too large.");
}

void Answer(Database& db, const Operation& operation, const Request& request, Response& response) {
    // With exceptions turned off, malformed text parses to a discarded value. That is no object,
    // so the next line refuses it together with arrays and bare values.
    const Json fields = Json::parse(request.body, nullptr, false);
    if (!fields.is_object()) throw Refusal(kInvalidRequest, "The request must be a JSON object.");
    const std::string authorization = request.get_header_value("Authorization");
    const Call call{db, fields, authorization.starts_with(kBearer) ? authorization.substr(kBearer.size()) : ""};
    // The reply is built inside the transaction, so a failure to build it undoes the operation
    // too.
    db.Transaction([&] { Reply(response, operation.answer(call)); });
}

std::string ReadNewsFile(const std::filesystem::path& folder, const std::string& name) {
    const std::filesystem::path path = folder / CheckedName(name, "A file name");
    std::ifstream file(path, std::ios::binary);
    // On Linux a folder can be opened as a stream, so a successful opening does not prove that
    // this is a file.
    if (!file || !std::filesystem::is_regular_file(path)) throw Refusal(kNotFound, "There is no such news file.");
    return {std::istreambuf_iterator<char>(file), {}};
}

void AddRoutes(httplib::Server& server, Database& db, const std::filesystem::path& newsFolder) {
    for (const Operation& operation : kOperations) {
        server.Post(fmt::format("/v1/{}", operation.name),
                    [&](const Request& request, Response& response) { Answer(db, operation, request, response); });
    }
    server.Get(kTransferPath, [&](const Request& request, Response& response) {
        db.Transaction([&] { response.set_content(Download(db, request.matches[1]), kBytesType); });
    });
    server.Put(kTransferPath, [&](const Request& request, Response& /*response*/) {
        db.Transaction([&] { Upload(db, request.matches[1], request.body); });
    });
    // The folder is copied because Serve passes a temporary. The pattern is loose so that
    // CheckedName decides: a name with a slash gets its 400.
    server.Get(fmt::format("/{}/(.{{1,64}})", kNewsFolder), [newsFolder](const Request& request, Response& response) {
        response.set_content(ReadNewsFile(newsFolder, request.matches[1]), kBytesType);
    });
    server.set_exception_handler(ReplyToException);
    server.set_error_handler(httplib::Server::Handler(ExplainError));
}

}  // namespace

void Serve(const std::filesystem::path& dataFolder, const std::string& host, int port) {
    // Declared before the server, so that it outlives the handlers that refer to it.
    Database db(dataFolder);
    std::filesystem::create_directories(dataFolder / kNewsFolder);
    BoundedServer server;
    AddRoutes(server, db, dataFolder / kNewsFolder);

    const int boundPort = port == 0 ? server.bind_to_any_port(host) : server.bind_to_port(host, port) ? port : -1;
    if (boundPort < 0) throw std::runtime_error(fmt::format("cannot listen on {}, port {}", host, port));
    fmt::print("Listening on http://{}:{}\n", host, boundPort);
    // Output to a pipe is buffered, so without this a program waiting for the address might not
    // see it while the service runs.
    std::fflush(stdout);
    if (!server.listen_after_bind()) throw std::runtime_error("cannot take connections");
}

}  // namespace backend
