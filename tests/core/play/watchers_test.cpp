// The small watchers that decide falling things, and the lose panel's restart.
#include "PlayFixture.h"
#include "core/LoseCountDown.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "items/obstacle/DropObjectWaitingFalling.h"
#include "items/obstacle/FallingObject.h"

using namespace core;
using namespace items;
using namespace play;

// Runs the watchers without loading a level. The playing status is therefore set by hand, and each
// test builds the objects it needs.
class WatcherTest : public PlayFixture {
protected:
    void SetUp() override {
        StartWithoutLoader();
        game->SetGameStatus(GameController::STATUS_PLAYING);
    }

    // Builds the obstacle with a collider but no body, because the watcher adds the body itself
    // when it lets the obstacle fall. The flag is set before the next frame, so the watcher's
    // first tick already sees it.
    DropObjectWaitingFalling* Obstacle(engine::Vec2 at, bool isObstacle) {
        engine::GameObject* object = scene.CreateObject("obstacle_circle_small(Clone)");
        object->tag = "Obstacle";
        object->transform().localPosition = at;
        object->AddComponent<engine::CircleCollider2D>()->SetRadius(0.3f);
        auto* watcher = object->AddComponent<DropObjectWaitingFalling>();
        watcher->_isObstacle = isObstacle;
        return watcher;
    }
};

TEST_F(WatcherTest, AnObstacleHangsUntilTheFirstShapeIsPlacedThenFallsAtAnEighthOfItsMass) {
    DropObjectWaitingFalling* watcher = Obstacle({0, 3}, true);
    Seconds(0.5);
    EXPECT_FALSE(watcher->_rigidbody);
    EXPECT_EQ(watcher->transform().Position().y, 3);

    // Stands in for the player placing the first shape; a single frame is enough for the watcher
    // to react.
    draw->isStartFailing = true;
    Frame();
    ASSERT_TRUE(watcher->_rigidbody);
    engine::Rigidbody2D* body = watcher->_rigidbody.Get();
    EXPECT_EQ(body->BodyType(), engine::RigidbodyType2D::Dynamic);
    EXPECT_EQ(body->CollisionDetection(), engine::CollisionDetectionMode2D::Continuous);
    // The disc's area is about 0.283, so an eighth of its mass is about 0.035. The tolerance of
    // about 0.003 is far too narrow to let the full mass pass.
    const float area = 3.14159265f * 0.3f * 0.3f;  // density 1
    EXPECT_NEAR(body->Mass(), area * 0.125f, area * 0.01f);
    Seconds(0.3);
    EXPECT_LT(watcher->transform().Position().y, 3);
}

TEST_F(WatcherTest, AnEndedLevelWakesNoObstacle) {
    DropObjectWaitingFalling* watcher = Obstacle({0, 3}, true);
    // The level is decided before the flag is raised. In the opposite order the obstacle would be
    // entitled to fall.
    game->OnPassLevel(false, GAME_MECHANIC::GET_BAG);
    draw->isStartFailing = true;
    Frame();
    EXPECT_FALSE(watcher->_rigidbody);
}

TEST_F(WatcherTest, AFallOutOfTheLevelWinsANormalLevelAndOnlyCountsDownADestructiveOne) {
    struct Case {
        bool destructive, isObstacle;
        bool destroyed, won;
    };
    // In a normal level an obstacle that falls out is destroyed and wins, while a plain object is
    // left alone. In a destructive level both are destroyed and neither wins by itself.
    for (Case c : {Case{false, true, true, true}, Case{false, false, false, false}, Case{true, true, true, false},
                   Case{true, false, true, false}}) {
        SCOPED_TRACE(testing::Message() << "destructive " << c.destructive << ", obstacle " << c.isObstacle);
        menu->OnRestart();
        // No loader is there to start the level again, so the status is set by hand. The mode goes
        // straight into the play state after the restart, without touching the stored setting.
        game->SetGameStatus(GameController::STATUS_PLAYING);
        play::PlayState::Edit().destructive = c.destructive;
        // The object starts already below the level, so one frame decides its fate. The reference
        // compares equal to null once the object has been destroyed.
        engine::Ref<engine::GameObject> object = Obstacle({0, -9.5f}, c.isObstacle)->gameObject();
        Frame();
        EXPECT_EQ(object == nullptr, c.destroyed);
        EXPECT_EQ(game->GameStatus() == GameController::STATUS_ENDED, c.won);
        // The plain object of the second case survives; it must not still be lying below the level
        // when the next case runs.
        if (object) scene.Destroy(object.Get());
    }
    EXPECT_EQ(log.ErrorsContaining("Waitting"), 0);
}

