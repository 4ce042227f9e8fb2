// The level design tool as a designer uses it: opened with M, objects dragged and added from the
// palette, a hint recorded with A and C, saved into the designer folder, and the saved level
// played by a later run with that folder as its resources.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "ads/AdService.h"
#include "ads/HouseMediation.h"
#include "app/PlaySession.h"
#include "core/GameController.h"
#include "designtool/MenuLevelDesignTool.h"
#include "designtool/PlayerLevel.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Resources.h"
#include "engine/render/Camera.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/UI.h"
#include "engine/ui/UICanvas.h"
#include "foundation/OfflineData.h"
#include "foundation/StateMachine.h"
#include "hints/TutorialController.h"
#include "leveldata/LevelDataJson.h"
#include "loader/LevelManager.h"
#include "play/PlayState.h"
#include "progress/Constant.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "ui/MenuInGame.h"

using namespace ads;
using namespace app;
using namespace core;
using namespace designtool;
using namespace foundation;
using namespace hints;
using namespace leveldata;
using namespace play;
using namespace progress;
using namespace ui;

using designtool::MenuLevelDesignTool;

namespace {

// The resources in the source tree. The tests read them for comparison and must never change them.
const std::filesystem::path kShipped = std::filesystem::path(NUBBO_SOURCE_DIR) / "assets/Resources";

// A file that cannot be opened yields an empty string, so a missing file shows up in the caller's
// check of the parsed result.
std::string Slurp(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs a whole play session on a temporary folder, which holds both the preferences and the
// designer folder. Tests act through injected keys and pointer positions or call the tool's
// handlers directly, and advance time frame by frame.
class DesignToolTest : public ::testing::Test {
protected:
    // The order matters: the store is in place before the mode is written to it, and the resource
    // folder and screen size are set before the session starts and uses them. The closing loop
    // gives the session up to 60 frames to bring up its menu.
    explicit DesignToolTest(engine::Vec2 screen = {540, 960}) : store(dir.Path() / "prefs.db") {
        foundation::OfflineData::Use(&store);
        Constant::SetIS_DESTRUCTIVE(false);
        engine::Resources::SetRoots({kShipped});
        engine::Camera::SetScreenSize(screen);
        ui.SetScreenSize(screen);
        scene.AddSystem(&input);
        PlaySessionDef def;
        def.designerFolder = designer();
        def.shippedResources = kShipped;
        session.emplace(scene, def);
        for (int i = 0; i < 60 && !MenuInGame::Instance(); ++i) Frame();
    }
    // The session goes first, while the scene, resources and store it works with are still there.
    // The shared settings are cleared before the members they point to are destroyed.
    ~DesignToolTest() override {
        session.reset();
        engine::Resources::SetRoots({});
        foundation::OfflineData::Use(nullptr);
    }

    std::filesystem::path designer() const { return dir.Path() / "designer"; }
    void Frame() { scene.Tick(1 / 60.f); }
    // Rounding rather than truncating keeps the frame count exact: 2.1 seconds are 126 frames even
    // if the product comes out slightly below that.
    void Seconds(double s) {
        for (int i = 0; i < std::lround(s * 60); ++i) Frame();
    }
    // The tool, when it is the screen in front.
    MenuLevelDesignTool* ToolInFront() const {
        // Null when some other screen, or none, is in front, so tests assert the result before
        // they use it.
        return dynamic_cast<MenuLevelDesignTool*>(session->screens->CurrentState());
    }
    // Tests think in world positions while the pointer works in screen pixels. The conversion uses
    // the camera as it is now, so positions must be converted after the tool has changed the view.
    engine::Vec2 Screen(engine::Vec2 world) const { return session->camera->WorldToScreen(world); }
    void Key(const char* name) {
        input.InjectKey(name);
        Frame();
    }

    // Plays `level` and opens the tool over it, as a designer pressing M does.
    MenuLevelDesignTool* OpenToolOn(int level) {
        // The level has to finish loading before M is pressed, so that the tool opens over its
        // objects. The result is null if the tool did not come to the front.
        session->game->OnPlayGame(level);
        for (int i = 0; i < 120 && !session->loader->isLoadingDone; ++i) Frame();
        Key("M");
        return ToolInFront();
    }

    // Plays the saved level in a separate process with its own data folder and the designer folder
    // as its resources, so nothing from this session's memory can help it. The returned report is
    // JSON; callers check that it is an object before reading it.
    nlohmann::json PlaySaved(int level, const std::string& extra = "") {
        const auto report = dir.Path() / "report.json";
        const std::string cmd = std::string(NUBBO_BINARY_DIR) + "/nubbo --headless --data-dir " +
                                (dir.Path() / "run").string() + " --resources " + designer().string() + " --level " +
                                std::to_string(level) + " --mode save --seconds 8 " + extra + " --report " +
                                report.string() + " >/dev/null 2>&1";
        EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
        // With exceptions switched off, an empty or broken report gives a discarded value instead
        // of throwing, and the caller's check for an object then fails.
        return nlohmann::json::parse(Slurp(report), nullptr, false);
    }

    // The declaration order is the order of construction: the folder comes before the store inside
    // it, and the scene before the physics and UI that refer to it. The session is filled in
    // later, by the constructor body.
    testsupport::TempDir dir;
    engine::KeyValueStore store;
    testsupport::LogCapture log;
    engine::Input input;
    engine::Scene scene;
    engine::PhysicsWorld physics{scene};
    engine::UI ui{scene, input};
    std::optional<PlaySession> session;
};

// Hands the screen size to the base constructor, because it must be known before the session is
// created there.
class DesignToolViewTest : public DesignToolTest, public ::testing::WithParamInterface<engine::Vec2> {
protected:
    DesignToolViewTest() : DesignToolTest(GetParam()) {}
};

}  // namespace

// Level 5 keeps its hero and platforms low, where the tool's panel sits.
TEST_P(DesignToolViewTest, EverythingPlayShowsIsInViewAboveThePanelAndPickable) {
    session->game->OnPlayGame(5);
    for (int i = 0; i < 120 && !session->loader->isLoadingDone; ++i) Frame();
    const engine::Camera& camera = *session->camera;
    // Taken before M is pressed, since the tool changes the camera. The view rectangle says what
    // must stay visible, and the size and position are what leaving the tool must restore.
    const float playSize = camera.orthographicSize;
    const engine::Vec2 playEye = camera.gameObject()->transform().Position();
    const engine::Rect played = camera.ViewRect();
    Key("M");
    MenuLevelDesignTool* tool = ToolInFront();
    ASSERT_NE(tool, nullptr);

    // Screen y grows downwards, so the panel's y is its top edge, and a point above the panel has
    // a smaller y.
    const engine::Rect panel = *engine::UICanvas::Of(*tool->panel)->ScreenRectOf(*tool->panel);
    const engine::Vec2 screen = GetParam();
    // Two opposite corners are enough to place the whole rectangle. Half a pixel of slack absorbs
    // rounding in the conversion.
    for (engine::Vec2 corner :
         {engine::Vec2{played.x, played.y}, engine::Vec2{played.x + played.width, played.y + played.height}}) {
        const engine::Vec2 at = Screen(corner);
        EXPECT_GE(at.x, -0.5f);
        EXPECT_LE(at.x, screen.x + 0.5f);
        EXPECT_GE(at.y, -0.5f);
        EXPECT_LE(at.y, panel.y + 0.5f) << "under the panel";
    }
    std::vector<engine::GameObject*> wanted = {session->loader->Objects("Nubbo").front().Get()};
    for (const auto& platform : session->loader->Objects("platform_rect")) wanted.push_back(platform.Get());
    for (engine::GameObject* object : wanted) {
        SCOPED_TRACE(object->Name());
        // Pressing and releasing on the same spot selects the object without dragging it. The spot
        // is computed with the tool's camera, so an object hidden under the panel or outside the
        // view would fail here.
        input.InjectPointerDown(Screen(object->transform().Position()));
        Frame();
        input.InjectPointerUp();
        Frame();
        EXPECT_EQ(tool->editor->picked.Get(), object);
    }

    // Leaving the tool must bring the camera back to exactly where play had it, without running a
    // frame.
    tool->OnBack();
    EXPECT_FLOAT_EQ(camera.orthographicSize, playSize);
    EXPECT_EQ(camera.gameObject()->transform().Position(), playEye);
}

// Covers a 9:16 phone, a much taller one, a 3:4 tablet and a landscape screen, because the room
// left above the panel depends on the shape.
INSTANTIATE_TEST_SUITE_P(ScreenShapes, DesignToolViewTest,
                         ::testing::Values(engine::Vec2{540, 960}, engine::Vec2{1080, 2340}, engine::Vec2{1200, 1600},
                                           engine::Vec2{1280, 720}),
                         [](const auto& info) {
                             // Names each case by its size, such as 540x960; test names may
                             // contain only letters, digits and underscores.
                             return std::to_string(int(info.param.x)) + "x" + std::to_string(int(info.param.y));
                         });

TEST_F(DesignToolTest, AMovedPlatformAndARecordedHintAreSavedAndPlayedByTheNextRun) {
    MenuLevelDesignTool* tool = OpenToolOn(3);
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(session->game->GameStatus(), GameController::STATUS_NOT_PLAYING);  // the level stands still

    // Drag the first platform one unit to the left.
    engine::GameObject* platform = session->loader->Objects("platform_rect").front().Get();
    const engine::Vec2 from = platform->transform().Position();
    input.InjectPointerDown(Screen(from));
    Frame();
    // Five steps of 0.2 add up to one unit. Each step gets its own frame, so the tool sees a
    // continuous drag and not a single jump.
    for (int step = 1; step <= 5; ++step) {
        input.InjectPointerMove(Screen(from + engine::Vec2{-0.2f * step, 0}));
        Frame();
    }
    input.InjectPointerUp();
    Frame();
    EXPECT_NEAR(platform->transform().Position().x, from.x - 1, 0.05f);

    // A hint of three points: the second lined up with the first by Y, the third with the second by X.
    tool->OnDrawHint();
    // The points are deliberately a little off. Lining up by Y turns the second from 1.2 to the
    // first's 1, and lining up by X turns the third from 0.5 to the second's 0.4.
    const engine::Vec2 points[] = {{-1.5f, 1}, {0.4f, 1.2f}, {0.5f, -0.3f}};
    for (int i = 0; i < 3; ++i) {
        input.InjectPointerMove(Screen(points[i]));
        const char* lineUp = i == 1 ? "Y" : i == 2 ? "X" : nullptr;
        // The keys are held down together so that the same frame sees both A and the line-up key.
        // Releasing them and running another frame makes the next A a new press.
        input.InjectKeyDown("A");
        if (lineUp) input.InjectKeyDown(lineUp);
        Frame();
        input.InjectKeyUp("A");
        if (lineUp) input.InjectKeyUp(lineUp);
        Frame();
    }
    Key("C");
    Seconds(2.1);
    ASSERT_EQ(tool->HintLineCount(), 1u);
    // Compares the recorded points with each other rather than with the numbers above, since the
    // trip through screen pixels may shift them slightly.
    const auto& recorded = session->tutorial->LevelHintData.listLine[0].listPoints;
    EXPECT_FLOAT_EQ(recorded[1].y, recorded[0].y);
    EXPECT_FLOAT_EQ(recorded[2].x, recorded[1].x);
    tool->OnSave();

    const std::optional<LevelData> saved = ParseLevelData(Slurp(designer() / "Levels/Level3.json"));
    ASSERT_TRUE(saved);
    EXPECT_NEAR(saved->listPlatform[0].x, from.x - 1, 0.05f);
    EXPECT_TRUE(std::filesystem::exists(designer() / "Hints/Hint3.json"));

    // The next run plays the saved level and draws the saved hint.
    const nlohmann::json played = PlaySaved(3, "--play-hint");
    ASSERT_TRUE(played.is_object());
    // Whether the line also wins depends on the shipped level 3, so only what was loaded counts.
    const auto& log = played["log"];
    // The later run has the designer folder as its resources, so this line shows that it found the
    // level under the name the tool saved it with.
    EXPECT_NE(std::find(log.begin(), log.end(), "[Zentrik]Load level:Levels/Level3"), log.end());
    EXPECT_EQ(played["shapes"].size(), 1u) << "the hint's line was drawn as a shape";
}

TEST_F(DesignToolTest, SaveWritesTheLevelAsShownEveryStarEveryObjectWhereItWasDroppedEveryFlag) {
    const std::optional<LevelData> shipped = ParseLevelData(Slurp(kShipped / "Levels/Level98.json"));
    ASSERT_TRUE(shipped);
    ASSERT_FALSE(shipped->bag.isWaitForBag) << "the fixture needs the flag off its default";
    MenuLevelDesignTool* tool = OpenToolOn(98);
    ASSERT_NE(tool, nullptr);

    // The bag (a dynamic body) and a star dragged with the pointer, then a moment to settle.
    const engine::Vec2 shift{1, 0.5f};
    engine::GameObject* bag = session->loader->Objects("Bag").front().Get();
    // The second star, so that the check on the second saved entry also shows that saving keeps
    // the order of the list.
    engine::GameObject* star = session->loader->Objects("Star")[1].Get();
    const engine::Vec2 bagTo = bag->transform().Position() + shift;
    const engine::Vec2 starTo = star->transform().Position() + shift;
    for (engine::GameObject* dragged : {bag, star}) {
        const engine::Vec2 from = dragged->transform().Position();
        input.InjectPointerDown(Screen(from));
        Frame();
        // The last step has a factor of exactly 1, so the pointer is released at the full shift.
        for (int step = 1; step <= 10; ++step) {
            input.InjectPointerMove(Screen(from + shift * (step / 10.f)));
            Frame();
        }
        input.InjectPointerUp();
        Frame();
    }
    // Time in which a bag still subject to gravity would sink away from where it was dropped; the
    // tolerance of 0.01 below would reveal it.
    Seconds(1);
    tool->OnSave();
    // The file is read after both saves, so objects written twice or positions that drift from one
    // save to the next would show in the checks.
    tool->OnSave();  // a second save writes the same again

    std::optional<LevelData> saved = ParseLevelData(Slurp(designer() / "Levels/Level98.json"));
    ASSERT_TRUE(saved);
    EXPECT_NEAR(saved->bag.x, bagTo.x, 0.01f);
    EXPECT_NEAR(saved->bag.y, bagTo.y, 0.01f);
    // Checked separately because the whole bag is copied from the saved level into the expected
    // one below, which would hide a lost flag.
    EXPECT_EQ(saved->bag.isWaitForBag, shipped->bag.isWaitForBag);
    ASSERT_EQ(saved->listStars.size(), shipped->listStars.size());
    EXPECT_NEAR(saved->listStars[1].x, starTo.x, 0.01f);
    EXPECT_NEAR(saved->listStars[1].y, starTo.y, 0.01f);
    // The hero has settled on its platform since the start.
    EXPECT_NEAR(saved->helix.y, shipped->helix.y, 0.02f);
    // Everything else exactly as the shipped file has it.
    LevelData expected = *shipped;
    expected.bag = saved->bag;
    expected.listStars[1] = saved->listStars[1];
    expected.helix = saved->helix;
    EXPECT_EQ(LevelDataToJson(*saved), LevelDataToJson(expected));
}

TEST_F(DesignToolTest, AModeStoredWhileTheToolIsUpChangesNeitherWhatItSavesNorWhereItSwitches) {
    MenuLevelDesignTool* tool = OpenToolOn(1);
    ASSERT_NE(tool, nullptr);
    Constant::SetIS_DESTRUCTIVE(true);  // what a remote setting answering late does
    tool->inLevel->SetText("1");
    // The level was loaded in save mode, so it must be saved under the plain name. The name ending
    // in A is the destructive variant, which following the stored mode would have written.
    tool->OnSave();
    EXPECT_TRUE(std::filesystem::exists(designer() / "Levels/Level1.json"));
    EXPECT_FALSE(std::filesystem::exists(designer() / "Levels/Level1A.json"));

    // The switch starts from the mode of the level on screen, so save becomes destruction.
    // Starting from the stored mode, which is already destructive, would have gone the other way.
    tool->OnGameMode();
    for (int i = 0; i < 120 && !session->loader->isLoadingDone; ++i) Frame();
    EXPECT_EQ(tool->t_modeText->text, "DESTRUCTION");
    EXPECT_TRUE(play::PlayState::Current().destructive);
}

TEST_F(DesignToolTest, ALevelMadeFromNewIsSavedAsLevelSevenAndTheShippedOneIsUntouched) {
    const std::string shippedBefore = Slurp(kShipped / "Levels/Level7.json");
    MenuLevelDesignTool* tool = OpenToolOn(1);
    ASSERT_NE(tool, nullptr);
    tool->OnNew();
    // The new level begins with an empty container, so the saved lists below can hold nothing but
    // what this test adds.
    EXPECT_EQ(session->loader->_containerTransform->transform().ChildCount(), 0);
    ASSERT_TRUE(tool->editor->Add("platform_rect", {0, -4}));
    // On the template's platform, two units wide.
    ASSERT_TRUE(tool->editor->Add("Nubbo", {-0.6f, -2.9f}));
    ASSERT_TRUE(tool->editor->Add("Bag", {0.7f, -3.1f}));
    // Placed straight above the hero, so if it fell before a shape was drawn it would land on him;
    // the last check of this test depends on that.
    ASSERT_TRUE(tool->editor->Add("obstacle_circle_medium", {-0.6f, 3}));
    // An unknown kind is refused with an empty result and does not stop the rest of the level from
    // being saved.
    EXPECT_FALSE(tool->editor->Add("no_such_kind", {0, 0}));
    tool->inLevel->SetText("7");
    tool->OnSave();

    const std::optional<LevelData> saved = ParseLevelData(Slurp(designer() / "Levels/Level7.json"));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->levelID, 7);
    EXPECT_EQ(saved->listPlatform.size(), 1u);
    EXPECT_EQ(saved->listObstacleMedium.size(), 1u);
    EXPECT_NEAR(saved->helix.x, -0.6f, 0.01f);
    EXPECT_NEAR(saved->bag.x, 0.7f, 0.01f);
    EXPECT_EQ(Slurp(kShipped / "Levels/Level7.json"), shippedBefore);

