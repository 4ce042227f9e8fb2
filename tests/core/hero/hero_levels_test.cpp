// Whole fixture levels played as a player would: what falls on the hero, and what becomes of
// the bag, decide the level.
#include "HeroFixture.h"
#include "drawing/DrawnShape.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"

using namespace core;
using namespace locale_audio;
using namespace progress;

namespace {
constexpr const char* kCantSave = "Lose the level cos can't save nubbo";
constexpr const char* kCantGetBag = "Lose the level cos can't get the bag";
}  // namespace

class HeroLevels : public HeroFixture {};

TEST_F(HeroLevels, AnObstacleWokenFarAwayFallsOnTheHeroAndLeavesAStainEitherWay) {
    // Normal: the hero is lost. Destructive: the hero is what the obstacle was for.
    for (bool destructive : {false, true}) {
        SCOPED_TRACE(destructive ? "destructive" : "normal");
        Play(1, destructive);
        const size_t marksBefore = Marks();
        const int linesBefore = LinesContaining(kCantSave);
        Seconds(1);
        DrawSquare({-2.7f, 2.2f}, 0.8f);  // over the far ledge, nowhere near the hero
        UntilEnded(4);
        ASSERT_EQ(game->GameStatus(), GameController::STATUS_ENDED);
        EXPECT_EQ(Won(), destructive);
        EXPECT_EQ(LinesContaining(kCantSave) - linesBefore, 1);
        ASSERT_EQ(Marks(), marksBefore + 1);
        EXPECT_EQ(GameDataController::GetListSplatters().back(), Hero()->nextData);
        EXPECT_FALSE(Hero()->capsuleCollider2->Enabled());
        Frame();
        EXPECT_EQ(Hero()->animator->CurrentState(), "blood");
    }
    // The marks were saved as they were made.
    GameDataController::LoadData();
    EXPECT_EQ(Marks(), 2u);
}

TEST_F(HeroLevels, AShapeDroppedOnTheHeroLosesWithoutAStain) {
    Play(2);
    Seconds(1);
    DrawSquare({-0.4f, -1.2f}, 0.8f);
    UntilEnded(3);
    ASSERT_EQ(game->GameStatus(), GameController::STATUS_ENDED);
    EXPECT_TRUE(Lost());
    EXPECT_EQ(LinesContaining(kCantSave), 1);
    EXPECT_EQ(Marks(), 0u);
    Frame();
    EXPECT_EQ(Hero()->animator->CurrentState(), "lose");
}

TEST_F(HeroLevels, TheBagFallingOntoTheHeroWins) {
    Play(3);
    engine::Ref<engine::GameObject> bag = loader->_LevelNubboBag;
    UntilEnded(2);
    EXPECT_TRUE(Won());
    EXPECT_EQ(sounds["seed"], 1);
    Frame();
    EXPECT_FALSE(bag) << "the hero took the bag";
    EXPECT_EQ(Hero()->animator->CurrentState(), "win");
}

TEST_F(HeroLevels, TheBagFallingPastThePlatformLosesOnceAndLaterHitsChangeNothing) {
    Play(4);
    Seconds(1);
    // A shape high over the hero: it lands only after the bag is gone.
    DrawSquare({-1.9f, 4.4f}, 0.8f);
    UntilEnded(3);
    ASSERT_TRUE(Lost());
    EXPECT_EQ(LinesContaining(kCantGetBag), 1);
    const int hitsAtTheEnd = sounds["hit"];
    Seconds(3);  // the shape falls onto the hero meanwhile
    ASSERT_EQ(draw->DrawObjects().size(), 1u);
    const auto* shape = draw->DrawObjects().front()->GetComponent<engine::PolygonCollider2D>();
    ASSERT_NE(shape, nullptr);
    EXPECT_TRUE(Hero()->capsuleCollider2->IsTouching(shape)) << "the shape should have come down on the hero";
    EXPECT_EQ(LinesContaining(kCantGetBag), 1);
    EXPECT_EQ(LinesContaining(kCantSave), 0);
    EXPECT_FALSE(Hero()->isAnimation());
    EXPECT_TRUE(Hero()->capsuleCollider2->Enabled());
    EXPECT_EQ(sounds["hit"], hitsAtTheEnd);
    EXPECT_EQ(Marks(), 0u);
}

// A bag near the end of a platform stays where the level put it: nothing that appears under it
// may shove it off.
TEST_F(HeroLevels, ABagRestingNearAPlatformsEndStaysThroughTheAppearing) {
    Play(8);
    engine::Ref<engine::GameObject> bag = loader->_LevelNubboBag;
    Seconds(2);
    ASSERT_TRUE(bag);
    EXPECT_NEAR(bag->transform().Position().x, 2.8f, 0.05f);
    EXPECT_NEAR(bag->transform().Position().y, -3.25f, 0.05f);
    EXPECT_EQ(game->GameStatus(), GameController::STATUS_PLAYING);
}

// A platform that moves carries what stands on it, rather than sliding out from under it.
TEST_F(HeroLevels, TheHeroRidesAPlatformMovingSideways) {
    Play(9);
    const engine::GameObject* body = Hero()->gameObject();
    const engine::GameObject* platform = loader->Objects("platform_rect")[1].Get();
    const float heroFrom = body->transform().Position().x, platformFrom = platform->transform().Position().x;
    Seconds(1.5);
    const float platformTravel = platform->transform().Position().x - platformFrom;
    EXPECT_GT(platformTravel, 0.8f) << "the platform moves";
    EXPECT_GT(body->transform().Position().x - heroFrom, 0.8f * platformTravel) << "the hero rides along";
    EXPECT_EQ(game->GameStatus(), GameController::STATUS_PLAYING);
}
