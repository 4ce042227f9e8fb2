// The browser build's web requests: there is no libcurl in the browser, and the game plays
// offline there, so every request ends as a network error on the next poll, as an unreachable
// backend does on the desktop.
#ifdef __EMSCRIPTEN__
#include <algorithm>
#include <cctype>

#include "engine/net/HttpClient.h"
#include "engine/net/Loopback.h"

namespace engine::net {

struct HttpClient::Transfer {
    std::shared_ptr<WebRequest> request;
};

HttpClient::HttpClient() = default;

HttpClient::~HttpClient() {
    while (!transfers_.empty()) Finish(*transfers_.back(), {Outcome::NetworkError, 0, {}, "the client closed"});
}

HttpClient& HttpClient::Main() {
    static HttpClient client;
    return client;
}

bool HttpClient::IsLoopback(const std::string& url) {
    const size_t start = url.find("://");
    if (start == std::string::npos) return false;
    std::string host = url.substr(start + 3, url.find_first_of("/?#", start + 3) - (start + 3));
    if (const size_t at = host.rfind('@'); at != std::string::npos) host.erase(0, at + 1);
    if (host.rfind('[', 0) != 0) host = host.substr(0, host.find(':'));
    std::transform(host.begin(), host.end(), host.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return IsLoopbackHost(host);
}

std::shared_ptr<WebRequest> HttpClient::Send(Request) {
    auto result = std::make_shared<WebRequest>();
    transfers_.push_back(std::make_unique<Transfer>(Transfer{result}));
    return result;
}

void HttpClient::Poll() {
    while (!transfers_.empty())
        Finish(*transfers_.back(), {Outcome::NetworkError, 0, {}, "offline: the browser build makes no web requests"});
}

void HttpClient::Cancel(const std::shared_ptr<WebRequest>& request) {
    for (auto& t : transfers_)
        if (t->request == request) return Finish(*t, {Outcome::NetworkError, 0, {}, "cancelled"});
}

size_t HttpClient::InFlight() const { return transfers_.size(); }

void HttpClient::Finish(Transfer& transfer, Response response) {
    transfer.request->response_ = std::move(response);
    std::erase_if(transfers_, [&](const auto& t) { return t.get() == &transfer; });
}

}  // namespace engine::net

#endif  // __EMSCRIPTEN__
