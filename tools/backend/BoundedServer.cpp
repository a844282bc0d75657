/*
 * Puts a hard limit on the bytes and the time that one connection may use. The server wraps each
 * socket it is handed in a stream, lets the library process a single request through it, and
 * closes the socket when the stream is destroyed. Both deadlines count from the stream's creation
 * rather than from the last byte, so a client that trickles data gains no time.
 */
#include "backend/BoundedServer.h"

#include <algorithm>
#include <array>
#include <chrono>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace backend {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t kLargestRequest = 256 << 10;  // bytes
constexpr std::chrono::seconds kTimeForRequest{5};
// Counted from the same start as the request's limit: a request that took 4 seconds to arrive
// leaves 26 for the reply.
constexpr std::chrono::seconds kTimeForReply{30};
constexpr std::chrono::seconds kTimeToHangUp{1};
constexpr int kUnsupportedMediaType = 415;

// Owns the socket from construction on, so nothing else may close it.
class BoundedStream final : public httplib::Stream {
public:
    explicit BoundedStream(socket_t socket) : m_socket(socket) {}

    /// Closing with bytes unread would reset the connection, and the client would miss the reply.
    ~BoundedStream() override {
        // Must come before the draining loop: it tells the client that the reply is complete, and
        // when the client then closes, recv returns 0 and the wait ends early.
        shutdown(m_socket, SHUT_WR);
        const Clock::time_point end = Clock::now() + kTimeToHangUp;
        std::array<char, 4096> unread{};
        while (Await(POLLIN, end) && recv(m_socket, unread.data(), unread.size(), 0) > 0) continue;
        close(m_socket);
    }

    bool is_readable() const override { return Await(POLLIN, m_start + kTimeForRequest); }
    bool is_writable() const override { return Await(POLLOUT, m_start + kTimeForReply); }

    ssize_t read(char* bytes, size_t size) override {
        // Once the allowance is used up this fails even if more bytes are waiting. Capping recv at
        // m_bytesLeft also keeps the unsigned subtraction below from wrapping.
        if (m_bytesLeft == 0 || !is_readable()) return -1;
        const ssize_t count = recv(m_socket, bytes, std::min(size, m_bytesLeft), 0);
        if (count > 0) m_bytesLeft -= static_cast<std::size_t>(count);
        return count;
    }

    ssize_t write(const char* bytes, size_t size) override {
        // MSG_NOSIGNAL turns a write to a closed connection into an error result; without it
        // SIGPIPE could end the whole process.
        return is_writable() ? send(m_socket, bytes, size, MSG_NOSIGNAL) : -1;
    }

    // The service has no use for either address.
    void get_remote_ip_and_port(std::string& /*ip*/, int& /*port*/) const override {}
    void get_local_ip_and_port(std::string& /*ip*/, int& /*port*/) const override {}
    socket_t socket() const override { return m_socket; }

private:
    bool Await(short event, Clock::time_point end) const {
        // Rounds up, so that a last 0.4 ms still counts as 1 and not as expired. The test for left
        // > 0 has to come before poll, which takes a negative timeout to mean forever.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - Clock::now()).count();
        pollfd watched{m_socket, event, 0};
        return left > 0 && poll(&watched, 1, static_cast<int>(left)) > 0;
    }

    socket_t m_socket;
    Clock::time_point m_start = Clock::now();
    std::size_t m_bytesLeft = kLargestRequest;
};

}  // namespace

BoundedServer::BoundedServer() {
    set_payload_max_length(kLargestRequest);
    set_tcp_nodelay(true);
    // The library would let a second service share the port unnoticed.
    set_socket_options([](socket_t socket) {
        // Setting this option replaces the library's own choice. It lets a restarted service bind
        // its port again while old connections linger in TIME_WAIT.
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    // A packed body unpacks to any size.
    set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
        // The mere presence of the header is enough for a 415, whatever its value.
        if (!request.has_header("Content-Encoding")) return HandlerResponse::Unhandled;
        response.status = kUnsupportedMediaType;
        return HandlerResponse::Handled;
    });
}

bool BoundedServer::process_and_close_socket(socket_t socket) {
    // Closes the socket on every way out of this function. The true below tells the library to end
    // the connection after this reply.
    BoundedStream stream(socket);
    bool isClosed = false;
    // Ranges could ask for one file many times over.
    return process_request(stream, true, isClosed, [](httplib::Request& request) { request.ranges.clear(); });
}

}  // namespace backend
