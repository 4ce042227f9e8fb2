/*
 * Checks how the player id is cut out of the backend's answer, requested, stored and reported to
 * the caller. The request is a sequence that needs a component to run on, so Requester starts it
 * in the fixture's scene and collects the answers, and the tests step the scene until one arrives.
 * DeviceInfo is shared through its Instance, and PlayerIdTest initialises it before any request. A
 * failed request still answers, with an empty id, while a request made during another one gives no
 * answer.
 */
#include <nlohmann/json.hpp>

#include "ServiceFixture.h"
#include "services/DeviceInfo.h"

using namespace foundation;
using namespace services;

using services::DeviceInfo;
using testbackend::Fault;

namespace {
// Runs the player-id request on a component of the fixture's scene.
struct Requester : engine::Component {
    // Returns before the id is known; the answer is added to the list in a later step. The
    // callback holds this component's pointer, so the component has to live until the sequence is
    // over.
    void Run(const services::GameInfo& info) {
        auto done = [this](const std::string& id) { answers.push_back(id); };
        StartSequence(DeviceInfo::Instance()->RequestingPlayerId(info, done));
    }
    std::vector<std::string> answers;
};
}  // namespace

TEST(DeviceInfoAnswer, TakesTheTextBetweenTheFirstTwoColons) {
    // The text is cut by colons, not parsed as JSON, and loses its quotes and braces. In the
    // second case the text between the two colons is "x","b" with quotes, which leaves x,b. With a
    // single colon the text runs to the end of the answer.
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {R"({"zkUid":"abc"})", "abc"},
        {R"({"a":"x","b":"y"})", "x,b"},
        {"{}", std::nullopt},
        {"no colon", std::nullopt},
        {"{\"id\":\"line\nbreak\"}", std::nullopt},  // an id goes into log lines: no control characters
        {"{\"id\":\"" + std::string(200, 'a') + "\"}", std::nullopt},
    };
    for (const auto& [body, id] : cases) EXPECT_EQ(DeviceInfo::IdFromAnswer(body), id) << body;
}

class PlayerIdTest : public ServiceFixture {
protected:
    PlayerIdTest() {
        // The counter is a local captured by reference, so Init has to make its call before the
        // constructor returns.
        int calls = 0;
        DeviceInfo::Instance()->Init([&] { ++calls; });
        DeviceInfo::Instance()->Init([&] { ++calls; });
        EXPECT_EQ(calls, 1);  // a second Init does nothing
        requester = scene.CreateObject("requester")->AddComponent<Requester>();
    }
    Requester* requester = nullptr;
};

TEST_F(PlayerIdTest, IssuedIdIsStoredAndTheBodyCarriesTheDevice) {
    backend.SetPlayerAuthBody(R"({"zkUid":"p-77"})");
    requester->Run(info);
    ASSERT_TRUE(RunUntil([&] { return !requester->answers.empty(); }));
    EXPECT_EQ(requester->answers, std::vector<std::string>{"p-77"});
    EXPECT_EQ(DeviceInfo::Instance()->PlayerId(), "p-77");
    EXPECT_EQ(foundation::OfflineData::GetString("ZKUID"), "p-77");

    const auto sent = backend.RequestsTo("/api/player/auth");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].headers.at("zentrik-token"), "secret-token-42");
    // The ordered type keeps the keys as they were sent; the plain json type would sort them and
    // hide a change of order.
    const auto body = nlohmann::ordered_json::parse(sent[0].body);
    std::vector<std::string> keys;
    for (auto& [key, value] : body.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"advertisingId", "developerDeviceId", "bundleId", "platform", "country",
                                              "device", "osVersion", "zkUid", "facebookId"}));
    // The desktop has no advertising id: tracking is limited and the id is sent empty.
    EXPECT_EQ(body["advertisingId"], "");
    EXPECT_EQ(DeviceInfo::Instance()->AdvertisingID(), "");
    EXPECT_EQ(body["bundleId"], "com.test.game");
    EXPECT_EQ(body["platform"], "Android");
}

TEST_F(PlayerIdTest, FailuresLeaveTheIdEmptyAndStillAnswer) {
    const std::vector<std::pair<Fault, std::string>> faults = {
        {Fault::Status, "500"}, {Fault::Garbage, "garbage"}, {Fault::Truncated, "truncated"}};
    for (const auto& [fault, name] : faults) {
        backend.SetFault(fault);
        // An answer left from the previous fault would end the wait at once.
        requester->answers.clear();
        requester->Run(info);
        ASSERT_TRUE(RunUntil([&] { return !requester->answers.empty(); })) << name;
        EXPECT_EQ(requester->answers.back(), "") << name;
        EXPECT_EQ(foundation::OfflineData::GetString("ZKUID"), "") << name;
    }
    backend.GoDown();
    requester->answers.clear();
    requester->Run(info);
    ASSERT_TRUE(RunUntil([&] { return !requester->answers.empty(); }));
    EXPECT_EQ(requester->answers.back(), "");
    EXPECT_GE(log.ErrorsContaining("Authen Error with message"), 2);
    // The token is a secret: no line shows it.
    for (const auto& [level, line] : log.lines) EXPECT_EQ(line.find("secret-token-42"), std::string::npos) << line;
}

TEST_F(PlayerIdTest, ASecondRequestWhileOneRunsEndsWithoutAnswer) {
    // The answer is held back for 0.3 seconds so that the second request surely meets the first
    // one still running.
    backend.SetFault(Fault::Slow, "", 500, 0.3);
    requester->Run(info);
    requester->Run(info);
    ASSERT_TRUE(RunUntil([&] { return !requester->answers.empty(); }));
    // Leaves time for a stray second answer to show up before the count is checked.
    RunSceneSeconds(0.2);
    EXPECT_EQ(requester->answers.size(), 1u);
    EXPECT_EQ(backend.RequestsTo("/api/player/auth").size(), 1u);
}
