// The ad service's policy over a scripted mediation layer: when interstitials may come, the
// banner's visibility, rewarded videos, ads off, and what is reported.
#include <memory>

#include "AdsFixture.h"
#include "ads/AdService.h"
#include "ads/ScriptedMediation.h"

using namespace ads;
using namespace progress;

namespace {
class AdPolicy : public AdsFixture {
protected:
    void Start() {
        ads = scene.CreateObject("Ads")->AddComponent<AdService>();
        // The mediation and the clock are put in before Initialize, which already asks the
        // mediation for a banner.
        ads->UseMediation(&mediation);
        ads->UseClock(clock);
        ads->Initialize("test-key");
    }
    // Asks for an interstitial; true when one was shown (the callback then waits for its close).
    bool AskInterstitial() {
        // Compares the count before and after, so shows from earlier calls don't matter.
        const int shows = mediation.interstitialShows;
        ads->ShowInterstitial([this] { ++closedCalls; });
        return mediation.interstitialShows > shows;
    }

    ScriptedMediation mediation;
    AdService* ads = nullptr;
    int closedCalls = 0;
};
}  // namespace

TEST_F(AdPolicy, InterstitialNeedsTheLevelAndMoreThanTheFrequencySinceSetUp) {
    // The fixture's threshold is 5, yet level 4 passes and level 3 doesn't. The time limit is
    // strict: at level 4, exactly 30 s is refused and 30.02 s is enough.
    struct Case {
        int level;
        double secondsSinceSetUp;
        bool shown;
    } cases[] = {{1, 100, false}, {3, 100, false}, {4, 10, false}, {4, 30.0, false}, {4, 30.02, true}, {9, 31, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " after " << c.secondsSinceSetUp << " s");
        mediation = ScriptedMediation{};
        closedCalls = 0;
        // The clock goes back before Start, so each case counts its seconds from a set-up at the
        // same moment.
        now = 1'000'000;
        Start();
        mediation.LoadInterstitial();
        GameDataController::SetCurrentLevelID(c.level);
        // Only the clock jumps and no frame runs; the service compares times when it is asked.
        now += c.secondsSinceSetUp;
        EXPECT_EQ(AskInterstitial(), c.shown);
        EXPECT_EQ(closedCalls, c.shown ? 0 : 1);  // skipped: answered at once
        // The old service is destroyed and a frame run before the next case replaces the mediation
        // it points to and makes a new service.
        scene.Destroy(ads->gameObject());
        scene.Tick(kFrame);
    }
}

TEST_F(AdPolicy, AClosedInterstitialRunsItsCallbackOnceAndRestartsTheWait) {
    Start();
    GameDataController::SetCurrentLevelID(6);
    mediation.LoadInterstitial();
    now += 31;
    ASSERT_TRUE(AskInterstitial());
    mediation.OpenInterstitial();
    mediation.ClickInterstitial();
    // Opening and clicking don't answer the caller; the close does.
    EXPECT_EQ(closedCalls, 0);
    const int loads = mediation.interstitialLoads;
    mediation.CloseInterstitial();
    EXPECT_EQ(closedCalls, 1);
    EXPECT_EQ(mediation.interstitialLoads, loads + 1);  // the next one is asked for at once
    mediation.CloseInterstitial();                      // a stray second close calls nobody
    EXPECT_EQ(closedCalls, 1);

    mediation.LoadInterstitial();
    // The wait counts from the close, not from the show. 30 s is refused and 30.5 s passes, the
    // same strict limit as after the set-up.
    now += 30;
    EXPECT_FALSE(AskInterstitial());  // exactly the frequency since the close is not enough
    now += 0.5;
    EXPECT_TRUE(AskInterstitial());

    // Sent compares whole names, so the uneven spelling and letter case are part of what is
    // checked.
    for (const char* event :
         {"LOADED_INTERSTITAL", "IMPRESSION_INTERSTITIAL", "CLICKED_INTERSTITAL", "closed_interstitial"})
        EXPECT_TRUE(Sent(event)) << event;
    for (const char* line :
         {"[Zentrik][IronSource Mediation]Request Load Interstitial",
          "[IronSource Mediation]Interstitial Loaded and Ready", "[IronSource Mediation]onInterstitialAdOpenedEvent",
          "[IronSource Mediation]Interstitial Clicked", "[Zentrik][IronSource Mediation]InterstitialAdClosed"})
        EXPECT_TRUE(Logged(line)) << line;
}

