// The desktop's web requests, on libcurl (opened on first use: CurlLibrary). The browser build
// has none (OfflineHttpClient.cpp).
#ifndef __EMSCRIPTEN__
#include "engine/net/HttpClient.h"

#include "engine/net/CurlLibrary.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <system_error>

namespace engine::net {
namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

struct UrlParts {
    std::string scheme, host;
};

// Splits the address with libcurl's own parser. With flags 0 an address without a scheme is an
// error, not a guess. The result is empty for a bad address and also when libcurl could not be
// opened.
std::optional<UrlParts> ParseUrl(const std::string& url) {
    const CurlLibrary* curl = CurlLibrary::Get();
    if (!curl) return std::nullopt;
    CURLU* handle = curl->url();
    if (!handle) return std::nullopt;
    std::optional<UrlParts> parts;
    if (curl->url_set(handle, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
        char *scheme = nullptr, *host = nullptr;
        if (curl->url_get(handle, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
            curl->url_get(handle, CURLUPART_HOST, &host, 0) == CURLUE_OK)
            parts = UrlParts{Lower(scheme), Lower(host)};
        // Both strings were allocated by curl and must go back through its own free; one that was
        // not fetched is still null, which it accepts.
        curl->free(scheme);
        curl->free(host);
    }
    curl->url_cleanup(handle);
    return parts;
}

bool IsLoopbackHost(const std::string& host) {
    return host == "localhost" || host == "[::1]" || host == "::1" || host.rfind("127.", 0) == 0;
}

// Why the safe forms refuse the address; empty when it may be fetched.
std::string Refusal(const std::string& url) {
    auto parts = ParseUrl(url);
    if (!parts) return "not a valid address";
    if (parts->scheme == "https") return {};
    if (parts->scheme == "http") return IsLoopbackHost(parts->host) ? "" : "plain http is only for loopback hosts";
    return "only http and https are fetched";
}

}  // namespace

// One request on its way. Curl keeps raw pointers to this object, its body and its errorText, so
// it must stay at one address until its easy handle is gone; transfers_ therefore holds it by
// unique_ptr. The raw handles have no destructor: Finish, or an early return in Send, has to
// release them.
struct HttpClient::Transfer {
    std::shared_ptr<WebRequest> request;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;       // the request body; curl reads it in place
    std::string received;
    size_t maxBytes = 0;
    bool tooLarge = false;
    std::filesystem::path file;
    std::FILE* out = nullptr;
    bool writeFailed = false;
    char errorText[CURL_ERROR_SIZE] = {};

    // Curl calls this with each piece of the answer; returning less than n makes it fail the
    // transfer with a write error, and the two flags let Poll tell why. The limit is checked
    // before storing: with maxBytes 1000 and 900 bytes held, 100 more are kept but 101 are
    // refused.
    static size_t Write(char* data, size_t size, size_t count, void* self) {
        auto& t = *static_cast<Transfer*>(self);
        const size_t n = size * count;
        const size_t sofar = t.out ? size_t(std::ftell(t.out)) : t.received.size();
        if (sofar + n > t.maxBytes) {
            t.tooLarge = true;
            return 0;  // aborts the transfer
        }
        if (t.out) {
            if (std::fwrite(data, 1, n, t.out) != n) {
                t.writeFailed = true;
                return 0;
            }
        } else {
            t.received.append(data, n);
        }
        return n;
    }
};

HttpClient::HttpClient() = default;

// Finish removes the transfer it is given, so the loop ends, and each waiting caller sees a
// finished request. The easy handles have to leave the multi handle before that is cleaned up.
HttpClient::~HttpClient() {
    while (!transfers_.empty()) Finish(*transfers_.back(), {Outcome::NetworkError, 0, {}, "the client closed"});
    if (multi_) CurlLibrary::Get()->multi_cleanup(static_cast<CURLM*>(multi_));
}

HttpClient& HttpClient::Main() {
    static HttpClient client;
    return client;
}

bool HttpClient::IsLoopback(const std::string& url) {
    auto parts = ParseUrl(url);
    return parts && IsLoopbackHost(parts->host);
}

std::shared_ptr<WebRequest> HttpClient::Send(Request request) {
    auto result = std::make_shared<WebRequest>();
    if (std::string why = Refusal(request.url); !why.empty()) {
        result->response_ = {Outcome::NetworkError, 0, {}, "refused: " + why};
        return result;
    }
    // A client that never sends opens no library.
    const CurlLibrary* curl = CurlLibrary::Get();
    if (curl && !multi_) multi_ = curl->multi_init();
    auto t = std::make_unique<Transfer>();
    t->request = result;
    t->easy = curl ? curl->easy_init() : nullptr;
    t->maxBytes = request.maxBodyBytes;
    t->body = std::move(request.body);
    if (!t->easy || !multi_) {
        result->response_ = {Outcome::NetworkError, 0, {}, "no transfer could be made"};
        if (t->easy) curl->easy_cleanup(t->easy);
        return result;
    }
    if (!request.saveTo.empty()) {
        t->file = request.saveTo;
        t->out = std::fopen(request.saveTo.c_str(), "wb");
        if (!t->out) {
            result->response_ = {Outcome::NetworkError, 0, {}, "cannot write " + request.saveTo.string()};
            curl->easy_cleanup(t->easy);
            return result;
        }
    }
    CURL* e = t->easy;
    curl->easy_setopt(e, CURLOPT_URL, request.url.c_str());
    curl->easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect may lead only to https, so even a plain http loopback request cannot be sent on
    // to another http address.
    curl->easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl->easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl->easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    curl->easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl->easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl->easy_setopt(e, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl->easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl->easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorText);
    curl->easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::Write);
    curl->easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl->easy_setopt(e, CURLOPT_PRIVATE, t.get());
    if (request.timeoutSeconds > 0) curl->easy_setopt(e, CURLOPT_TIMEOUT, long(request.timeoutSeconds));
    if (request.method == "POST") {
        curl->easy_setopt(e, CURLOPT_POST, 1L);
        // Curl does not copy the body, so t->body must stay untouched until the handle is cleaned
        // up. The explicit size lets it contain zero bytes.
        curl->easy_setopt(e, CURLOPT_POSTFIELDS, t->body.c_str());
        curl->easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(t->body.size()));
    } else if (!t->body.empty()) {
        // POSTFIELDS alone would turn the request into a POST; this keeps the caller's method.
        curl->easy_setopt(e, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        curl->easy_setopt(e, CURLOPT_POSTFIELDS, t->body.c_str());
        curl->easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(t->body.size()));
    }
    // A POST without a body must not announce a form type; curl adds one unless told not to.
    if (t->body.empty()) t->headers = curl->slist_append(t->headers, "Content-Type:");
    // An empty value removes the header. Curl would otherwise announce larger bodies with Expect:
    // 100-continue and wait for the server before sending them.
    t->headers = curl->slist_append(t->headers, "Expect:");
    for (const auto& [name, value] : request.headers)
        t->headers = curl->slist_append(t->headers, (name + ": " + value).c_str());
    curl->easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);

    if (curl->multi_add_handle(static_cast<CURLM*>(multi_), e) != CURLM_OK) {
        // t is not in transfers_ yet: Finish releases the handles, finds nothing to erase, and t
        // dies on return.
        Finish(*t, {Outcome::NetworkError, 0, {}, "the transfer could not start"});
        return result;
    }
    transfers_.push_back(std::move(t));
    return result;
}

