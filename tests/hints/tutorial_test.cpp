// The tutorial controller in play: overlays by level, the self-playing hint levels, the mode's
// own hint files, and the hint animation's strokes and wrap-around.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/platform/Resources.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "foundation/OfflineData.h"
#include "hints/TutorialController.h"
#include "play/PlayState.h"
#include "progress/Constant.h"
#include "progress/GameDataController.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace foundation;
using namespace hints;
using namespace play;
using namespace progress;

namespace {

using hints::TutorialController;

// Sets up state shared by the whole process, namely the store, the resource roots and the play
// state, and takes it down again after each test. Time passes only through Frame, so delays and
// animation run at a fixed pace.
class TutorialTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.f / 60;

    TutorialTest() : store(dir / "prefs.db") {
        foundation::OfflineData::Use(&store);
        Constant::SetIS_DESTRUCTIVE(false);
        engine::Resources::SetRoots({std::string(NUBBO_SOURCE_DIR) + "/tests/fixtures/hints"});
        tutorial = scene.CreateObject("Tutorial")->AddComponent<TutorialController>();
        line = scene.CreateObject("HintLine")->AddComponent<engine::LineRenderer>();
        tutorial->lineRendererHint = line;
        for (int level : {1, 2, 12}) tutorial->overlays[level] = scene.CreateObject("Overlay");
    }
    // This runs while store and scene still exist, so the global pointers are cleared before their
    // targets go.
    ~TutorialTest() override {
        engine::Resources::SetRoots({});
        play::PlayState::Use(nullptr);
        foundation::OfflineData::Use(nullptr);
    }
    void Frame() { scene.Tick(kFrame); }
    void Seconds(double s) {
        // Rounding matters: 0.2 divided by the float kFrame comes out just under 12, and cutting
        // it off would run 11 frames.
        for (int i = 0, n = static_cast<int>(std::lround(s / kFrame)); i < n; ++i) Frame();
    }
    // The mode and the level are set together because the choice of hint file and of overlay
    // depends on both.
    void AtLevel(int level, bool destructive) {
        play::PlayState::Edit().destructive = destructive;  // the mode it was loaded in
        GameDataController::gameData.currentLevelId = level;
    }
    bool OverlayShown(int level) const { return tutorial->overlays.at(level)->ActiveSelf(); }
    // Runs frames until the drawn points reach `count` (or a time limit).
    void UntilDrawn(size_t count) {
        // The limit is 100 seconds of play; a hint that never draws then fails the check that
        // follows instead of hanging the test.
        for (int i = 0; i < 6000 && tutorial->_listHintPoint.size() < count; ++i) Frame();
    }

    // Members are destroyed in reverse order: the scene goes before the log and the store, and the
    // directory goes last.
    testsupport::TempDir dir;
    engine::KeyValueStore store;
    testsupport::LogCapture log;
    engine::Scene scene;
    TutorialController* tutorial = nullptr;
    engine::LineRenderer* line = nullptr;
};

TEST_F(TutorialTest, OverlaysShowByLevelAndHide) {
    AtLevel(1, false);
    tutorial->ShowTutorial(1, true);
    EXPECT_FALSE(OverlayShown(1)) << "shown 0.1 s after the level is built";
    // Twelve frames, enough to get past the delay.
    Seconds(0.2);
    EXPECT_TRUE(OverlayShown(1));
    EXPECT_FALSE(OverlayShown(2));
    // Showing another level's overlay has to hide the one already up.
    tutorial->ShowTutorial(12, true);
    Seconds(0.2);
    EXPECT_FALSE(OverlayShown(1));
    EXPECT_TRUE(OverlayShown(12));
    tutorial->ShowTutorial(12, false);
    Seconds(0.2);
    EXPECT_FALSE(OverlayShown(12));

    // A bought hint takes the lesson's place.
    AtLevel(1, false);
    tutorial->ShowTutorial(1, true);
    Seconds(0.2);
    tutorial->OnHint();
    Seconds(0.2);
    EXPECT_FALSE(OverlayShown(1));
    EXPECT_FALSE(tutorial->_listHintPoint.empty());
}

