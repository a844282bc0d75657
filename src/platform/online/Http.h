#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

enum class HttpMethod { Get, Post, Put };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::string body{};
    std::string bearerToken{};
    std::chrono::milliseconds timeLimit = std::chrono::seconds(20);
};

struct HttpResponse {
    std::string body;
    /// Empty for a whole answer with a status of 2xx. It never holds the address, which may be a secret.
    std::string error;
};

using HttpCompletion = std::function<void(const HttpResponse&)>;

/// Speaks only http and https, checks certificates, follows no redirect and refuses an answer of over 4 MiB.
void SendHttp(HttpRequest request, HttpCompletion completion);

bool IsWebAddress(std::string_view url);
/// `server` with or without a closing slash, followed by `path`, which begins with one.
std::string JoinUrl(std::string_view server, std::string_view path);

// For Completions.h.
void PollHttp();
bool AwaitHttp(std::chrono::milliseconds limit);

}  // namespace platform
