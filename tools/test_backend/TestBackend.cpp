/*
 * Each request runs through a handler set up in Route, which records it, copies the answer's state
 * out under mutex_ and, for all but redirects and unknown documents, passes the body to Answer,
 * where the fault rule may change it. Handlers run on the server's threads while a test calls the
 * setters and readers, so mutex_ guards all the state they share. It is not recursive, so no
 * handler may hold it when calling Record or Answer. Routes belong to one server object and must
 * be set before Listen starts its thread.
 */
#include "TestBackend.h"

#include <httplib.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>

namespace testbackend {

TestBackend::TestBackend() : server_(std::make_unique<httplib::Server>()) {
    Route();
    // The port must be known before DocUrl builds the default config message, because Base reads
    // port_.
    port_ = server_->bind_to_any_port("127.0.0.1");
    configMessage_ = DocUrl("config.json");
    Listen();
}

TestBackend::~TestBackend() {
    {
        // Setting the flag under the mutex keeps a Slow answer from missing the wake-up between
        // its check and its wait.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    server_->stop();
    if (thread_.joinable()) thread_.join();
}

std::string TestBackend::Base() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

std::string TestBackend::MovedUrl(int code, const std::string& target) const {
    std::string escaped;
    // The target's own "?" and "&" must not split the outer query, so all but unreserved
    // characters are escaped: "/" (0x2F) becomes "%2F". The unsigned type keeps c >> 4 within 0 to
    // 15 for bytes above 127.
    for (unsigned char c : target) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            escaped += char(c);
        } else {
            static const char* hex = "0123456789ABCDEF";
            escaped += {'%', hex[c >> 4], hex[c & 15]};
        }
    }
    return Base() + "moved/" + std::to_string(code) + "?to=" + escaped;
}

void TestBackend::Listen() {
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // A stop before the loop runs would be missed and the loop would never end.
    while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// Recorded requests, documents and the fault rule survive. stopping_ stays false, so a Slow answer
// under way runs its full time before the join returns.
void TestBackend::GoDown() {
    server_->stop();
    if (thread_.joinable()) thread_.join();
}

void TestBackend::ComeUp() {
    // A joinable thread means the server is still up, so a second call does nothing.
    if (thread_.joinable()) return;
    // The new server has no routes, hence the call to Route. port_ is kept, so addresses handed
    // out earlier work again.
    server_ = std::make_unique<httplib::Server>();
    Route();
    server_->bind_to_port("127.0.0.1", port_);
    Listen();
}

void TestBackend::SetFault(Fault fault, const std::string& pathPrefix, int status, double slowSeconds) {
    std::lock_guard lock(mutex_);
    rule_ = {fault, pathPrefix, status, slowSeconds};
}

void TestBackend::SetPlayerAuthBody(const std::string& body) {
    std::lock_guard lock(mutex_);
    authBody_ = body;
}
void TestBackend::SetConfigMessage(const std::string& message) {
    std::lock_guard lock(mutex_);
    configMessage_ = message;
}
void TestBackend::SetDocument(const std::string& name, const std::string& body, const std::string& type) {
    std::lock_guard lock(mutex_);
    documents_[name] = {body, type};
}
void TestBackend::SetPromo(const std::string& body) {
    std::lock_guard lock(mutex_);
    promo_ = body;
}
void TestBackend::SetMessages(const std::string& body) {
    std::lock_guard lock(mutex_);
    messages_ = body;
}
void TestBackend::SetSavedData(const std::string& data) {
    std::lock_guard lock(mutex_);
    savedData_ = data;
}

std::vector<Received> TestBackend::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::vector<Received> TestBackend::RequestsTo(const std::string& path) const {
    std::vector<Received> found;
    // Requests returns a copy, so its entries can be moved from without touching the stored list.
    for (Received& r : Requests())
        if (r.path == path) found.push_back(std::move(r));
    return found;
}

void TestBackend::ClearRequests() {
    std::lock_guard lock(mutex_);
    requests_.clear();
}

void TestBackend::Record(const httplib::Request& req) {
    Received r{req.method, req.path, req.has_param("link") ? req.get_param_value("link") : "", req.body, {}};
    for (const auto& [name, value] : req.headers) {
        std::string lower = name;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return char(std::tolower(c)); });
        // Of headers that repeat a name, the last one read stays.
        r.headers[lower] = value;
    }
    std::lock_guard lock(mutex_);
    requests_.push_back(std::move(r));
}

