// The network-neutral ad module: the waterfall over adapters, the request sequences and their
// waits, ads off, the rewarded-video button, and misconfigured adapters.
#include <map>
#include <memory>

#include "AdsFixture.h"
#include "ads/AdListenerGO.h"
#include "ads/AdNetworkRegistry.h"
#include "ads/AdsManager.h"
#include "ads/RewardedVideoButton.h"
#include "engine/ui/Button.h"

using namespace ads;

namespace {
// A network that answers only when told; each request is counted by kind.
class FakeNetwork final : public IAdNetwork {
public:
    // The two callbacks of a request, held until the test calls Deliver or Fail.
    struct Pending {
        AdCallback loaded;
        AdErrorCallback error;
    };
    void Initialize(const std::string& key) override { this->key = key; }
    void ShowBanner(const std::string& id, AdCallback loaded, AdErrorCallback error) override {
        Ask("banner", id, loaded, error);
    }
    // The id is ignored, and the flag stays true once Deliver has set it: showing the ad doesn't
    // use it up. The same goes for videoReady.
    bool HasPreloadedInterstitialAt(const std::string&) override { return interstitialReady; }
    void PreloadInterstitial(const std::string& id, AdCallback loaded, AdErrorCallback error) override {
        Ask("interstitial", id, loaded, error);
    }
    void ShowInterstitial(const std::string&, AdCallback display, AdCallback close) override {
        // Display is reported at once, while the close is kept for the test to call, so a test can
        // look at the state while the ad is up.
        if (display) display();
        closeInterstitial = std::move(close);
    }
    bool HasRewardedVideoAt(const std::string&) override { return videoReady; }
    void PreloadRewardedVideo(const std::string& id, AdCallback loaded, AdErrorCallback error) override {
        Ask("video", id, loaded, error);
    }
    void ShowRewardedVideo(const std::string&, AdRewardCallback reward, AdCallback display, AdCallback close) override {
        if (display) display();
        rewardVideo = std::move(reward);
        closeVideo = std::move(close);
    }
    void HideBanner() override { ++bannerHides; }
    void HideInterstitial() override {}
    void HideRewardedVideo() override {}

    // Answers the kind's last request.
    void Deliver(const std::string& kind) {
        // The ready flag is set before the callback runs, so code that asks from inside the
        // callback already finds the ad there.
        if (kind == "interstitial") interstitialReady = true;
        if (kind == "video") videoReady = true;
        // The request is moved out before its callback is called, because the callback may lead to
        // a new request that writes the same entry. For a kind not asked for, the lookup makes an
        // empty entry and nothing is called.
        if (auto p = std::move(pending[kind]); p.loaded) p.loaded();
    }
    void Fail(const std::string& kind, const std::string& why) {
        if (auto p = std::move(pending[kind]); p.error) p.error(why);
    }

    std::string key;
    std::map<std::string, int> asked;
    std::map<std::string, std::string> askedID;
    std::map<std::string, Pending> pending;
    bool interstitialReady = false, videoReady = false;
    AdCallback closeInterstitial, closeVideo;
    AdRewardCallback rewardVideo;
    int bannerHides = 0;

private:
    // A newer request of the same kind replaces an unanswered one, whose callbacks are dropped;
    // `asked` still counts both.
    void Ask(const std::string& kind, const std::string& id, AdCallback loaded, AdErrorCallback error) {
        ++asked[kind];
        askedID[kind] = id;
        pending[kind] = {std::move(loaded), std::move(error)};
    }
};

class AdModule : public AdsFixture {
protected:
    AdModule() {
        // Each adapter's network is made here and kept for the test to drive.
        for (const char* name : {"First", "Second"})
            AdNetworkRegistry::Register(name, [this, name] {
                auto network = std::make_unique<FakeNetwork>();
                // Only a plain pointer is kept here. Ownership leaves with the returned
                // unique_ptr, so the entry is usable only as long as the receiver keeps the
                // network.
                networks[name] = network.get();
                return network;
            });
        manager = AdsManager::Instance();
        // The clock goes in before InitSeenTime, so the frequency wait is measured from the
        // fixture's `now`, not from real time.
        manager->UseClock(clock);
        manager->InitSeenTime();
    }
    // The registered factories capture this fixture, so they have to be gone before it is.
    ~AdModule() override {
        AdNetworkRegistry::Unregister("First");
        AdNetworkRegistry::Unregister("Second");
    }

    static AdAdapter Adapter(const std::string& network, std::vector<Placement> placements) {
        AdAdapter adapter;
        adapter.AdNetwork = network;
        adapter.Key = network + "-key";
        adapter.Placements = std::move(placements);
        return adapter;
    }
    static AdAdapter Adapter(const std::string& network) {
        // The rewarded placement stays last: the test of misconfigured adapters removes it with
        // pop_back().
        return Adapter(network, {{AdPointcuts::BANNER_PC, AdType::BANNER, network + "-banner"},
                                 {AdPointcuts::INTERSTITIAL_PC, AdType::INTERSTITIAL, network + "-inter"},
                                 {AdPointcuts::REWARDED_VIDEO_PC, AdType::REWARDED_VIDEO, network + "-video"}});
    }
    // Interstitial frequency 0 unless a test is about it.
    void UseAdapters(std::vector<AdAdapter> adapters, int interstitial = 0) {
        AdsFrequencyDef frequency;
        frequency.Interstitial = interstitial;
        manager->SetupAdapters(std::move(adapters), frequency);
        // One frame lets the requests that were waiting for adapters go out. When this returns
        // with frequency 0, the interstitial and video requests have reached the first usable
        // adapter without a preload call from the test.
        scene.Tick(kFrame);
    }

