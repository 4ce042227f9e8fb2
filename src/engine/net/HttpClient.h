#pragma once
// Web requests on libcurl's multi interface. Nothing blocks: Send queues a transfer and
// Poll, called once per frame by the frame loop, moves every transfer on and completes the
// finished ones. A request is a PendingOperation, so a sequence can await it.
//
// Safe forms, whatever the caller asks: only http and https; certificates are checked; plain
// http only to a loopback address (Loopback.h), checked again on the address connected to, and
// never through a proxy; every answer is cut off at a size limit (an answer over it is a network
// error, never a partial success). Redirects (at most five) are checked as fresh requests, never
// from https to http, and the request's own headers go only to the first address's host.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/sequence/Sequence.h"

namespace engine::net {

struct Request {
    std::string method = "GET";  // "GET" or "POST"
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;               // sent only when not empty
    int timeoutSeconds = 0;         // 0: none
    size_t maxBodyBytes = 1 << 20;  // answers above this fail
    // When set, the answer body is streamed into this file instead of memory; the file is
    // removed again when the transfer fails.
    std::filesystem::path saveTo;
};

// The outcome classes callers tell apart.
enum class Outcome { Pending, NetworkError, HttpError, Success };

struct Response {
    Outcome outcome = Outcome::Pending;
    long status = 0;    // HTTP status; 0 without an answer
    std::string body;   // empty when streamed to a file
    std::string error;  // why it failed; never holds header values
};

class WebRequest final : public PendingOperation {
public:
    bool IsDone() const override { return response_.outcome != Outcome::Pending; }
    const Response& Result() const { return response_; }
    bool Succeeded() const { return response_.outcome == Outcome::Success; }

private:
    friend class HttpClient;
    Response response_;
};

class HttpClient {
public:
    HttpClient();
    ~HttpClient();  // unfinished transfers end as network errors
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // The client the game's services use; the frame loop polls it.
    static HttpClient& Main();

    // Never null. A request refused by the safe forms is done at once, as a network error.
    std::shared_ptr<WebRequest> Send(Request request);
    // Moves every transfer on without waiting; completes the finished ones.
    void Poll();
    // Ends a transfer now as a network error "cancelled".
    void Cancel(const std::shared_ptr<WebRequest>& request);
    size_t InFlight() const;

    // Whether `url` names a loopback address (Loopback.h).
    static bool IsLoopback(const std::string& url);

private:
    struct Transfer;
    // Makes and adds the transfer's handle for its request; why not, when it cannot.
    std::string Start(Transfer& transfer);
    // Frees the transfer's handle and header list.
    void Release(Transfer& transfer);
    // Moves the transfer on to `target`; why not, when it may not go there.
    std::string Redirect(Transfer& transfer, long status, const std::string& target);
    void Finish(Transfer& transfer, Response response);

    void* multi_ = nullptr;
    std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace engine::net
