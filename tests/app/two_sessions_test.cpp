// Two play sessions side by side in one process, each in a scene of its own: what a session
// owns and hands down is its own, and a player's keys in one reach only that one.
#include <gtest/gtest.h>

#include <optional>

#include "app/PlaySession.h"
#include "core/GameController.h"
#include "designtool/MenuLevelDesignTool.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Resources.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "foundation/OfflineData.h"
#include "foundation/StateMachine.h"
#include "hints/TutorialController.h"
#include "loader/LevelManager.h"
#include "progress/Constant.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "ui/BackgroundController.h"
#include "ui/BillBoardCamera.h"
#include "ui/MenuController.h"
#include "ui/MenuInGame.h"

namespace {

const std::string kLevels = std::string(NUBBO_SOURCE_DIR) + "/tests/fixtures/levels/far";

// One session with the scene, input and physics it runs on.
struct Side {
    explicit Side(const testsupport::TempDir& dir) {
        scene.AddSystem(&input);
        app::PlaySessionDef def;
        def.designerFolder = dir.Path() / "designer";
        def.shippedResources = kLevels;
        session.emplace(scene, def);
    }
    ~Side() { session.reset(); }

    designtool::MenuLevelDesignTool* ToolInFront() const {
        return dynamic_cast<designtool::MenuLevelDesignTool*>(session->screens->CurrentState());
    }

    engine::Input input;
    engine::Scene scene;
    engine::PhysicsWorld physics{scene};
    std::optional<app::PlaySession> session;
};

class TwoSessions : public ::testing::Test {
protected:
    TwoSessions() : store(dir.Path() / "prefs.db") {
        foundation::OfflineData::Use(&store);
        progress::Constant::SetIS_DESTRUCTIVE(false);
        engine::Resources::SetRoots({kLevels});
        engine::Camera::SetScreenSize({540, 960});
        a.emplace(dir);
        b.emplace(dir);
    }
    ~TwoSessions() override {
        b.reset();
        a.reset();
        engine::Resources::SetRoots({});
        foundation::OfflineData::Use(nullptr);
    }
    void Frame() {
        a->scene.Tick(1 / 60.f);
        b->scene.Tick(1 / 60.f);
    }

    testsupport::TempDir dir;
    engine::KeyValueStore store;
    testsupport::LogCapture log;
    std::optional<Side> a, b;
};

TEST_F(TwoSessions, EachKeepsItsOwnPartsAndItsDesignToolWorksOnItsOwnStack) {
    for (int i = 0; i < 60 && !(a->session->menuController->InGame() && b->session->menuController->InGame()); ++i)
        Frame();
    for (Side* side : {&*a, &*b}) {
        const app::PlaySession& s = *side->session;
        EXPECT_TRUE(engine::Ref<foundation::StateMachine>(s.screens)) << "a second screen stack is no duplicate";
        EXPECT_TRUE(engine::Ref<core::GameController>(s.game)) << "a second play controller is no duplicate";
        ASSERT_TRUE(engine::Ref<::loader::LevelManager>(s.loader));
        EXPECT_EQ(s.loader->game, s.game) << "each loader tells its own play controller";
        EXPECT_TRUE(engine::Ref<ui::MenuController>(s.menuController));
        EXPECT_TRUE(engine::Ref<ui::BackgroundController>(s.background));
        EXPECT_TRUE(engine::Ref<hints::TutorialController>(s.tutorial));
        EXPECT_TRUE(engine::Ref<ui::BillBoardCamera>(s.billboards));
        ASSERT_NE(s.menuController->InGame(), nullptr);
    }
    EXPECT_NE(a->session->menuController->InGame(), b->session->menuController->InGame());

    // M in the first session opens its own tool, on its own stack; the other stays as it was.
    const foundation::IState<>* otherFront = b->session->screens->CurrentState();
    a->input.InjectKey("M");
    Frame();
    designtool::MenuLevelDesignTool* tool = a->ToolInFront();
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(&tool->scene(), &a->scene);
    EXPECT_EQ(b->session->screens->CurrentState(), otherFront);
    EXPECT_EQ(b->ToolInFront(), nullptr);

    // Play goes back to the in-game screen of the tool's own session.
    tool->OnBack();
    EXPECT_EQ(a->session->screens->CurrentState(), a->session->menuController->InGame());
    EXPECT_EQ(b->session->screens->CurrentState(), otherFront);
}

}  // namespace
