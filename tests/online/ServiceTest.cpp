/*
 * Runs requests against a live TestBackend over HTTP and checks what it refuses, mostly by looking
 * for an error name in the body of the answer. Await turns the asynchronous client into a blocking
 * call, and Call and Transfer build on it. LogIn chains a device login to an entity token, since
 * player calls take the session token and file calls the entity token. A save goes up by ticket:
 * initiate gives the ticket, Transfer puts the bytes, and finalise makes them the stored file.
 * SendRaw goes round the HTTP client, for bytes that have to arrive exactly as written.
 */
#include <arpa/inet.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/online/Completions.h"
#include "platform/online/Http.h"
#include "support/PlatformTest.h"
#include "support/TestBackend.h"

namespace {

using platform::HttpMethod;
using testing::HasSubstr;

/// Speaks to the service as any client might.
class Service : public PlatformTest {
protected:
    // The session token is what LogIn trades for the entity token. The two are not
    // interchangeable: a file call made with a session token is answered with NotAuthenticated.
    struct Player {
        std::string id, session, entityToken;
    };

    // Blocks until no request is outstanding. The callback writes to a local variable by
    // reference, so the loop must not end before the completion has been delivered;
    // AwaitCompletion waits for up to a second at a time.
    static platform::HttpResponse Await(const platform::HttpRequest& request) {
        platform::HttpResponse answer;
        platform::SendHttp(request, [&](const platform::HttpResponse& response) { answer = response; });
        while (platform::AwaitCompletion(std::chrono::seconds(1))) platform::DeliverCompletions();
        return answer;
    }

    // Gives the body alone, without the status, so a refusal shows up as an error name in the
    // text. An empty token stands for a caller who has not logged in.
    std::string Call(const std::string& operation, const std::string& body, const std::string& token = "") const {
        return Await({HttpMethod::Post, service.url() + "/v1/" + operation, body, token}).body;
    }

    // Sends no token: the ticket in the path is all that the caller presents.
    std::string Transfer(HttpMethod method, const std::string& ticket, const std::string& body = "") const {
        return Await({method, service.url() + "/v1/transfer/" + ticket, body}).body;
    }

