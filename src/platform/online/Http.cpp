/*
 * Runs web requests side by side on one curl multi handle and starts no thread itself. SendHttp
 * wraps a request in a Transfer and gives it to the shared WebClient; PollHttp and AwaitHttp move
 * the transfers on, and a finished one posts its completion instead of calling it. Transfers
 * progress only during those two calls, so one of them has to be made regularly.
 */
#include "platform/online/Http.h"

#include <algorithm>
#include <map>
#include <memory>

#include <curl/curl.h>
#include <fmt/format.h>
#include <strings.h>

#include "platform/Reachability.h"
#include "platform/RunState.h"
#include "platform/online/Completions.h"

namespace platform {
namespace {

// 4 * 1,048,576 = 4,194,304, counted over the body alone.
constexpr std::size_t kLargestAnswer = 4 << 20;  // bytes

// One request, with the data that curl points into while it runs. Curl copies neither the body nor
// the header list, and it holds this object's address for Receive, so a Transfer must not move or
// die before it has left the multi handle.
class Transfer {
public:
    Transfer(HttpRequest request, HttpCompletion completion)
        : m_request(std::move(request)), m_completion(std::move(completion)) {
        Set(CURLOPT_URL, m_request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        // Covers the whole transfer, lookup and connection included. The default of 20 seconds
        // arrives as 20000; curl takes 0 as no limit.
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(m_request.timeLimit.count()));
        // Keeps curl from using signals for its timeouts, which do not mix with a program that has
        // several threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L);  // or giving up would wait for a name lookup that hangs
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        Set(CURLOPT_WRITEDATA, this);
        // An empty string also overrides a proxy set in the environment, so a local address is
        // contacted directly.
        if (IsOnThisMachine(m_request.url)) Set(CURLOPT_PROXY, "");
        if (!m_request.bearerToken.empty()) {
            Set(CURLOPT_HTTPAUTH, CURLAUTH_BEARER);
            Set(CURLOPT_XOAUTH2_BEARER, m_request.bearerToken.c_str());
        }
        if (m_request.method != HttpMethod::Get) AttachBody();
    }

    CURL* handle() const { return m_handle.get(); }

    // Works once, as it moves the completion and the answer away. A curl failure leaves the body
    // empty even if part of it had arrived, whereas a bad status keeps it, because ServiceCall
    // reads the back end's own error from there.
    void Complete(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
        HttpResponse response;
        if (result != CURLE_OK) {
            response.error = curl_easy_strerror(result);
        } else {
            response.body = std::move(m_answer);
            // Integer division: 204 gives 2 and passes, while 302 gives 3 and 404 gives 4, which
            // are errors.
            if (status / 100 != 2) response.error = fmt::format("HTTP status {}", status);
        }
        PostCompletion(
            [completion = std::move(m_completion), response = std::move(response)] { completion(response); });
    }

private:
    // curl_easy_setopt is variadic and converts nothing, so callers must pass the exact type that
    // the option expects, hence 1L and the casts.
    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(handle(), option, value);
    }

    void AttachBody() {
        m_headers.reset(curl_slist_append(nullptr, "Content-Type: application/json"));
        Set(CURLOPT_HTTPHEADER, m_headers.get());
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_request.body.size()));
        // The size is set separately, so a body that contains a zero byte still goes out whole.
        Set(CURLOPT_POSTFIELDS, m_request.body.data());
        if (m_request.method == HttpMethod::Put) Set(CURLOPT_CUSTOMREQUEST, "PUT");
    }

    static std::size_t Receive(char* bytes, std::size_t /*one*/, std::size_t count, void* transfer) {
        std::string& answer = static_cast<Transfer*>(transfer)->m_answer;
        // Accepting fewer bytes than offered makes curl abort the transfer, so a cut-off answer is
        // never taken for a whole one. With 4,194,000 bytes held, a block of 304 still fits and
        // one of 305 does not.
        if (answer.size() + count > kLargestAnswer) return 0;
        answer.append(bytes, count);
        return count;
    }

    HttpRequest m_request;
    HttpCompletion m_completion;
    std::string m_answer;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> m_headers{nullptr, curl_slist_free_all};
    // Declared last and so destroyed first, while the headers and the body that it points to still
    // exist.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> m_handle{curl_easy_init(), curl_easy_cleanup};
};