// The common end of every transfer that was handed to the multi handle: it releases what the
// transfer holds, then publishes the response, which makes IsDone true. If t is in transfers_ it
// is destroyed here, so callers must not touch it afterwards.
void HttpClient::Finish(Transfer& t, Response response) {
    const CurlLibrary* curl = CurlLibrary::Get();  // open: a transfer was made with it
    if (t.out) {
        std::fclose(t.out);
        t.out = nullptr;
        // HTTP errors count here too, so an error page is not left behind as the file.
        if (response.outcome != Outcome::Success) {
            std::error_code ec;
            std::filesystem::remove(t.file, ec);
        }
    }
    if (t.easy) {
        curl->multi_remove_handle(static_cast<CURLM*>(multi_), t.easy);
        curl->easy_cleanup(t.easy);
    }
    // The list is freed only after the handle that refers to it.
    curl->slist_free_all(t.headers);
    t.request->response_ = std::move(response);
    auto it = std::find_if(transfers_.begin(), transfers_.end(), [&](auto& p) { return p.get() == &t; });
    if (it != transfers_.end()) transfers_.erase(it);
}

void HttpClient::Poll() {
    if (transfers_.empty()) return;
    const CurlLibrary* curl = CurlLibrary::Get();
    auto* multi = static_cast<CURLM*>(multi_);
    int running = 0;
    curl->multi_perform(multi, &running);
    int left = 0;
    while (CURLMsg* msg = curl->multi_info_read(multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        Transfer* t = nullptr;
        curl->easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
        if (!t) continue;
        Response r;
        curl->easy_getinfo(msg->easy_handle, CURLINFO_RESPONSE_CODE, &r.status);
        // Copied now because Finish cleans up the easy handle, after which msg is no longer valid.
        const CURLcode code = msg->data.result;
        if (code != CURLE_OK) {
            r.outcome = Outcome::NetworkError;
            // The flags come first because curl reports both cases as the same write error.
            // errorText, when curl filled it, says more than the general text for the code.
            r.error = t->tooLarge    ? "the answer is larger than " + std::to_string(t->maxBytes) + " bytes"
                      : t->writeFailed ? "the answer could not be written to its file"
                      : t->errorText[0] ? std::string(t->errorText)
                                        : std::string(curl->easy_strerror(code));
            // A status may have arrived before the failure, such as 200 ahead of an oversized
            // body; it is dropped.
            r.status = 0;
        } else if (r.status >= 400) {
            // Curl reports an answered request as CURLE_OK whatever its status, so 404 or 500
            // lands here, with its body kept unless that went to a file.
            r.outcome = Outcome::HttpError;
            r.error = "HTTP/1.1 " + std::to_string(r.status);
            r.body = std::move(t->received);
        } else {
            r.outcome = Outcome::Success;
            r.body = std::move(t->received);
        }
        Finish(*t, std::move(r));
    }
}

void HttpClient::Cancel(const std::shared_ptr<WebRequest>& request) {
    for (auto& t : transfers_)
        if (t->request == request) {
            // Finish erases from transfers_, which invalidates this loop, so it must return at
            // once. A request already finished or refused is not found and stays as it is.
            Finish(*t, {Outcome::NetworkError, 0, {}, "cancelled"});
            return;
        }
}

size_t HttpClient::InFlight() const { return transfers_.size(); }

}  // namespace engine::net

#endif  // __EMSCRIPTEN__