// A failed show used to leave the interstitial without a new request for the rest of the run.
TEST_F(AdPolicy, AFailedShowAnswersTheCallerAndAsksForANewInterstitial) {
    Start();
    GameDataController::SetCurrentLevelID(6);
    mediation.LoadInterstitial();
    now += 31;
    const int loads = mediation.interstitialLoads;
    ASSERT_TRUE(AskInterstitial());
    mediation.FailInterstitialShow("show failed: no fill");
    // A failed show answers the caller just as a close would, so the game isn't left waiting for
    // an ad that didn't open.
    EXPECT_EQ(closedCalls, 1);
    EXPECT_EQ(log.ErrorsContaining("[IronSource Mediation Interstitial]show failed: no fill"), 1);
    EXPECT_EQ(mediation.interstitialLoads, loads + 1);
    mediation.LoadInterstitial();
    // The clock hasn't moved since the failure, so a failed show doesn't restart the wait as a
    // close does.
    EXPECT_TRUE(AskInterstitial());
}

TEST_F(AdPolicy, TheFirstRequestAfterARewardedVideoIsSkipped) {
    Start();
    GameDataController::SetCurrentLevelID(6);
    mediation.LoadInterstitial();
    mediation.SetRewardedAvailable(true);
    ads->ShowRewardedVideo(nullptr, nullptr);
    mediation.OpenRewarded();
    // Far beyond the frequency, at a level that passes, so the refusal below can only come from
    // the rewarded video.
    now += 100;
    EXPECT_FALSE(AskInterstitial());
    // The skipped request still answers its caller, and it uses up the skip: the next one is shown
    // with no more time passed.
    EXPECT_EQ(closedCalls, 1);
    EXPECT_TRUE(AskInterstitial());  // the one after follows the rule
}

TEST_F(AdPolicy, TheFrequencyIsWholeSecondsAndIsAlsoTheLoadRetryDelay) {
    Start();
    ads->SetAdsFrequency(45.9f);
    // The fraction is cut off, not rounded to 46.
    EXPECT_EQ(ads->adsFrequency.Interstitial, 45);
    const int loads = mediation.interstitialLoads;
    mediation.FailInterstitialLoad("load failed: timeout");
    EXPECT_EQ(log.ErrorsContaining("[IronSource Mediation Interstitial]load failed: timeout"), 1);
    // The retry isn't due at 44.9 s and has happened by 45.1 s. With the fraction kept it would
    // still be pending then.
    Seconds(44.9);
    EXPECT_EQ(mediation.interstitialLoads, loads);
    Seconds(0.2);
    EXPECT_EQ(mediation.interstitialLoads, loads + 1);
}

TEST_F(AdPolicy, BannerIsShownWhenWantedAndLoadedAndKeptHiddenWhilePaused) {
    Start();
    // Initialize asks for a banner by itself, before the game wants one shown.
    EXPECT_EQ(mediation.bannerLoads, 1);
    ads->ShowBanner();
    EXPECT_EQ(mediation.bannerDisplays, 0);  // nothing loaded yet
    ads->OnApplicationPause(true);
    // The banner arrives during the pause. It must stay hidden, but the wish to show it is
    // remembered, so the resume displays it without another ShowBanner.
    mediation.LoadBanner();
    EXPECT_FALSE(mediation.bannerShown);
    EXPECT_GE(mediation.bannerHides, 1);
    ads->OnApplicationPause(false);
    EXPECT_TRUE(mediation.bannerShown);
    EXPECT_EQ(mediation.pauses, (std::vector<bool>{true, false}));
    EXPECT_TRUE(Sent("loaded_banner"));
    EXPECT_TRUE(Logged("[IronSource Mediation]Banner Load"));

    mediation.FailBanner("banner: no fill");
    EXPECT_EQ(log.ErrorsContaining("[IronSource Mediation Banner]banner: no fill"), 1);
    // A failed banner is asked for again after a wait, here within 30.1 s.
    Seconds(30.1);
    EXPECT_EQ(mediation.bannerLoads, 2);
    mediation.ClickBanner();
    EXPECT_TRUE(Sent("CLICKED_BANNER"));
}

TEST_F(AdPolicy, TheAdsOffMarkStopsBannerAndInterstitialButNotRewardedVideos) {
    // The mark has to be in the store before Start, because the service takes it up while
    // starting.
    store.SetInt(AdService::ADS_OFF_KEY, 1);
    Start();
    EXPECT_TRUE(ads->isAdsTurnedOff);
    GameDataController::SetCurrentLevelID(6);
    mediation.LoadBanner();
    ads->ShowBanner();
    EXPECT_FALSE(mediation.bannerShown);
    mediation.LoadInterstitial();
    // Time and level would both allow an interstitial now, so only the mark can stop it, and the
    // caller is still answered.
    now += 100;
    EXPECT_FALSE(AskInterstitial());
    EXPECT_EQ(closedCalls, 1);
    mediation.SetRewardedAvailable(true);
    EXPECT_TRUE(ads->IsRewardedVideoReady());

    ads->TurnOnAds();
    // The banner loaded while ads were off can be shown now; the script doesn't load another in
    // between.
    ads->ShowBanner();
    EXPECT_TRUE(mediation.bannerShown);
}