TEST_F(TutorialTest, DestructiveOverlaysAreMadeForTheirLevelAndRemoved) {
    const engine::Prefab note{"Note", [](engine::GameObject&) {}};
    tutorial->tfTut = scene.CreateObject("Overlays");
    // The second entry has no template and is skipped, and the third belongs to another level.
    tutorial->listTutorialDes = {{1, &note, {0, 0}}, {1, nullptr, {0, 0}}, {2, &note, {0, 0}}};
    AtLevel(1, true);
    tutorial->ShowTutorial(1, true);
    Seconds(0.2);
    EXPECT_EQ(tutorial->tfTut->transform().Children().size(), 1u) << "one entry of level 1 has a template";
    EXPECT_FALSE(OverlayShown(1)) << "the normal lesson stays hidden";
    tutorial->HideTutorial();
    // The overlay is removed by the end of the next frame, not inside HideTutorial as far as the
    // test requires.
    Frame();
    EXPECT_TRUE(tutorial->tfTut->transform().Children().empty());
}

TEST_F(TutorialTest, SelfPlayingLevelsStartTheirHintAndOfferNone) {
    // Level 11 plays itself in both modes, level 12 only in the destructive one.
    struct Case {
        int level;
        bool destructive, selfPlaying;
    } cases[] = {{11, false, true}, {12, false, false}, {11, true, true}, {12, true, true}, {1, false, false}};
    for (const Case& c : cases) {
        AtLevel(c.level, c.destructive);
        EXPECT_EQ(tutorial->IsShowHintAtBegin(), c.selfPlaying) << c.level << " " << c.destructive;
        // Other levels may or may not have a hint to offer, so nothing is expected of them here.
        if (c.selfPlaying) {
            EXPECT_FALSE(tutorial->IsHintAvailable()) << c.level << " " << c.destructive;
        }
    }
    AtLevel(11, false);
    tutorial->ShowTutorial(11, true);
    Seconds(0.2);
    EXPECT_FALSE(tutorial->_listHintPoint.empty()) << "the hint draws by itself";
}

TEST_F(TutorialTest, EachModeUsesOnlyItsOwnHintFile) {
    // Level 1 has a hint for the normal mode only and level 3 for the destructive mode only;
    // neither may fall back to the other mode's file.
    struct Case {
        int level;
        bool destructive, available;
    } cases[] = {{1, false, true}, {1, true, false}, {3, true, true}, {3, false, false}, {5, false, false}};
    for (const Case& c : cases) {
        AtLevel(c.level, c.destructive);
        EXPECT_EQ(tutorial->IsHintAvailable(), c.available) << c.level << " " << c.destructive;
    }
}

TEST_F(TutorialTest, TheHintDrawsEachLineClosesItAndStartsOverAfterTheLast) {
    // Hint 2: a triangle (0,0) (1,0) (0,1), then a line of two points (3,0) (3.05,0).
    AtLevel(2, false);
    tutorial->OnHint();
    UntilDrawn(4);  // three corners and the closing stroke back to the start
    EXPECT_EQ(tutorial->_listHintPoint, (std::vector<engine::Vec2>{{0, 0}, {1, 0}, {0, 1}, {0, 0}}));
    // The line is closed a little after its last point is reached, so a few more frames are
    // needed.
    Seconds(0.1);
    EXPECT_TRUE(line->loop) << "a finished line is closed";

    // The two-point line is only a stroke to its first point, drawn on from the last line.
    UntilDrawn(5);
    EXPECT_EQ(tutorial->_listHintPoint.back(), (engine::Vec2{3, 0}));
    Seconds(0.1);
    // The count is still 5 after six more frames: (3.05,0) is not added as a point of its own.
    EXPECT_EQ(tutorial->_listHintPoint.size(), 5u);
    EXPECT_TRUE(line->loop);

    // After the last line the drawing is cleared and the first line starts again.
    for (int i = 0; i < 600 && tutorial->_listHintPoint.size() >= 5; ++i) Frame();
    EXPECT_LT(tutorial->_listHintPoint.size(), 5u);
    // The list may be empty right after clearing, and front() needs at least one point.
    UntilDrawn(1);
    EXPECT_EQ(tutorial->_listHintPoint.front(), (engine::Vec2{0, 0}));

    tutorial->HideTutorial();
    // Half a second is left for an animation that was not stopped to add points again, which would
    // fail the checks below.
    Seconds(0.5);
    EXPECT_TRUE(tutorial->_listHintPoint.empty());
    EXPECT_TRUE(line->points.empty());
}

TEST_F(TutorialTest, ABrokenHintFileIsLoggedAndShowsNothing) {
    AtLevel(4, false);
    tutorial->OnHint();
    Seconds(0.5);
    EXPECT_TRUE(tutorial->_listHintPoint.empty());
    // One error after 30 frames shows that the failed read is not repeated on every frame.
    EXPECT_EQ(log.ErrorsContaining("Hints/Hint4 cannot be read"), 1);
}

}  // namespace
