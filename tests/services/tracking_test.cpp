/*
 * Puts the event tracker through queueing, batching, failure, restart, offline and visit cases
 * against a test backend. A test takes a tracker from Start, queues events by name and gives a
 * player id, which lets batches go out. It then steps the scene until the backend has the requests
 * and reads the event names back from their JSON bodies. Runs of the game are played by scenes
 * made one after another, with the queue file carrying events between them.
 */
#include <nlohmann/json.hpp>

#include "ServiceFixture.h"
#include "services/DeviceInfo.h"
#include "services/TrackingManager.h"

using namespace services;

using services::TrackingManager;
using testbackend::Fault;

class TrackingTest : public ServiceFixture {
protected:
    TrackingTest() { services::DeviceInfo::Instance()->Init(nullptr); }
    // The tracker of the newest scene; a scene made and dropped stands for one run of the game.
    TrackingManager* Start() {
        TrackingManager* t = TrackingManager::Instance();
        t->Initialize(info);
        // Connectivity is answered here, so the result does not hang on the machine's network; the
        // offline test replaces the answer after Start.
        t->SetConnectivity([] { return true; });
        return t;
    }
    // Goes through `tracking`, so the result of Start has to be stored there first. A count of 3
    // with the prefix "before" queues before0, before1 and before2.
    void SendNumbered(int count, const std::string& prefix = "e") {
        for (int i = 0; i < count; ++i) tracking->SendEvent(prefix + std::to_string(i));
    }
    // The event names of each batch the backend received, in order.
    std::vector<std::vector<std::string>> Batches() {
        // Built afresh from the recorded requests on each call. A request that was answered with
        // an error counts too, so a failed attempt keeps its place in the list.
        std::vector<std::vector<std::string>> batches;
        for (const auto& r : backend.RequestsTo("/api/tracking/event")) {
            std::vector<std::string> names;
            const auto body = nlohmann::json::parse(r.body);
            for (const auto& e : body["subMessages"]) names.push_back(e["eventName"]);
            batches.push_back(names);
        }
        return batches;
    }
    TrackingManager* tracking = nullptr;
};

TEST_F(TrackingTest, WithoutAPlayerIdEventsStayQueuedUntilOneIsGiven) {
    tracking = Start();
    SendNumbered(4);
    RunSceneSeconds(TrackingManager::WAITING_TIME + 0.5);  // the countdown runs out
    EXPECT_EQ(tracking->GetQueue().size(), 4u);
    EXPECT_TRUE(backend.Requests().empty());
    tracking->SetPlayerId("p-1");
    // The request can be recorded before the tracker has dealt with its answer, so the wait also
    // asks for IsSending to be false; the queue check below would otherwise come too early.
    ASSERT_TRUE(RunUntil([&] { return Batches().size() == 1 && !tracking->IsSending(); }));
    EXPECT_EQ(Batches()[0], (std::vector<std::string>{"e0", "e1", "e2", "e3"}));
    EXPECT_TRUE(tracking->GetQueue().empty());
}

TEST_F(TrackingTest, SevenEventsGoAsFiveThenTwoASecondApart) {
    tracking = Start();
    SendNumbered(7);
    tracking->SetPlayerId("p-1");
    // A reference, so the check after the second wait reads the time of that moment, while `first`
    // keeps a copy from the first batch.
    const engine::Time& time = scene.time;
    ASSERT_TRUE(RunUntil([&] { return Batches().size() == 1; }));
    const double first = time.unscaledTime;
    ASSERT_TRUE(RunUntil([&] { return Batches().size() == 2; }));
    EXPECT_GE(time.unscaledTime - first, 1.0);
    EXPECT_EQ(Batches(), (std::vector<std::vector<std::string>>{{"e0", "e1", "e2", "e3", "e4"}, {"e5", "e6"}}));

    const auto body = nlohmann::ordered_json::parse(backend.RequestsTo("/api/tracking/event")[0].body);
    EXPECT_EQ(body["bundleId"], "com.test.game");
    EXPECT_EQ(body["zkSdkVersion"], "0.1.2");
    EXPECT_EQ(body["zkUid"], "p-1");
    EXPECT_EQ(body["subMessages"][0]["appVersion"], "1.0-7");
    EXPECT_EQ(body["subMessages"][0]["id"].get<std::string>().size(), 36u);
}

TEST_F(TrackingTest, AFailedBatchGoesBehindNewerEvents) {
    tracking = Start();
    backend.SetFault(Fault::Status, "/api/tracking/", 500);
    SendNumbered(5);
    tracking->SetPlayerId("p-1");
    tracking->SendEvent("late");  // queued while the batch is out
    ASSERT_TRUE(RunUntil([&] { return Batches().size() == 2; }));
    // The failed batch e0 to e4 is put back behind "late", which makes the queue late, e0, e1, e2,
    // e3, e4. A batch takes five from the front, so e4 is left for a later one.
    EXPECT_EQ(Batches()[1], (std::vector<std::string>{"late", "e0", "e1", "e2", "e3"}));
    EXPECT_GE(log.ErrorsContaining("500 - Send event Error: "), 1);
    backend.SetFault(Fault::None);
    ASSERT_TRUE(RunUntil([&] { return tracking->GetQueue().empty() && !tracking->IsSending(); }));
}