    /// The first line of the answer to raw bytes.
    std::string SendRaw(const std::string& bytes) const {
        // A plain socket, with port and address in network byte order. A test that cannot connect
        // records a failure but carries on.
        const int connection = socket(AF_INET, SOCK_STREAM, 0);
        const sockaddr_in address{AF_INET, htons(std::stoi(service.port())), {htonl(INADDR_LOOPBACK)}};
        EXPECT_EQ(connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        // The service may refuse and close before it has read everything. Without MSG_NOSIGNAL,
        // writing to the closed connection would raise SIGPIPE and end the whole test program.
        send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        // A hundred bytes are plenty for a status line, so one recv will do. If nothing arrives
        // the text stays all zero bytes, which no expected prefix matches.
        std::string answer(100, '\0');
        recv(connection, answer.data(), answer.size(), 0);
        close(connection);
        return answer.substr(0, answer.find('\r'));
    }

    // Finds a string value by text search, without parsing. For the key "id" in {"id":"p1"} the
    // pattern is "id":" with 6 characters, the key's 2 plus 4 for quotes and colon, and the value
    // runs to the next quote. The key must be present, with a string value that holds no escaped
    // quote.
    static std::string Field(const std::string& json, const std::string& key) {
        const std::size_t start = json.find('"' + key + "\":\"") + key.size() + 4;
        return json.substr(start, json.find('"', start) - start);
    }

    // The device ID is the letter repeated 32 times, so the same letter reaches the same player
    // again, and different letters give different players.
    Player LogIn(char device) const {
        const std::string reply = Call("login/device", fmt::format(R"({{"deviceId":"{}"}})", std::string(32, device)));
        const std::string session = Field(reply, "sessionToken");
        return {Field(reply, "playerId"), session, Field(Call("entity-token", "{}", session), "entityToken")};
    }

    // The player's ID serves as the entity ID. This one body fits all the file operations, which
    // lets a test swap the token while the target stays the same.
    static std::string SaveOf(const Player& player) {
        return fmt::format(R"({{"entityId":"{}","name":"saveData.json"}})", player.id);
    }

    // GoogleTest builds a new fixture for each test, so players, codes and balances do not carry
    // over from one test to the next.
    TestBackend service;
};

// The save's text holds a quote and an SQL statement, and has to come back byte for byte.
TEST_F(Service, OnePlayerReachesNeitherTheSaveNorTheBalanceOfAnother) {
    const Player ann = LogIn('a');
    const Player bob = LogIn('b');
    const std::string save = "ann's save'); DROP TABLE files; --";
    const std::string upload = Field(Call("files/initiate", SaveOf(ann), ann.entityToken), "ticket");
    Transfer(HttpMethod::Put, upload, save);
    // These calls come between the upload and its finalise, when a stray abort or finalise would
    // do harm. Bob's own valid token is recognised but not allowed; no token, a player ID or a
    // session token is not recognised at all.
    for (const char* operation : {"files/list", "files/initiate", "files/finalise", "files/abort", "objects"}) {
        EXPECT_THAT(Call(operation, SaveOf(ann), bob.entityToken), HasSubstr("NotAuthorized")) << operation;
        for (const std::string& token : {std::string(), ann.id, ann.session}) {
            EXPECT_THAT(Call(operation, SaveOf(ann), token), HasSubstr("NotAuthenticated")) << operation;
        }
    }
    // Succeeds only because none of the refused calls above has finalised or aborted the upload.
    EXPECT_EQ(Call("files/finalise", SaveOf(ann), ann.entityToken), "{}");
    EXPECT_EQ(Call("files/list", SaveOf(bob), bob.entityToken), R"({"files":[]})");

    const std::string download = Field(Call("files/list", SaveOf(ann), ann.entityToken), "ticket");
    // A put is refused with the upload ticket once the upload is finalised, with a ticket meant
    // for downloading, and with an ID that is no ticket. The download below shows that the save
    // was not replaced.
    for (const std::string& ticket : {upload, download, ann.id}) {
        EXPECT_THAT(Transfer(HttpMethod::Put, ticket, "bob's"), HasSubstr("NotFound"));
    }
    EXPECT_EQ(Transfer(HttpMethod::Get, download), save);

    // Only Ann is granted 5. Bob's balance cannot cover the amount, Ann's covers it exactly once,
    // and her second attempt finds nothing left.
    service.Operate({"grant", ann.id, "JD", "5"});
    const std::string five = R"({"code":"JD","amount":5})";
    EXPECT_THAT(Call("currencies/subtract", five, bob.session), HasSubstr("InsufficientFunds"));
    EXPECT_THAT(Call("currencies/subtract", five, ann.session), HasSubstr("-5"));
    EXPECT_THAT(Call("currencies/subtract", five, ann.session), HasSubstr("InsufficientFunds"));
}

TEST_F(Service, ACodeWorksOnceAndASignInBelongsToOneAccount) {
    // Gives the whole answer, since one caller wants the token in it and another the error.
    const auto redeem = [&](const std::string& code) {
        return Call("sign-in/redeem", fmt::format(R"({{"provider":"social","code":"{}"}})", code));
    };
    // The same body fits both linking and logging in with a sign-in.
    const auto signIn = [](const std::string& token, const char* provider = "social") {
        return fmt::format(R"({{"provider":"{}","token":"{}"}})", provider, token);
    };
    const std::string code = service.Operate({"code", "ann"});
    const std::string token = Field(redeem(code), "token");
    EXPECT_THAT(redeem(code), HasSubstr("InvalidSignInCode"));

    const Player ann = LogIn('a');
    const Player bob = LogIn('b');
    EXPECT_EQ(Call("link", signIn(token), ann.session), R"({"playerName":"ann"})");
    // The token outlives the code it came from and may be presented again, but a sign-in already
    // linked to Ann's player is refused to Bob's.
    EXPECT_THAT(Call("link", signIn(token), bob.session), HasSubstr("1012"));
    // Eve's token is new and valid. The refusal comes from Ann's player, which already has a
    // social sign-in.
    EXPECT_THAT(Call("link", signIn(Field(redeem(service.Operate({"code", "eve"})), "token")), ann.session),
                HasSubstr("AccountAlreadyLinked"));
    // A genuine token under the wrong provider, a session token in place of a sign-in token, and
    // SQL text.
    for (const std::string& forged : {signIn(token, "account"), signIn(ann.session), signIn("' OR 1=1 --")}) {
        EXPECT_THAT(Call("login/sign-in", forged), HasSubstr("InvalidSignInToken"));
    }
    // A player's session is not enough to log in by name through the game service.
    EXPECT_THAT(Call("login/game-service", R"({"playerName":"ann"})", bob.session), HasSubstr("NotAuthorized"));
}

TEST_F(Service, AMalformedOrOversizedRequestGetsAnErrorAndTheServiceStaysUp) {
    const Player ann = LogIn('a');
    // Broken JSON, a wrong type, a short ID, 100,000 nested brackets, an ID of 300,000 characters,
    // a negative amount, and 2^64 - 1, which would turn into -1 if it were squeezed into a signed
    // 64-bit number.
    const std::pair<const char*, std::string> calls[]{
        {"login/device", "{"},
        {"login/device", R"({"deviceId":7})"},
        {"login/device", R"({"deviceId":"short"})"},
        {"login/device", std::string(100000, '[') + std::string(100000, ']')},
        {"login/device", fmt::format(R"({{"deviceId":"{}"}})", std::string(300000, 'a'))},
        {"currencies/subtract", R"({"code":"JD","amount":-5})"},
        {"currencies/subtract", R"({"code":"JD","amount":18446744073709551615})"},
    };
    for (const auto& [operation, body] : calls) {
        EXPECT_THAT(Call(operation, body, ann.session), HasSubstr("InvalidRequest")) << body.substr(0, 60);
    }
    const std::string flags = "POST /v1/flags HTTP/1.1\r\n";
    // Valid JSON stretched to 0x50000 bytes with spaces. The chunked request below announces its
    // chunk as 50000, which is hexadecimal, so the length given matches the bytes sent.
    const std::string padded = "{}" + std::string(0x50000 - 2, ' ');
    for (const std::string& bytes : {
             std::string("\x01\x02 nonsense\r\n\r\n"),
             std::string("GET /news_roruze/../backend.sqlite HTTP/1.1\r\n\r\n"),
             std::string("GET /news_roruze/%2e%2e%2fbackend.sqlite HTTP/1.1\r\n\r\n"),
             flags + "X: " + padded + "\r\nContent-Length: 2\r\n\r\n{}",
             flags + "Transfer-Encoding: chunked\r\n\r\n50000\r\n" + padded + "\r\n0\r\n\r\n",
             flags + "Content-Encoding: gzip\r\nContent-Length: 2\r\n\r\n{}",
         }) {
        // Any 4xx status will do; what matters is that an answer comes and that it blames the
        // request.
        EXPECT_THAT(SendRaw(bytes), testing::StartsWith("HTTP/1.1 4")) << bytes.substr(0, 60);
    }
    // The same device still gets the same player, so the service is running and has kept its
    // accounts.
    EXPECT_EQ(LogIn('a').id, ann.id);
}

TEST_F(Service, ARequestToAServiceThatHangsEndsAtItsTimeLimit) {
    service.Hang();
    // Await returns because the client gives up after 100 ms and delivers an error as its
    // completion. The second request is turned down for its scheme, and that too arrives as an
    // error in the response.
    EXPECT_THAT(Await({.url = service.url(), .timeLimit = std::chrono::milliseconds(100)}).error, HasSubstr("Timeout"));
    EXPECT_THAT(Await({.url = "file:///etc/hostname"}).error, HasSubstr("Not an http"));
}

}  // namespace