TEST_F(AdPolicy, RewardedVideoCallbacksRunOnceInEitherOrder) {
    Start();
    int rewards = 0, closes = 0;
    std::string rewardName;
    auto reward = [&](int amount, const std::string& name) {
        rewards += amount;
        rewardName = name;
    };
    auto closed = [&] { ++closes; };

    ads->ShowRewardedVideo(reward, closed);  // none available: only the close, at once
    EXPECT_EQ(mediation.rewardedShows, 0);
    EXPECT_EQ(closes, 1);

    mediation.SetRewardedAvailable(true);
    ads->ShowRewardedVideo(reward, closed);
    mediation.OpenRewarded();
    // The close comes before the reward here, and the reward is still paid.
    mediation.CloseRewarded();
    mediation.Reward(2, "Hint");
    mediation.Reward(2, "Hint");  // a second grant pays nothing
    // 2 and not 4: the first grant used the callback up. `closes` is 2 because the request with no
    // video counted once and the real close once.
    EXPECT_EQ(rewards, 2);
    EXPECT_EQ(rewardName, "Hint");
    EXPECT_EQ(closes, 2);

    for (const char* event : {"impression_rewarded_video", "video_reward_received", "closed_rewarded_video"})
        EXPECT_TRUE(Sent(event)) << event;
    // The click comes after the close and is still reported.
    mediation.ClickRewarded();
    EXPECT_TRUE(Sent("clicked_rewarded_video"));
    for (const char* line : {"Rewarded Video Showed", "RewardedVideoAdClosed", "Rewarded Video Clicked",
                             "RewardedVideoAvailabilityChanged : True"})
        EXPECT_TRUE(Logged(std::string("[IronSource Mediation]") + line)) << line;
}

TEST_F(AdPolicy, PlayRewardedVideoTellsOnceWhetherTheRewardCame) {
    Start();
    std::vector<bool> answers;
    auto done = [&](bool rewarded) { answers.push_back(rewarded); };

    ads->PlayRewardedVideo(done);  // nothing available
    EXPECT_EQ(answers, (std::vector<bool>{false}));

    mediation.SetRewardedAvailable(true);
    ads->PlayRewardedVideo(done);
    // Three requests follow, each needing a single answer: reward then close, close then reward,
    // and a close with no reward.
    mediation.Reward(1, "Reward");
    mediation.CloseRewarded();
    ads->PlayRewardedVideo(done);
    mediation.CloseRewarded();
    mediation.Reward(1, "Reward");  // the reward may follow the close
    EXPECT_EQ(answers, (std::vector<bool>{false, true, true}));

    ads->PlayRewardedVideo(done);
    mediation.CloseRewarded();  // closed early: no reward comes
    // As a reward may follow the close, a close alone can't be answered with false straight away.
    // These frames give the service time to stop waiting.
    Seconds(1.1);
    EXPECT_EQ(answers, (std::vector<bool>{false, true, true, false}));
}

TEST_F(AdPolicy, AvailabilityListenersAreKeptOnceAndToldInOrder) {
    Start();
    std::vector<int> heard;
    int first = 0, second = 0;
    // The address passed in is the key, so the repeated registration of `first` adds nothing, and
    // listeners hear in the order they were registered.
    ads->RegisterRewardedLoadedCallback(&first, [&] { heard.push_back(1); });
    ads->RegisterRewardedLoadedCallback(&first, [&] { heard.push_back(1); });
    ads->RegisterRewardedLoadedCallback(&second, [&] { heard.push_back(2); });
    mediation.SetRewardedAvailable(false);
    EXPECT_TRUE(heard.empty());
    mediation.SetRewardedAvailable(true);
    EXPECT_EQ(heard, (std::vector<int>{1, 2}));
    // The logged positions start at 0, so two listeners end at 1. A line with 2 would mean the
    // duplicate was kept.
    EXPECT_TRUE(Logged("[IronSource Mediation]TriggerRewardedLoadedCallback At : 1"));
    EXPECT_FALSE(Logged("TriggerRewardedLoadedCallback At : 2"));
    EXPECT_TRUE(Sent("loaded_rewarded_video"));
    ads->UnRegisterRewardedLoadedCallback(&first);
    // Reported available again with no loss in between, and listeners are told once more. Only the
    // second is left, so a single 2 is added.
    mediation.SetRewardedAvailable(true);
    EXPECT_EQ(heard, (std::vector<int>{1, 2, 2}));
}

TEST_F(AdPolicy, StartPassesTheKeyAndOnlyARealUserID) {
    Start();
    ads->SetUserID("");
    ads->SetUserID("player-9");
    // The empty id isn't handed to the mediation, so the list below holds just the real one.
    EXPECT_EQ(mediation.keys, (std::vector<std::string>{"test-key"}));
    EXPECT_EQ(mediation.userIDs, (std::vector<std::string>{"player-9"}));
    ads->ShowInterstitial(nullptr);  // nothing to show and no callback: nothing happens
}