class WebClient {
public:
    // Easy handles have to leave the multi handle before they are cleaned up. The map is then
    // destroyed before m_multi, and the completions in it are dropped uncalled.
    ~WebClient() {
        for (const auto& running : m_transfers) curl_multi_remove_handle(m_multi.get(), running.first);
    }

    bool IsIdle() const { return m_transfers.empty(); }

    void Start(std::unique_ptr<Transfer> transfer) {
        if (!m_multi) m_multi.reset(curl_multi_init());
        CURL* handle = transfer->handle();
        if (curl_multi_add_handle(m_multi.get(), handle) == CURLM_OK) {
            m_transfers.emplace(handle, std::move(transfer));
        } else {
            // Also the way out when curl_easy_init gave no handle, since the multi handle refuses
            // a null one.
            transfer->Complete(CURLE_FAILED_INIT);
        }
    }

    /// True when a transfer has ended.
    bool Advance() {
        // Callers check IsIdle first, because m_multi is null until the first Start.
        const std::size_t before = m_transfers.size();
        int unused = 0;
        curl_multi_perform(m_multi.get(), &unused);
        while (const CURLMsg* ended = curl_multi_info_read(m_multi.get(), &unused)) {
            // The extracted entry keeps the Transfer alive until the end of this pass. The result
            // must be read before the handle is removed, as removal invalidates the message.
            const auto entry = m_transfers.extract(ended->easy_handle);
            entry.mapped()->Complete(ended->data.result);
            curl_multi_remove_handle(m_multi.get(), entry.key());
        }
        return m_transfers.size() < before;
    }

    void Sleep(std::chrono::milliseconds limit) {
        // Wakes early on network activity, so the caller has to work out the time left again.
        curl_multi_poll(m_multi.get(), nullptr, 0, static_cast<int>(limit.count()), nullptr);
    }

private:
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> m_multi{nullptr, curl_multi_cleanup};
    std::map<CURL*, std::unique_ptr<Transfer>> m_transfers;
};

bool StartsWithAnyCase(std::string_view text, std::string_view start) {
    return text.size() >= start.size() && strncasecmp(text.data(), start.data(), start.size()) == 0;
}

}  // namespace

void SendHttp(HttpRequest request, HttpCompletion completion) {
    if (IsWebAddress(request.url)) {
        RunState<WebClient>().Start(std::make_unique<Transfer>(std::move(request), std::move(completion)));
    } else {
        PostCompletion([completion = std::move(completion)] { completion({.error = "Not an http or https address"}); });
    }
}

bool IsWebAddress(std::string_view url) {
    // Refuses spaces and control characters. As unsigned char, bytes from 128 up do not count as
    // negative and pass.
    const bool isOneWord = std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' '; });
    return isOneWord && (StartsWithAnyCase(url, "http://") || StartsWithAnyCase(url, "https://"));
}

std::string JoinUrl(std::string_view server, std::string_view path) {
    // "host/" and "/v1/flags" give "host/v1/flags". Only one slash is removed.
    if (server.ends_with('/')) server.remove_suffix(1);
    return fmt::format("{}{}", server, path);
}

void PollHttp() {
    WebClient& client = RunState<WebClient>();
    if (!client.IsIdle()) client.Advance();
}

// True also when the limit runs out with transfers still under way. Even a limit of 0 advances
// them once.
bool AwaitHttp(std::chrono::milliseconds limit) {
    using Clock = std::chrono::steady_clock;
    WebClient& client = RunState<WebClient>();
    if (client.IsIdle()) return false;
    const Clock::time_point end = Clock::now() + limit;
    while (!client.Advance()) {
        // Rounded up, so 0.4 ms left means a sleep of 1 ms; rounded down it would be 0 and end the
        // wait early.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - Clock::now());
        if (left.count() <= 0) break;
        client.Sleep(left);
    }
    return true;
}

}  // namespace platform