TEST_F(WatcherTest, ADrawnShapeHoldingTheObstacleWinsOneSecondAfterItsTouch) {
    DropObjectWaitingFalling* watcher = Obstacle({0, 3}, true);
    PlaceBarUnderTheObstacle();
    Seconds(0.5);  // the obstacle drops onto the shape and rests there
    // The touch must have happened within this first half second. A full second more then
    // completes the hold, whenever in that half second it began.
    ASSERT_GT(watcher->countingWinLose, 0);
    EXPECT_EQ(game->GameStatus(), GameController::STATUS_PLAYING);
    Seconds(1);
    EXPECT_EQ(game->GameStatus(), GameController::STATUS_ENDED);
    Seconds(1.1);
    EXPECT_TRUE(Shown(menu->_objWin));
}

TEST_F(WatcherTest, AnObstacleRestingOnAnythingButADrawnShapeWinsNothing) {
    DropObjectWaitingFalling* watcher = Obstacle({0, 3}, true);
    engine::GameObject* ledge = scene.CreateObject("platform_rect(Clone)");
    ledge->tag = "Platform";
    ledge->transform().localPosition = {0, 2};
    ledge->AddComponent<engine::BoxCollider2D>()->SetSize({2, 0.4f});
    draw->isStartFailing = true;
    // Longer than the fall plus the one-second hold that wins on a drawn shape, so a count started
    // by the ledge would have shown by now.
    Seconds(2);
    EXPECT_EQ(watcher->countingWinLose, 0);
    EXPECT_EQ(game->GameStatus(), GameController::STATUS_PLAYING);
}

// The same trigger as for the obstacles above, but through the other watcher, which waits because
// its flag is set.
TEST_F(WatcherTest, AWaitingDropObjectFallsOnceTheFirstShapeIsPlaced) {
    engine::GameObject* rock = scene.CreateObject("Rock");
    auto* drop = rock->AddComponent<FallingObject>();
    drop->_isWaitingFallingObject = true;
    Frame();
    EXPECT_FALSE(drop->_rigidbody);
    draw->isStartFailing = true;
    Frame();
    ASSERT_TRUE(drop->_rigidbody);
    EXPECT_EQ(drop->_rigidbody->BodyType(), engine::RigidbodyType2D::Dynamic);
}

TEST_F(WatcherTest, TheLosePanelRestartsTheLevelAndOffersSkipOnlyWithAVideo) {
    game->OnPassLevel(false, GAME_MECHANIC::GET_BAG);
    Seconds(1.1);
    ASSERT_TRUE(Shown(menu->_objLose));
    EXPECT_FALSE(menu->_btnRestart->gameObject()->ActiveSelf());  // the panel has its own

    auto* countDown = menu->_objLose->GetComponent<LoseCountDown>();
    ASSERT_NE(countDown, nullptr);
    // The button is made here and handed to the countdown, which shows or hides it at each tick
    // according to whether a rewarded video is available. Ticking by hand checks both answers
    // without running frames.
    engine::GameObject* skip = scene.CreateObject("Skip", &menu->_objLose->transform());
    countDown->btnSkip = skip->AddComponent<engine::Button>();
    countDown->Tick();
    EXPECT_FALSE(skip->ActiveSelf());
    ads.SetRewardedAvailable(true);
    countDown->Tick();
    EXPECT_TRUE(skip->ActiveSelf());
    ads.SetRewardedAvailable(false);

    // The search has to return the panel's own button, not the Skip added above; the checks after
    // the click hold for a restart.
    auto* retry = menu->_objLose->GetComponentInChildren<engine::Button>();
    ASSERT_NE(retry, nullptr);
    retry->Click();
    EXPECT_FALSE(Shown(menu->_objLose));
    EXPECT_TRUE(menu->_btnRestart->gameObject()->ActiveSelf());
    // The setup sends no attempt event, so the one counted here comes from the retry.
    EXPECT_EQ(SentStartingWith("level_attempts_1"), 1);
}
