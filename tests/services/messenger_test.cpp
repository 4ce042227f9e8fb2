/*
 * Fetches gift messages from the test backend and checks when the messenger asks again, what it
 * keeps and what it tells the caller. Fetch starts a request and steps the scene until the
 * callback has run, while Fetches counts the requests that reached the backend. Comparing the two
 * shows whether an answer came from the network or from the gifts already held. Those gifts stay
 * current until a gift notification or a read mark makes them stale.
 */
#include "services/Messenger.h"
#include "ServiceFixture.h"

using namespace services;

using services::Messenger;
using testbackend::Fault;

namespace {
// The first two messages share an id but differ in sender, text and expiry, so the test can tell
// which one was kept. The expiry times are numbers sent as text.
const char* kTwoWithOneId = R"([
  {"messageId":"m1","fromFacebookId":"a","message":"first","messageType":"gift","expiredAt":"1700000000000","messageState":"new"},
  {"messageId":"m1","fromFacebookId":"b","message":"second","messageType":"gift","expiredAt":"5","messageState":"new"},
  {"messageId":"m2","fromFacebookId":"c","message":"third","messageType":"gift","expiredAt":"6","messageState":"read"}])";
}  // namespace

class MessengerTest : public ServiceFixture {
protected:
    MessengerTest() {
        messenger = scene.CreateObject("Messenger")->AddComponent<Messenger>();
        messenger->Configure(info);
    }
    // Fetches and waits; the callback's results.
    std::vector<bool> Fetch() {
        std::vector<bool> results;
        messenger->FetchGifts("fb-1", [&](bool ok) { results.push_back(ok); });
        // The outcome of the wait is not checked here: if it runs out, the list comes back empty
        // and matches neither expected result.
        RunUntil([&] { return !results.empty(); });
        return results;
    }
    size_t Fetches() { return backend.RequestsTo("/api/player/messages").size(); }
    Messenger* messenger = nullptr;
};

TEST_F(MessengerTest, ADuplicateIdKeepsTheFirstMessage) {
    backend.SetMessages(kTwoWithOneId);
    EXPECT_EQ(Fetch(), std::vector<bool>{true});
    ASSERT_EQ(messenger->GiftCount(), 2u);
    std::vector<std::string> texts;
    messenger->ForEachGift([&](const services::MessageInfo& m) { texts.push_back(m.message); });
    EXPECT_EQ(texts, (std::vector<std::string>{"first", "third"}));
    EXPECT_EQ(backend.RequestsTo("/api/player/messages")[0].body,
              R"({"bundleId":"com.test.game","facebookId":"fb-1","messageType":"gift"})");
}

TEST_F(MessengerTest, CurrentGiftsAnswerAtOnceUntilMadeStale) {
    backend.SetMessages(kTwoWithOneId);
    Fetch();
    EXPECT_EQ(Fetch(), std::vector<bool>{true});
    EXPECT_EQ(Fetches(), 1u);
    // A notification that does not speak of a gift leaves the list current, so the next fetch
    // sends nothing. The later one has the word in capitals and still counts.
    messenger->OnMessageNotify("no news");
    Fetch();
    EXPECT_EQ(Fetches(), 1u);
    messenger->OnMessageNotify("You got a GIFT!");
    Fetch();
    EXPECT_EQ(Fetches(), 2u);
    messenger->MarkRead("m1");
    ASSERT_TRUE(RunUntil([&] { return !backend.RequestsTo("/api/player/messages/mark").empty(); }));
    // Gives the answer to the mark request time to arrive before the next fetch.
    RunSceneSeconds(0.1);
    Fetch();
    EXPECT_EQ(Fetches(), 3u);
}

TEST_F(MessengerTest, AFetchInFlightTakesNoSecondRequestNorCallback) {
    backend.SetFault(Fault::Slow, "", 500, 0.3);
    int calls = 0;
    messenger->FetchGifts("fb-1", [&](bool) { ++calls; });
    // Adding 100 makes a call of the wrong callback visible in the total, which must stay at 1.
    messenger->FetchGifts("fb-1", [&](bool) { calls += 100; });
    ASSERT_TRUE(RunUntil([&] { return calls > 0; }));
    RunSceneSeconds(0.2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Fetches(), 1u);
}

TEST_F(MessengerTest, BadAnswersReportFalseAndKeepWhatCameBefore) {
    // The number is how many gifts remain after the failed fetch. The messenger is the same in
    // every round, so the case that keeps one must come last. Each round expects false again,
    // which also shows that a failed fetch does not make the list current.
    const std::vector<std::pair<std::function<void()>, size_t>> cases = {
        {[&] { backend.SetFault(Fault::Garbage); }, 0},
        {[&] { backend.SetFault(Fault::Status, "", 500); }, 0},
        {[&] {
             // The first message is good and the second has an expiry that is no number. Reading
             // stops with false, yet the first one stays, hence a count of 1.
             backend.SetMessages(
                 R"([{"messageId":"m1","fromFacebookId":"a","message":"x","messageType":"gift","expiredAt":"1","messageState":"new"},
                                       {"messageId":"m2","fromFacebookId":"a","message":"y","messageType":"gift","expiredAt":"soon","messageState":"new"}])");
         },
         1},
    };
    for (const auto& [arrange, kept] : cases) {
        backend.SetFault(Fault::None);
        arrange();
        EXPECT_EQ(Fetch(), std::vector<bool>{false});
        EXPECT_EQ(messenger->GiftCount(), kept);
    }
}
