/*
 * Runs HttpClient against a test backend that serves documents, produces faults on demand and
 * records what it received. Send hands back a shared request, Poll moves it forward, and Result is
 * read once IsDone is true. A refused address is done as soon as Send returns. The tests check
 * both sides, the outcome the caller gets and the requests that arrived, because a leaked header
 * or a needless request shows only at the backend.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "TestBackend.h"
#include "engine/net/HttpClient.h"
#include "support/TempDir.h"

using engine::net::HttpClient;
using engine::net::Outcome;
using engine::net::Request;
using testbackend::Fault;

namespace {

// Polls as the frame loop does until the request is done or `seconds` of real time pass.
bool Await(HttpClient& client, const std::shared_ptr<engine::net::WebRequest>& request, double seconds = 5) {
    // Requests advance only while the client is polled, so just sleeping here would never finish
    // one. The steady clock keeps the limit right if the system time changes. A false return means
    // the result is not ready, which is why callers assert on it before reading Result.
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!request->IsDone() && std::chrono::steady_clock::now() < end) {
        client.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return request->IsDone();
}

Request Get(const std::string& url) {
    Request r;
    r.url = url;
    return r;
}

Request Post(const std::string& url, std::string body) {
    Request r;
    r.method = "POST";
    r.url = url;
    r.body = std::move(body);
    return r;
}

}  // namespace

TEST(HttpClient, TellsTheOutcomeClassesApart) {
    testbackend::TestBackend backend;
    HttpClient client;
    backend.SetDocument("ok.json", "{\"a\":1}");
    backend.SetDocument("empty", "", "text/plain");
    struct Case {
        const char* name;
        // Runs just before the case's request is sent, so each case can set up its own fault.
        std::function<void()> arrange;
        std::string url;
        int timeout;
        Outcome outcome;
        long status;
    };
    const std::string docs = backend.Base() + "docs/";
    // The "down" case has to stay last, since nothing in the loop brings the backend up again.
    // Status 0 means that no HTTP answer came: the slow case delays for 3 seconds against a
    // time-out of 1.
    const std::vector<Case> cases = {
        {"success", [] {}, docs + "ok.json", 5, Outcome::Success, 200},
        {"missing document", [] {}, docs + "none", 5, Outcome::HttpError, 404},
        {"error status", [&] { backend.SetFault(Fault::Status, "/docs/", 500); }, docs + "ok.json", 5,
         Outcome::HttpError, 500},
        {"slow past the time-out", [&] { backend.SetFault(Fault::Slow, "/docs/", 500, 3); }, docs + "ok.json", 1,
         Outcome::NetworkError, 0},
        {"down", [&] { backend.GoDown(); }, docs + "ok.json", 5, Outcome::NetworkError, 0},
    };
    for (const Case& c : cases) {
        c.arrange();
        Request r;
        r.url = c.url;
        r.timeoutSeconds = c.timeout;
        auto request = client.Send(r);
        ASSERT_TRUE(Await(client, request)) << c.name;
        EXPECT_EQ(request->Result().outcome, c.outcome) << c.name;
        EXPECT_EQ(request->Result().status, c.status) << c.name;
        // Error text is expected for an HTTP error status as well, not just for a broken
        // connection.
        if (c.outcome != Outcome::Success) {
            EXPECT_FALSE(request->Result().error.empty()) << c.name;
        }
        // Clears the fault so that it does not carry over into the next case.
        backend.SetFault(Fault::None);
    }
}

TEST(HttpClient, PollingNeverWaitsForASlowAnswer) {
    testbackend::TestBackend backend;
    backend.SetFault(Fault::Slow, "", 500, 10);
    HttpClient client;
    auto request = client.Send(Post(backend.ApiBase() + "tracking/event", "{}"));
    // Each poll returns with the answer still out; the request stays pending meanwhile.
    for (int frame = 0; frame < 30; ++frame) client.Poll();
    // Had any of the thirty polls waited for the answer, the request would be finished by now.
    EXPECT_FALSE(request->IsDone());
    EXPECT_EQ(client.InFlight(), 1u);
    // Cancelling finishes the request at once, without another Poll, and reports it as a network
    // error.
    client.Cancel(request);
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Result().outcome, Outcome::NetworkError);
}

TEST(HttpClient, SendsHeadersAndBodyOnlyWhenGiven) {
    testbackend::TestBackend backend;
    HttpClient client;
    Request withBody = Post(backend.ApiBase() + "tracking/event", "{\"x\":1}");
    withBody.headers = {{"Zentrik-Token", "t0k"}, {"Content-Type", "application/json"}};
    ASSERT_TRUE(Await(client, client.Send(withBody)));
    ASSERT_TRUE(Await(client, client.Send(Post(backend.ApiBase() + "tracking/event", ""))));
    // Each request was awaited before the next was sent, so the records are in sending order. The
    // header names are looked up in lower case, whatever case they were sent in.
    const auto got = backend.RequestsTo("/api/tracking/event");
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].headers.at("zentrik-token"), "t0k");
    EXPECT_EQ(got[0].headers.at("content-type"), "application/json");
    EXPECT_EQ(got[0].body, "{\"x\":1}");
    EXPECT_EQ(got[1].headers.count("zentrik-token"), 0u);
    // A POST without a given content type must not get a default one.
    EXPECT_EQ(got[1].headers.count("content-type"), 0u);
    EXPECT_EQ(got[1].body, "");
}

TEST(HttpClient, RefusesUnsafeAddressesAndOversizedAnswers) {
    testbackend::TestBackend backend;
    HttpClient client;
    // These are plain http to other hosts, host names that only begin like a loopback address,
    // other schemes, and text that is no address. Each must fail inside Send, before any Poll, and
    // the backend must see nothing.
    for (const char* url : {"http://example.com/a", "http://127.attacker.example/a", "http://127.0.0.1.example.com/a",
                            "file:///etc/passwd", "ftp://127.0.0.1/x", "not an address", ""}) {
        auto request = client.Send(Get(url));
        EXPECT_TRUE(request->IsDone()) << url;
        EXPECT_EQ(request->Result().outcome, Outcome::NetworkError) << url;
    }
    EXPECT_TRUE(backend.Requests().empty());

    backend.SetDocument("big", std::string(4096, 'x'), "text/plain");
    Request r = Get(backend.DocUrl("big"));
    // The document has 4096 bytes against a limit of 1000. Going over the limit fails the whole
    // request and leaves the body empty, not cut off at the limit.
    r.maxBodyBytes = 1000;
    auto request = client.Send(r);
    ASSERT_TRUE(Await(client, request));
    EXPECT_EQ(request->Result().outcome, Outcome::NetworkError);
    EXPECT_TRUE(request->Result().body.empty());
}

TEST(HttpClient, LoopbackIsAnAddressNotANamePrefix) {
    const std::vector<std::pair<const char*, bool>> cases = {
        {"http://127.0.0.1:8080/", true},
        {"http://127.9.8.7/", true},
        {"http://LOCALHOST/", true},
        {"http://[::1]:8080/", true},
        {"http://[::ffff:127.0.0.1]/", true},
        {"http://127.attacker.example/", false},
        {"http://127.0.0.1.example.com/", false},
        {"http://localhost.example/", false},
        {"http://128.0.0.1/", false},
        {"http://[::2]/", false},
        {"http://user@127.0.0.1/", true},
        {"http://127.0.0.1@attacker.example/", false},
    };
    for (const auto& [url, loopback] : cases) EXPECT_EQ(HttpClient::IsLoopback(url), loopback) << url;
}

TEST(HttpClient, RedirectsAreFollowedAndTheHeadersStayWithTheirHost) {
    testbackend::TestBackend first, other;
    HttpClient client;
    first.SetDocument("a.json", "{\"from\":\"first\"}");
    other.SetDocument("a.json", "{\"from\":\"other\"}");
    struct Case {
        const char* name;
        Request request;
        testbackend::TestBackend& target;
        std::string path, method, body;
        bool tokenThere;
    };
    // MovedUrl gives an address on the first backend that redirects to its second argument. A 307
    // repeats the POST with its body, while a 302 turns it into a GET without one. The token goes
    // along only if the target is the first backend again.
    const std::vector<Case> cases = {
        {"same host", Get(first.MovedUrl(302, first.DocUrl("a.json"))), first, "/docs/a.json", "GET", "", true},
        {"other host", Get(first.MovedUrl(301, other.DocUrl("a.json"))), other, "/docs/a.json", "GET", "", false},
        {"a POST kept", Post(first.MovedUrl(307, other.ApiBase() + "tracking/event"), "{\"x\":1}"), other,
         "/api/tracking/event", "POST", "{\"x\":1}", false},
        {"a POST asked again as a GET", Post(first.MovedUrl(302, first.DocUrl("a.json")), "{}"), first, "/docs/a.json",
         "GET", "", true},
    };
    // Copied because the token header is added to the request. The target is a reference, so the
    // copy still points at the same backend.
    for (Case c : cases) {
        first.ClearRequests();
        other.ClearRequests();
        c.request.headers = {{"Zentrik-Token", "t0k"}};
        auto request = client.Send(c.request);
        ASSERT_TRUE(Await(client, request)) << c.name;
        EXPECT_EQ(request->Result().outcome, Outcome::Success) << c.name << ": " << request->Result().error;
        const auto got = c.target.RequestsTo(c.path);
        // Exactly one request may reach the target, so a redirect that is followed twice fails
        // here.
        ASSERT_EQ(got.size(), 1u) << c.name;
        EXPECT_EQ(got[0].method, c.method) << c.name;
        EXPECT_EQ(got[0].body, c.body) << c.name;
        EXPECT_EQ(got[0].headers.count("zentrik-token"), c.tokenThere ? 1u : 0u) << c.name;
        // Wherever it went, the token never left the first host.
        for (const auto& r : other.Requests()) EXPECT_EQ(r.headers.count("zentrik-token"), 0u) << c.name;
    }

    // A chain longer than five ends as a network error, and so does a redirect to a refused address.
    first.ClearRequests();
    std::string chain = first.DocUrl("a.json");
    // Each round wraps the address in one more redirect, six in all, one more than the client
    // follows.
    for (int i = 0; i < 6; ++i) chain = first.MovedUrl(302, chain);
    for (const std::string& url : {chain, first.MovedUrl(302, "http://127.attacker.example/a")}) {
        auto request = client.Send(Get(url));
        ASSERT_TRUE(Await(client, request)) << url;
        EXPECT_EQ(request->Result().outcome, Outcome::NetworkError) << url;
    }
    // Neither attempt got as far as the document: the long chain stops before its end, and the
    // other one leads elsewhere.
    EXPECT_TRUE(first.RequestsTo("/docs/a.json").empty());
}

TEST(HttpClient, StreamsToAFileAndRemovesItWhenTheTransferFails) {
    testbackend::TestBackend backend;
    testsupport::TempDir dir;
    HttpClient client;
    backend.SetDocument("sheet.png", std::string(100000, 'p'), "image/png");
    Request r = Get(backend.DocUrl("sheet.png"));
    r.saveTo = dir / "sheet.png";
    auto request = client.Send(r);
    ASSERT_TRUE(Await(client, request));
    EXPECT_EQ(request->Result().outcome, Outcome::Success);
    EXPECT_EQ(std::filesystem::file_size(dir / "sheet.png"), 100000u);
    // Through a redirect the file holds the answer, not the redirect's own body.
    Request moved = r;
    // Only the address changes, so this writes over the file saved above. The same 100000 bytes
    // show that the old content was replaced, not added to.
    moved.url = backend.MovedUrl(302, backend.DocUrl("sheet.png"));
    auto followed = client.Send(moved);
    ASSERT_TRUE(Await(client, followed));
    EXPECT_EQ(followed->Result().outcome, Outcome::Success);
    EXPECT_EQ(std::filesystem::file_size(dir / "sheet.png"), 100000u);

    backend.SetFault(Fault::Status, "/docs/", 503);
    auto failed = client.Send(r);
    ASSERT_TRUE(Await(client, failed));
    EXPECT_EQ(failed->Result().outcome, Outcome::HttpError);
    // The file from the earlier transfers was still there, so a failed one removes even an older
    // good copy. A caller who wants to keep that copy must save to another path.
    EXPECT_FALSE(std::filesystem::exists(dir / "sheet.png"));
}
