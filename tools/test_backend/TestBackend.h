#pragma once
// A local stand-in for the game's backend, for tests: an HTTP server on a free loopback port,
// on its own thread, that speaks every endpoint the services use, records every request in
// order and fails on command (down, slow, an error status, a garbage or truncated body).
//
// Paths (the API base is Base() + "api/"): player/auth, tracking/connect, tracking/event,
// game/config (answers {"message": ConfigMessage}), player/data/fetch and player/data/save,
// player/promo/fetch, player/messages, player/messages/send and player/messages/mark;
// documents under /docs/NAME; the proxy /game/proxy?link=ADDRESS serves the document the
// address names on this server; /moved/CODE?to=ADDRESS answers that redirect (301, 302, 307
// or 308) to the address.
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace testbackend {

struct Received {
    std::string method;
    std::string path;   // without the query
    std::string query;  // the proxy's link, else empty
    std::string body;
    std::map<std::string, std::string> headers;  // names in lower case
};

enum class Fault {
    None,
    Slow,       // answers after `slowSeconds`
    Status,     // answers `status` with a short text
    Garbage,    // 200 with bytes that are no JSON
    Truncated,  // 200 with the right answer cut in half
};

class TestBackend {
public:
    TestBackend();  // listening when constructed
    ~TestBackend();
    TestBackend(const TestBackend&) = delete;
    TestBackend& operator=(const TestBackend&) = delete;

    int Port() const { return port_; }
    std::string Base() const;  // "http://127.0.0.1:PORT/"
    std::string ApiBase() const { return Base() + "api/"; }
    std::string DocUrl(const std::string& name) const { return Base() + "docs/" + name; }
    // An address on this server that redirects with `code` to `target`.
    std::string MovedUrl(int code, const std::string& target) const;

    // Faults apply to every path that starts with `pathPrefix` ("" for all); the last set wins.
    void SetFault(Fault fault, const std::string& pathPrefix = "", int status = 500, double slowSeconds = 10);
    // Down stops listening (connections are refused); Up listens again on the same port.
    void GoDown();
    void ComeUp();

    // What the endpoints answer.
    void SetPlayerAuthBody(const std::string& body);
    void SetConfigMessage(const std::string& message);
    void SetDocument(const std::string& name, const std::string& body, const std::string& type = "application/json");
    void SetPromo(const std::string& body);
    void SetMessages(const std::string& body);
    void SetSavedData(const std::string& data);

    std::vector<Received> Requests() const;
    std::vector<Received> RequestsTo(const std::string& path) const;
    void ClearRequests();

private:
    struct Rule {
        Fault fault = Fault::None;
        std::string prefix;
        int status = 500;
        double slowSeconds = 10;
    };
    void Listen();
    void Route();
    // Answers `body` unless a fault rule says otherwise.
    void Answer(const httplib::Request& request, httplib::Response& response, std::string body,
                const std::string& type = "application/json");
    void Record(const httplib::Request& request);

    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    Rule rule_;
    std::vector<Received> requests_;
    std::string authBody_ = R"({"zkUid":"player-1"})";
    std::string configMessage_;
    std::map<std::string, std::pair<std::string, std::string>> documents_;
    std::string promo_ = "{}";
    std::string messages_ = "[]";
    std::string savedData_;
};

}  // namespace testbackend