TEST_F(TrackingTest, TheQueueFileSurvivesARestartAndAKillWithoutResending) {
    {
        engine::Scene firstRun;
        tracking = Start();
        SendNumbered(3, "before");
        RunSceneSeconds(TrackingManager::SAVE_INTERVAL);  // new events reach the file within this
    }
    {
        // Each run ends with a kill: its scene goes without a pause. The next reads the file.
        engine::Scene secondRun;
        // The tracker goes with the scene of its run, so the pointer has to be taken again in each
        // block.
        tracking = Start();
        EXPECT_EQ(tracking->QueuedEventNames(), (std::vector<std::string>{"before0", "before1", "before2"}));
        tracking->SendEvent("after");
        tracking->SetPlayerId("p-1");
        // Waiting for the end of sending matters here: a batch still unanswered when the scene
        // goes would be back in the queue in the next run.
        ASSERT_TRUE(RunUntil([&] { return Batches().size() == 1 && !tracking->IsSending(); }));
    }
    engine::Scene thirdRun;
    tracking = Start();
    // What the backend took is not sent again.
    EXPECT_TRUE(tracking->QueuedEventNames().empty());
    EXPECT_FALSE(services::RecordFiles::IsSaveFileExist(TrackingManager::TRACKING_SAVE));
    // The backend lives through all three runs, so a single batch in its list shows that nothing
    // was sent twice.
    EXPECT_EQ(Batches(), (std::vector<std::vector<std::string>>{{"before0", "before1", "before2", "after"}}));
}

TEST_F(TrackingTest, ABatchInFlightAtAKillIsKeptInTheFile) {
    backend.SetFault(Fault::Slow, "/api/tracking/", 500, 2);
    {
        engine::Scene firstRun;
        tracking = Start();
        SendNumbered(5);
        tracking->SetPlayerId("p-1");
        // Waits for the request alone and not for its answer, so the slow reply is still due when
        // the scene is dropped.
        ASSERT_TRUE(RunUntil([&] { return !backend.RequestsTo("/api/tracking/event").empty(); }));
    }
    engine::Scene restarted;
    // The file is read without a call to Initialize, and the unanswered events come back in their
    // old order.
    EXPECT_EQ(TrackingManager::Instance()->QueuedEventNames(),
              (std::vector<std::string>{"e0", "e1", "e2", "e3", "e4"}));
}

TEST_F(TrackingTest, AnUnreadableQueueFileStartsEmptyWithALine) {
    // Garbage, and a file far larger than a full queue, which is not even read.
    for (const auto& [bytes, line] : std::vector<std::pair<std::string, std::string>>{
             {"garbage", "not a record"}, {std::string(5 << 20, 'q'), "tracking.bin is 5242880 bytes, more than"}}) {
        ASSERT_TRUE(services::RecordFiles::SaveBytes(TrackingManager::TRACKING_SAVE, bytes));
        // A new scene for each pass gives a new tracker, which reads the file just written.
        engine::Scene restarted;
        EXPECT_TRUE(TrackingManager::Instance()->QueuedEventNames().empty()) << line;
        // The log gathers lines over both passes; a count of one still holds because each pass
        // looks for a different text.
        EXPECT_EQ(log.ErrorsContaining(line), 1) << line;
    }
}

TEST_F(TrackingTest, OfflineSendsNothingAndKeepsTheQueue) {
    tracking = Start();
    tracking->SetConnectivity([] { return false; });
    tracking->SetPlayerId("p-1");
    // Six events are more than one batch takes, and the run below outlasts the countdown, yet
    // nothing may leave the queue.
    SendNumbered(6);
    RunSceneSeconds(TrackingManager::WAITING_TIME + 0.5);
    EXPECT_EQ(tracking->GetQueue().size(), 6u);
    EXPECT_TRUE(backend.Requests().empty());
    EXPECT_GE(log.ErrorsContaining("Cannot send event when you're offline"), 1);
}

TEST_F(TrackingTest, AVisitEndsAfterAMinuteAway) {
    tracking = Start();
    auto clock = TrackingManager::Clock::now();
    // The lambda holds `clock` by reference, so adding to it below moves the tracker's time
    // without any waiting.
    tracking->SetClock([&] { return clock; });
    for (auto [away, sameVisit] : {std::pair{59, true}, std::pair{61, false}}) {
        // Taken anew in each pass, so the 61 second absence is compared with the id that outlived
        // the 59 second one.
        const std::string before = tracking->VisitId();
        scene.SendApplicationPause(true);
        clock += std::chrono::seconds(away);
        scene.SendApplicationPause(false);
        EXPECT_EQ(tracking->VisitId() == before, sameVisit) << away;
    }
}