    AdsManager* manager = nullptr;
    std::map<std::string, FakeNetwork*> networks;
};
}  // namespace

TEST_F(AdModule, WithoutAdaptersNothingIsReadyAndRequestsWait) {
    EXPECT_FALSE(manager->IsRewardVideoReady(AdPointcuts::REWARDED_VIDEO_PC));
    int calls = 0;
    manager->ShowRewardedVideo(
        AdPointcuts::REWARDED_VIDEO_PC, [&](int, const std::string&) { ++calls; }, [&] { ++calls; }, [&] { ++calls; });
    // Without adapters a rewarded request calls none of its three callbacks, whereas the
    // interstitial below answers its close callback at once, so its caller can go on.
    EXPECT_EQ(calls, 0);
    manager->ShowInterstitial(AdPointcuts::INTERSTITIAL_PC, nullptr, [&] { ++calls; });
    EXPECT_EQ(calls, 1);

    engine::GameObject* object = scene.CreateObject("Watch");
    auto* button = object->AddComponent<engine::Button>();
    object->AddComponent<RewardedVideoButton>();
    EXPECT_FALSE(button->interactable);

    manager->PreloadRewardVideo(AdPointcuts::REWARDED_VIDEO_PC);
    // Twelve seconds of frames show that the request stays open and doesn't give up.
    Seconds(12);
    EXPECT_TRUE(manager->IsRequesting(AdPointcuts::REWARDED_VIDEO_PC));  // still waiting for adapters
}

TEST_F(AdModule, TwoPreloadsStartOneRequestAndTheButtonWakesWhenAVideoArrives) {
    engine::GameObject* object = scene.CreateObject("Watch");
    auto* button = object->AddComponent<engine::Button>();
    // Added before there are adapters, so the button has to notice the video by itself later on.
    object->AddComponent<RewardedVideoButton>();
    UseAdapters({Adapter("First")});
    manager->PreloadRewardVideo(AdPointcuts::REWARDED_VIDEO_PC);
    manager->PreloadRewardVideo(AdPointcuts::REWARDED_VIDEO_PC);
    FakeNetwork& network = *networks["First"];
    EXPECT_EQ(network.key, "First-key");
    // Setting up the adapters and both preload calls together still make a single request.
    EXPECT_EQ(network.asked["video"], 1);
    EXPECT_EQ(network.askedID["video"], "First-video");
    EXPECT_FALSE(button->interactable);
    network.Deliver("video");
    // The delivery only sets the flag and calls back; the button is checked after a frame has run.
    scene.Tick(kFrame);
    EXPECT_TRUE(manager->IsRewardVideoReady(AdPointcuts::REWARDED_VIDEO_PC));
    EXPECT_FALSE(manager->IsRequesting(AdPointcuts::REWARDED_VIDEO_PC));
    EXPECT_TRUE(button->interactable);

    // A click shows it; the reward and the close lead to the next preload.
    button->Click();
    EXPECT_TRUE(manager->IsFullScreenAdDisplayed());
    // The fake kept both callbacks from the show, so the test decides their order: reward first,
    // then close.
    network.rewardVideo(1, "coins");
    network.closeVideo();
    EXPECT_FALSE(manager->IsFullScreenAdDisplayed());
    // One request before the show and one after the close.
    EXPECT_EQ(network.asked["video"], 2);
}

TEST_F(AdModule, AnInterstitialRequestWaitsOutTheFrequencyFirst) {
    now += 10;  // 10 s after the last interstitial, with 30 s between them
    UseAdapters({Adapter("First")}, 30);
    FakeNetwork& network = *networks["First"];
    // 20 s of the 30 are left. This stops at 29.9 s on the clock, just short of the limit, and the
    // next 0.2 s carries it to 30.1.
    Seconds(19.9);
    EXPECT_EQ(network.asked["interstitial"], 0);
    Seconds(0.2);
    EXPECT_EQ(network.asked["interstitial"], 1);
    EXPECT_EQ(network.askedID["interstitial"], "First-inter");
}

