// The desktop's web requests, on libcurl (opened on first use: CurlLibrary). The browser build
// has none (OfflineHttpClient.cpp).
#ifndef __EMSCRIPTEN__
#include "engine/net/HttpClient.h"

#include "engine/net/CurlLibrary.h"
#include "engine/net/Loopback.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <system_error>

#include <sys/socket.h>

namespace engine::net {
namespace {

std::string Lower(std::string text) {
    // The unsigned char parameter matters: std::tolower is undefined for the negative values a
    // plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

struct UrlParts {
    std::string scheme, host, port;
    // Scheme, host and port: where a request's own headers may go.
    std::string Origin() const { return scheme + "://" + host + ":" + port; }
};

// Splits an absolute address with curl's own parser, so the checks see the same host that curl
// will connect to. The result is empty for an address that does not parse and also when libcurl
// could not be opened; Refusal turns both away.
std::optional<UrlParts> ParseUrl(const std::string& url) {
    const CurlLibrary* curl = CurlLibrary::Get();
    if (!curl) return std::nullopt;
    CURLU* handle = curl->url();
    if (!handle) return std::nullopt;
    std::optional<UrlParts> parts;
    if (curl->url_set(handle, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
        char *scheme = nullptr, *host = nullptr, *port = nullptr;
        // CURLU_DEFAULT_PORT fills in the scheme's port when the address has none, so an https
        // address with no port and one with :443 have the same Origin.
        if (curl->url_get(handle, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
            curl->url_get(handle, CURLUPART_HOST, &host, 0) == CURLUE_OK &&
            curl->url_get(handle, CURLUPART_PORT, &port, CURLU_DEFAULT_PORT) == CURLUE_OK)
            parts = UrlParts{Lower(scheme), Lower(host), port};
        // These strings belong to curl's allocator and are copied into parts first. Those never
        // filled in are still null, which curl_free accepts.
        curl->free(scheme);
        curl->free(host);
        curl->free(port);
    }
    curl->url_cleanup(handle);
    return parts;
}

// Why the safe forms refuse the address; empty when it may be fetched.
std::string Refusal(const std::optional<UrlParts>& parts) {
    if (!parts) return "not a valid address";
    if (parts->scheme == "https") return {};
    if (parts->scheme == "http") return IsLoopbackHost(parts->host) ? "" : "plain http is only for loopback addresses";
    return "only http and https are fetched";
}

// Plain http is checked again on the address actually connected to, whatever the name said.
curl_socket_t OpenLoopbackSocket(void* refused, curlsocktype, curl_sockaddr* address) {
    // Returning CURL_SOCKET_BAD makes curl give up on this address before any byte is sent. The
    // flag lets Poll report the reason in place of curl's general connection error.
    if (!IsLoopbackAddress(&address->addr)) {
        *static_cast<bool*>(refused) = true;
        return CURL_SOCKET_BAD;
    }
    return socket(address->family, address->socktype, address->protocol);
}

// Other 3xx answers, such as 304, are not followed; Poll completes them as Success with their
// status.
bool IsRedirect(long status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

constexpr int kMostRedirects = 5;

}  // namespace

// State of one request across all its redirect hops. curl keeps raw pointers to this object and
// its fields, so it must stay at one address while a handle exists; transfers_ holds it by
// unique_ptr, and growing the vector moves just the pointers.
struct HttpClient::Transfer {
    std::shared_ptr<WebRequest> request;
    Request asked;       // this hop's request; curl reads its url and body in place
    std::string origin;  // of the first address: the only one the caller's headers go to
    int redirects = 0;
    bool refusedAddress = false;  // plain http met an address that is not loopback
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string received;
    size_t maxBytes = 0;
    bool tooLarge = false;
    std::filesystem::path file;
    std::FILE* out = nullptr;
    bool writeFailed = false;
    char errorText[CURL_ERROR_SIZE] = {};

    // curl's callback for each piece of an answer body. Returning fewer bytes than were offered
    // makes curl abort with a write error, and the flag set beforehand tells Poll which cause to
    // report.
    static size_t Write(char* data, size_t size, size_t count, void* self) {
        auto& t = *static_cast<Transfer*>(self);
        const size_t n = size * count;
        const size_t sofar = t.out ? size_t(std::ftell(t.out)) : t.received.size();
        // The piece that would cross the limit is dropped whole. With a limit of 1048576 and
        // 1048000 bytes held, a piece of 1000 fails, while one of 576 still fits.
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

// Finish erases each transfer from transfers_, which ends the loop. The easy handles have to leave
// the multi handle before it is cleaned up.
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

// Refuses, or sets up and starts, one transfer. Every failure on the way returns a result that is
// already done, so callers handle errors in one place and need no null check.
std::shared_ptr<WebRequest> HttpClient::Send(Request request) {
    auto result = std::make_shared<WebRequest>();
    const auto parts = ParseUrl(request.url);
    if (std::string why = Refusal(parts); !why.empty()) {
        result->response_ = {Outcome::NetworkError, 0, {}, "refused: " + why};
        return result;
    }
    // A client that never sends opens no library.
    const CurlLibrary* curl = CurlLibrary::Get();
    // One multi handle is made on the first accepted request and shared by all later ones.
    if (curl && !multi_) multi_ = curl->multi_init();
    auto t = std::make_unique<Transfer>();
    t->request = result;
    // parts has a value here, because Refusal returns a reason for an empty one.
    t->origin = parts->Origin();
    if (!multi_) {
        result->response_ = {Outcome::NetworkError, 0, {}, "no transfer could be made"};
        return result;
    }
    if (!request.saveTo.empty()) {
        t->file = request.saveTo;
        // Opening with "wb" empties an existing file at once, before any answer has arrived.
        t->out = std::fopen(request.saveTo.c_str(), "wb");
        if (!t->out) {
            result->response_ = {Outcome::NetworkError, 0, {}, "cannot write " + request.saveTo.string()};
            return result;
        }
    }
    // The request must be in its final place before Start, which gives curl a pointer to the body.
    t->asked = std::move(request);
    if (std::string why = Start(*t); !why.empty()) {
        // t is not in transfers_ yet, so Finish finds nothing to erase; it closes and removes the
        // file, frees the handle and stores the error.
        Finish(*t, {Outcome::NetworkError, 0, {}, why});
        return result;
    }
    transfers_.push_back(std::move(t));
    return result;
}

// Builds a fresh easy handle from t.asked, for the first request and again for each redirect hop.
// Needs multi_ to exist and t to hold no handle. On failure the handle and header list stay on t
// for the caller to free through Finish.
std::string HttpClient::Start(Transfer& t) {
    const CurlLibrary* curl = CurlLibrary::Get();
    t.easy = curl->easy_init();
    if (!t.easy) return "no transfer could be made";
    const Request& request = t.asked;
    const auto parts = ParseUrl(request.url);
    const bool plain = parts && parts->scheme == "http";
    CURL* e = t.easy;
    curl->easy_setopt(e, CURLOPT_URL, request.url.c_str());
    curl->easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are followed here, one hop at a time, so each is checked as a fresh request.
    curl->easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    curl->easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl->easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    if (plain) {
        // Straight to the address, never through a proxy, and only if it is this machine.
        curl->easy_setopt(e, CURLOPT_PROXY, "");
        curl->easy_setopt(e, CURLOPT_OPENSOCKETFUNCTION, &OpenLoopbackSocket);
        curl->easy_setopt(e, CURLOPT_OPENSOCKETDATA, &t.refusedAddress);
    } else {
        // Keeps https requests to this machine away from a proxy that the environment may name.
        curl->easy_setopt(e, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    }
    // Stops curl from using signals for timeouts, which would affect the whole process.
    curl->easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl->easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorText);
    curl->easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::Write);
    curl->easy_setopt(e, CURLOPT_WRITEDATA, &t);
    // Poll gets back from a finished handle to its Transfer through this pointer.
    curl->easy_setopt(e, CURLOPT_PRIVATE, &t);
    t.maxBytes = request.maxBodyBytes;
    // The limit applies to each hop, since every hop has a new handle: 10 seconds with five
    // redirects can take up to 60 in all.
    if (request.timeoutSeconds > 0) curl->easy_setopt(e, CURLOPT_TIMEOUT, long(request.timeoutSeconds));
    if (request.method == "POST") {
        curl->easy_setopt(e, CURLOPT_POST, 1L);
        // curl does not copy the body, so t.asked.body must stay unchanged until Release. The
        // explicit size below lets it contain zero bytes.
        curl->easy_setopt(e, CURLOPT_POSTFIELDS, request.body.c_str());
        curl->easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body.size()));
    } else if (!request.body.empty()) {
        // Setting POSTFIELDS alone would turn the request into a POST; this keeps the caller's
        // method word.
        curl->easy_setopt(e, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        curl->easy_setopt(e, CURLOPT_POSTFIELDS, request.body.c_str());
        curl->easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body.size()));
    }
    // A POST without a body must not announce a form type; curl adds one unless told not to.
    if (request.body.empty()) t.headers = curl->slist_append(t.headers, "Content-Type:");
    // A name with no value removes curl's own header. Without this, curl may send "Expect:
    // 100-continue" with a larger body and wait for the server's go-ahead.
    t.headers = curl->slist_append(t.headers, "Expect:");
    for (const auto& [name, value] : request.headers)
        t.headers = curl->slist_append(t.headers, (name + ": " + value).c_str());
    curl->easy_setopt(e, CURLOPT_HTTPHEADER, t.headers);
    if (curl->multi_add_handle(static_cast<CURLM*>(multi_), e) != CURLM_OK) return "the transfer could not start";
    return {};
}

// The handle goes before the header list because it still points to the list. Both pointers are
// nulled, so a Release from Redirect followed by one from Finish frees nothing twice.
void HttpClient::Release(Transfer& t) {
    const CurlLibrary* curl = CurlLibrary::Get();  // open: a transfer was made with it
    if (t.easy) {
        curl->multi_remove_handle(static_cast<CURLM*>(multi_), t.easy);
        curl->easy_cleanup(t.easy);
        t.easy = nullptr;
    }
    if (t.headers) curl->slist_free_all(t.headers);
    t.headers = nullptr;
}

std::string HttpClient::Redirect(Transfer& t, long status, const std::string& target) {
    // Counted before the test, so the fifth redirect is followed and the sixth is refused.
    if (++t.redirects > kMostRedirects) return "more than " + std::to_string(kMostRedirects) + " redirects";
    const auto from = ParseUrl(t.asked.url);
    const auto parts = ParseUrl(target);
    if (std::string why = Refusal(parts); !why.empty()) return "redirect refused: " + why;
    // Refusal accepts http to loopback, so a step down from https needs this test of its own.
    if (from && from->scheme == "https" && parts->scheme != "https")
        return "redirect refused: from https to plain http";
    // The checks above leave the old handle in place; from here on it is gone, along with any
    // string curl lent out from it.
    Release(t);
    t.asked.url = target;
    // As browsers do: 303, and 301 or 302 after a POST, ask again with a GET and no body.
    if (status == 303 || ((status == 301 || status == 302) && t.asked.method == "POST")) {
        // 307 and 308 keep the method and body, as do 301 and 302 for anything but a POST.
        t.asked.method = "GET";
        t.asked.body.clear();
    }
    // The caller's headers (the token among them) were meant for the first host only.
    if (parts->Origin() != t.origin) t.asked.headers.clear();
    // The redirect answer's own body is thrown away, so neither its bytes nor its error text carry
    // over and the size limit starts again for the next hop.
    t.received.clear();
    t.errorText[0] = 0;
    if (t.out && !(t.out = std::freopen(t.file.c_str(), "wb", t.out))) return "cannot write " + t.file.string();
    return Start(t);
}

// The single end of every transfer: closes the file, frees curl's objects, stores the response and
// drops the transfer. If t was in transfers_, it is destroyed by the erase, so callers must not
// touch it afterwards.
void HttpClient::Finish(Transfer& t, Response response) {
    if (t.out) {
        std::fclose(t.out);
        t.out = nullptr;
        // An HTTP error counts as failure too, so an error page is not left behind as the
        // requested file.
        if (response.outcome != Outcome::Success) {
            std::error_code ec;
            std::filesystem::remove(t.file, ec);
        }
    }
    Release(t);
    t.request->response_ = std::move(response);
    auto it = std::find_if(transfers_.begin(), transfers_.end(), [&](auto& p) { return p.get() == &t; });
    if (it != transfers_.end()) transfers_.erase(it);
}

void HttpClient::Poll() {
    // Past this line multi_ and the library are known to exist, since a transfer enters the list
    // only after Start has used both.
    if (transfers_.empty()) return;
    const CurlLibrary* curl = CurlLibrary::Get();
    auto* multi = static_cast<CURLM*>(multi_);
    int running = 0;
    curl->multi_perform(multi, &running);
    int left = 0;
    // One pass may complete several transfers. msg stops being valid once its handle is removed,
    // so everything needed is read from it before Redirect or Finish runs.
    while (CURLMsg* msg = curl->multi_info_read(multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        Transfer* t = nullptr;
        curl->easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
        if (!t) continue;
        Response r;
        curl->easy_getinfo(msg->easy_handle, CURLINFO_RESPONSE_CODE, &r.status);
        const CURLcode code = msg->data.result;
        char* location = nullptr;
        if (code == CURLE_OK && IsRedirect(r.status) &&
            curl->easy_getinfo(msg->easy_handle, CURLINFO_REDIRECT_URL, &location) == CURLE_OK && location) {
            // location belongs to the old handle; passing it makes a std::string copy that
            // outlives the Release inside Redirect. An empty result means the next hop has started
            // and later polls carry it on.
            if (std::string why = Redirect(*t, r.status, location); !why.empty())
                Finish(*t, {Outcome::NetworkError, 0, {}, why});
            continue;
        }
        if (code != CURLE_OK) {
            r.outcome = Outcome::NetworkError;
            // The transfer's own flags come first, because for those cases curl knows just that a
            // callback failed.
            r.error = t->tooLarge         ? "the answer is larger than " + std::to_string(t->maxBytes) + " bytes"
                      : t->writeFailed    ? "the answer could not be written to its file"
                      : t->refusedAddress ? "refused: plain http is only for loopback addresses"
                      : t->errorText[0]   ? std::string(t->errorText)
                                          : std::string(curl->easy_strerror(code));
            // An answer cut off midway may already have had a status such as 200; it is cleared so
            // a failed transfer does not look answered.
            r.status = 0;
        } else if (r.status >= 400) {
            r.outcome = Outcome::HttpError;
            r.error = "HTTP/1.1 " + std::to_string(r.status);
            // The server's error text stays available to the caller, unless it was streamed to a
            // file.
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
            // Finish erases from the vector being looped over, so the return must follow at once.
            // A request that is already done matches nothing and keeps its result.
            Finish(*t, {Outcome::NetworkError, 0, {}, "cancelled"});
            return;
        }
}

size_t HttpClient::InFlight() const { return transfers_.size(); }

}  // namespace engine::net

#endif  // __EMSCRIPTEN__