    const nlohmann::json played = PlaySaved(7);
    ASSERT_TRUE(played.is_object());
    EXPECT_EQ(played["level"], 7);
    // After the eight seconds of the run the level is still undecided, because no shape was drawn
    // and the obstacle kept hanging.
    EXPECT_EQ(played["status"], 1);  // it plays: nothing fell on the hero on its own
}

TEST_F(DesignToolTest, TheBannerStaysClearOfTheToolAndComesBackWithPlay) {
    const auto banner = session->ads->gameObject()->GetComponent<HouseMediation>()->Views().banner.root;
    // Gives the banner time to appear, so that hiding it later proves something.
    Seconds(1);
    ASSERT_TRUE(banner->ActiveSelf());
    MenuLevelDesignTool* tool = OpenToolOn(2);
    ASSERT_NE(tool, nullptr);
    EXPECT_FALSE(banner->ActiveSelf()) << "the palette's lower rows are the tool's";
    // Loading a level from within the tool must not bring the banner back, even after a frame has
    // run.
    tool->OnLoad();
    Frame();
    EXPECT_FALSE(banner->ActiveSelf());
    // No frame runs before the check, so the banner has to return within this call.
    tool->OnBack();
    EXPECT_TRUE(banner->ActiveSelf());
}

TEST_F(DesignToolTest, NothingIsSavedIntoTheShippedResources) {
    MenuLevelDesignTool* tool = OpenToolOn(1);
    ASSERT_NE(tool, nullptr);
    const std::string before = Slurp(kShipped / "Levels/Level1.json");
    // Tries the shipped folder itself, the levels folder inside it and the folder that contains
    // it; saving must be refused for all three.
    for (const std::filesystem::path& folder : {kShipped, kShipped / "Levels", kShipped.parent_path()}) {
        SCOPED_TRACE(folder.string());
        foundation::OfflineData::SetString(DesignerFolder::SETTING, folder.string());
        tool->inLevel->SetText("1");
        tool->OnSave();
        EXPECT_GT(log.ErrorsContaining("holds shipped levels"), 0);
    }
    // The file is compared by its full contents, so even a rewrite with different formatting would
    // count as a change.
    EXPECT_EQ(Slurp(kShipped / "Levels/Level1.json"), before);
}