void TestBackend::Answer(const httplib::Request& req, httplib::Response& res, std::string body,
                         const std::string& type) {
    Rule rule;
    {
        std::lock_guard lock(mutex_);
        // This tests for a prefix: "/api/player" matches "/api/player/auth", and an empty prefix
        // matches every path. The rule is copied so that the lock is free again before the Slow
        // case takes it.
        if (req.path.rfind(rule_.prefix, 0) == 0) rule = rule_;
    }
    switch (rule.fault) {
        case Fault::None:
            break;
        case Fault::Slow: {
            std::unique_lock lock(mutex_);
            // The wait releases the mutex, so other requests are still served. It ends early only
            // when the destructor sets stopping_.
            wake_.wait_for(lock, std::chrono::duration<double>(rule.slowSeconds), [this] { return stopping_; });
            break;
        }
        case Fault::Status:
            res.status = rule.status;
            body = "backend failure";
            break;
        case Fault::Garbage:
            body = "\x01\xff<html>not json";
            break;
        case Fault::Truncated:
            // Half is rounded down: "{}" becomes "{", and a body of one byte or none becomes
            // empty.
            body.resize(body.size() / 2);
            break;
    }
    res.set_content(body, type);
}

void TestBackend::Route() {
    auto& s = *server_;
    // One request a connection: a kept-alive connection would hold a stop back for seconds.
    s.set_keep_alive_max_count(1);
    // The handler keeps a pointer to the member, not its text, so a later setter call changes the
    // next answer without new routes.
    auto fixed = [this](std::string TestBackend::*field) {
        return [this, field](const httplib::Request& req, httplib::Response& res) {
            Record(req);
            std::string body;
            {
                std::lock_guard lock(mutex_);
                body = this->*field;
            }
            Answer(req, res, body);
        };
    };
    s.Post("/api/player/auth", fixed(&TestBackend::authBody_));
    s.Post("/api/player/promo/fetch", fixed(&TestBackend::promo_));
    s.Post("/api/player/messages", fixed(&TestBackend::messages_));
    auto ok = [this](const httplib::Request& req, httplib::Response& res) {
        Record(req);
        Answer(req, res, "{}");
    };
    s.Get("/api/tracking/connect", ok);
    s.Post("/api/tracking/event", ok);
    s.Post("/api/player/messages/send", ok);
    s.Post("/api/player/messages/mark", ok);
    s.Post("/api/game/config", [this](const httplib::Request& req, httplib::Response& res) {
        Record(req);
        std::string message;
        {
            std::lock_guard lock(mutex_);
            message = configMessage_;
        }
        // Going through the JSON library escapes quotes and backslashes in the message.
        Answer(req, res, nlohmann::json{{"message", message}}.dump());
    });
    s.Post("/api/player/data/save", [this](const httplib::Request& req, httplib::Response& res) {
        Record(req);
        {
            std::lock_guard lock(mutex_);
            // The data is stored before Answer applies a fault, so a save that reports an error
            // has still changed what the next fetch returns.
            savedData_ = req.body;
        }
        Answer(req, res, "{}");
    });
    s.Post("/api/player/data/fetch", [this](const httplib::Request& req, httplib::Response& res) {
        Record(req);
        std::string data;
        {
            std::lock_guard lock(mutex_);
            data = savedData_;
        }
        Answer(req, res, data);
    });
    // Callers record the request themselves. An unknown name gets its 404 without passing through
    // Answer, so fault rules don't affect it.
    auto document = [this](const std::string& name, const httplib::Request& req, httplib::Response& res) {
        std::pair<std::string, std::string> doc;
        bool found = false;
        {
            std::lock_guard lock(mutex_);
            if (auto it = documents_.find(name); it != documents_.end()) doc = it->second, found = true;
        }
        if (!found) {
            res.status = 404;
            return;
        }
        Answer(req, res, doc.first, doc.second);
    };
    s.Get(R"(/docs/(.+))", [this, document](const httplib::Request& req, httplib::Response& res) {
        Record(req);
        document(req.matches[1], req, res);
    });
    s.Get("/game/proxy", [this, document](const httplib::Request& req, httplib::Response& res) {
        Record(req);
        const std::string link = req.has_param("link") ? req.get_param_value("link") : "";
        const std::string prefix = Base() + "docs/";
        // Only this server's own document addresses are served: Base() + "docs/a.json" yields the
        // name "a.json". Fault rules see the path "/game/proxy" here, not "/docs/a.json".
        if (link.rfind(prefix, 0) != 0) {
            res.status = 404;
            return;
        }
        document(link.substr(prefix.size()), req, res);
    });
    auto moved = [this](const httplib::Request& req, httplib::Response& res) {
        Record(req);
        // The route's pattern lets through only 301, 302, 307 and 308, so the conversion can't
        // fail. Fault rules don't apply to redirects, since Answer is not called.
        res.status = std::stoi(req.matches[1]);
        res.set_header("Location", req.has_param("to") ? req.get_param_value("to") : "");
    };
    s.Get(R"(/moved/(30[1278]))", moved);
    s.Post(R"(/moved/(30[1278]))", moved);
}

}  // namespace testbackend