TEST_F(AdModule, AnErrorMovesTheWaterfallToTheNextAdapter) {
    UseAdapters({Adapter("First"), Adapter("Second")});
    networks["First"]->Fail("interstitial", "first: no fill");
    // The move to the next adapter is checked after a frame, not inside the error callback.
    scene.Tick(kFrame);
    EXPECT_EQ(log.ErrorsContaining("[Zentrik]first: no fill"), 1);
    EXPECT_EQ(networks["Second"]->asked["interstitial"], 1);
    networks["Second"]->Deliver("interstitial");
    scene.Tick(kFrame);
    // The current adapter is a pointer into the manager's own list, so comparing addresses tells
    // which one delivered; index 1 is "Second".
    EXPECT_EQ(manager->currentInterAdapter, &manager->Adapters[1]);
    EXPECT_TRUE(manager->HasPreloadedInterstitial(AdPointcuts::INTERSTITIAL_PC));

    int closes = 0;
    manager->ShowInterstitial(AdPointcuts::INTERSTITIAL_PC, nullptr, [&] { ++closes; });
    networks["Second"]->closeInterstitial();
    EXPECT_EQ(closes, 1);
    // The close also clears the adapter that served the ad.
    EXPECT_EQ(manager->currentInterAdapter, nullptr);
}

TEST_F(AdModule, AdsOffStopsBannerAndInterstitialRequestsButNotRewardedOnes) {
    UseAdapters({Adapter("First")});
    FakeNetwork& network = *networks["First"];
    // The interstitial is delivered before ads go off, so a count still at 1 below means the later
    // preload call was refused, not merged with an open request.
    network.Deliver("interstitial");
    scene.Tick(kFrame);
    manager->TurnOffAds();
    manager->ShowBanner(AdPointcuts::BANNER_PC);
    manager->PreloadInterstitial(AdPointcuts::INTERSTITIAL_PC);
    EXPECT_EQ(network.asked["banner"], 0);
    EXPECT_EQ(network.asked["interstitial"], 1);
    // This request went out during the set-up, before ads were turned off, and its video still
    // counts as ready when it arrives.
    EXPECT_EQ(network.asked["video"], 1);
    network.Deliver("video");
    scene.Tick(kFrame);
    EXPECT_TRUE(manager->IsRewardVideoReady(AdPointcuts::REWARDED_VIDEO_PC));
}

// A delivered banner used to lead straight into the next request, one every frame.
TEST_F(AdModule, ADeliveredBannerIsNotAskedForAgainEveryFrame) {
    UseAdapters({Adapter("First")});
    FakeNetwork& network = *networks["First"];
    int loaded = 0;
    manager->ShowBanner(AdPointcuts::BANNER_PC, [&] { ++loaded; });
    network.Deliver("banner");
    // 2 s is 120 frames, so a request repeated each frame would push the count far above 1.
    Seconds(2);
    EXPECT_EQ(network.asked["banner"], 1);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(manager->currentBannerAdapter, &manager->Adapters[0]);
    Seconds(29);  // refreshed after its time
    EXPECT_EQ(network.asked["banner"], 2);
    network.Deliver("banner");
    scene.Tick(kFrame);
    manager->TurnOffAds();
    // A count of 1 also shows that the refresh before it didn't hide the banner.
    EXPECT_EQ(network.bannerHides, 1);
}

// Misconfigured adapters used to raise errors that ended the game.
TEST_F(AdModule, MisconfiguredAdaptersAreLoggedAndSkipped) {
    AdAdapter unknown = Adapter("Missing", {{AdPointcuts::REWARDED_VIDEO_PC, AdType::REWARDED_VIDEO, "x"}});
    AdAdapter noVideo = Adapter("First");
    // Drops the rewarded placement, which Adapter lists last, and leaves the other two in place.
    noVideo.Placements.pop_back();
    // The working adapter comes last, so it is asked only after both faulty ones have been passed
    // over.
    UseAdapters({unknown, noVideo, Adapter("Second")});
    EXPECT_EQ(log.ErrorsContaining("no ad network class named \"Zentrik.AdsModule.Missing\""), 1);
    // Only a lower bound is checked here and below, so the test doesn't depend on how often these
    // errors are repeated.
    EXPECT_GE(log.ErrorsContaining("You have to call Initialize this adapter first"), 1);
    EXPECT_GE(log.ErrorsContaining("has no placement named \"VIDEO_PC\""), 1);
    EXPECT_EQ(networks["Second"]->asked["video"], 1);
    networks["Second"]->Deliver("video");
    scene.Tick(kFrame);
    // Skipped adapters keep their places in the list, hence index 2 and not 0.
    EXPECT_EQ(manager->currentVideoAdapter, &manager->Adapters[2]);
}

TEST_F(AdModule, ListenersAreKeptOnceAndThePluginListenerPassesEventsOn) {
    int heard = 0, owner = 0;
    // The address of `owner` is the key and its value isn't used. A second registration under the
    // same key must not add a second call, so one trigger raises `heard` by 1.
    manager->RegisterRewardedLoadedCallback(&owner, [&] { ++heard; });
    manager->RegisterRewardedLoadedCallback(&owner, [&] { ++heard; });
    manager->TriggerRewardedLoadCallback();
    EXPECT_EQ(heard, 1);

    std::string received;
    AdListenerGO* listener = AdListenerGO::Instance();
    listener->onAppLovinEventReceived("before");  // nothing stored: dropped
    // `received` is captured by reference and still empty at this point, so its final value can
    // only come from the event sent after this line.
    listener->SetupCallback([&](const std::string& ev) { received = ev; });
    listener->onAppLovinEventReceived("ad_revenue");
    EXPECT_EQ(received, "ad_revenue");
}