// Tests the widget alone, with its own scene and store instead of a play session.
TEST(PlayerLevel, FillsTheBarToAFullLevelAndTakesItOnLevelUp) {
    testsupport::TempDir dir;
    engine::KeyValueStore store(dir.Path() / "prefs.db");
    foundation::OfflineData::Use(&store);
    engine::Scene scene;
    auto* widget = scene.CreateObject("LevelBase")->AddComponent<designtool::PlayerLevel>();
    widget->_imageProgress = scene.CreateObject("Bar")->AddComponent<engine::Image>();
    struct Step {
        int add;
        int score;
        bool full;
    };
    // Each call adds to the score: 40, then 90, then 120 cut to the full 100, which is when the
    // reward can be collected and the bar reads 1.
    for (Step s : {Step{40, 40, false}, Step{50, 90, false}, Step{30, 100, true}}) {
        widget->SetCurrentScore(s.add);
        EXPECT_EQ(widget->CurrentScore(), s.score);
        EXPECT_EQ(widget->CanCollectReward(), s.full);
    }
    EXPECT_FLOAT_EQ(widget->_imageProgress->fillAmount, 1);
    widget->LevelUp(false);
    EXPECT_EQ(widget->CurrentLevel(), 2);
    EXPECT_FALSE(widget->CanCollectReward());
    widget->LevelUp(false);  // not full: nothing
    EXPECT_EQ(widget->CurrentLevel(), 2);
    // The store is a local variable here, so it must be detached before the test returns and
    // destroys it.
    foundation::OfflineData::Use(nullptr);
}
