// The hero's rules one at a time, in a played fixture level.
#include "HeroFixture.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"

using namespace core;
using namespace locale_audio;
using namespace progress;

// Adds nothing to HeroFixture; it only gives these tests a suite name of their own.
class Stickman : public HeroFixture {};

TEST_F(Stickman, EveryRuleThatLooksForTheHeroFindsIt) {
    Play(2);
    EXPECT_EQ(scene.Find("Nubbo(Clone)"), loader->_LevelNubbo.Get());  // the mice
    engine::GameObject* tagged = scene.FindWithTag("Nubbo");
    ASSERT_NE(tagged, nullptr);
    EXPECT_EQ(tagged->GetComponent<StickmanController>(), Hero());
    // A touch reports the body's object: the cannon ball looks for the controller there, and
    // the bee for "stickman" in the name of the collider that enters it.
    const auto colliders = loader->_LevelNubbo->GetComponentsInChildren<engine::Collider2D>(true);
    // The count takes in inactive children too, so the checks on index 0 below speak for the one
    // collider a touch can report. ASSERT stops the test before an empty list is indexed.
    ASSERT_EQ(colliders.size(), 1u);
    EXPECT_EQ(colliders[0]->AttachedRigidbody()->gameObject(), Hero()->gameObject());
    EXPECT_EQ(colliders[0]->gameObject()->Name(), "Stickman");
}

TEST_F(Stickman, EveryTouchDecidesByTheOtherBodysTag) {
    // One touch: the other body, whether the level is destructive, and what must follow. `won` is
    // compared only when `ends` is true, and a null `line` skips the log check.
    struct Case {
        const char* name;
        const char* tag;
        bool destructive;
        bool ends, won;
        int marks;
        const char* state;  // the animation it leads to
        const char* line;   // logged once
        const char* sound;
    };
    // The outcome depends on the tag together with the destructive flag. DrawHoder in a plain
    // level loses with no mark and the "lose" state; the same body in a destructive level wins,
    // leaves one mark and plays "blood".
    const Case cases[] = {
        {"obstacle_circle_small(Clone)", "Obstacle", false, true, false, 1, "blood", "can't save nubbo", "hit"},
        {"DrawHoder(Clone)", "Obstacle", false, true, false, 0, "lose", "can't save nubbo", "hit"},
        {"obstacle_circle_small(Clone)", "Obstacle", true, true, true, 1, "blood", "can't save nubbo", "hit"},
        {"DrawHoder(Clone)", "Obstacle", true, true, true, 1, "blood", "can't save nubbo", "hit"},
        {"Bullet", "Bullet", false, true, true, 0, "win", "Happy with the bullet and wall", "hit"},
        {"obstacle_rect(Clone)", "Wall", true, true, true, 1, "blood", "Happy with the bullet and wall", "hit"},
        {"Bag(Clone)", "Bag", false, true, true, 0, "win", nullptr, "seed"},
        {"platform_rect(Clone)", "Platform", false, false, false, 0, "idle", nullptr, "hit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tag << " " << c.name << (c.destructive ? ", destructive" : ""));
        // The splatters are static data and outlast a level, while each case counts its marks from
        // zero.
        GameDataController::GetListSplatters().clear();
        Play(2, c.destructive);
        Frame();
        // Starting the level may already have played something; the map compared below must hold
        // the touch's sound alone.
        sounds.clear();
        // The log runs on through all the cases and "can't save nubbo" is expected in four of
        // them, so the test compares the growth, not the total.
        const int lines = c.line ? LinesContaining(c.line) : 0;
        // The bag is the level's own, while the other bodies are made for the case. A Ref is held
        // because the touch may destroy the object, and the Ref then tests false.
        engine::Ref<engine::GameObject> other =
            c.tag == std::string("Bag") ? loader->_LevelNubboBag.Get() : Thing(c.name, c.tag);
        // A known starting state: for the platform, "idle" afterwards shows that the touch changed
        // no animation.
        Hero()->animator->Play("idle");
        Touch(other.Get());
        EXPECT_EQ(game->GameStatus() == GameController::STATUS_ENDED, c.ends);
        if (c.ends) {
            EXPECT_EQ(Won(), c.won);
        }
        EXPECT_EQ(Marks(), static_cast<size_t>(c.marks));
        if (c.line) {
            EXPECT_EQ(LinesContaining(c.line) - lines, 1);
        }
        // The whole map is compared, so a second sound, or the right one played twice, fails as
        // well.
        EXPECT_EQ(sounds, (std::map<std::string, int>{{c.sound, 1}}));
        // Status, marks and sounds are checked straight after the touch; the animation state and
        // the other body's removal are read one frame later.
        Frame();
        EXPECT_EQ(Hero()->animator->CurrentState(), c.state);
        // What the hero wins by, it takes: the bullet, the wall and the bag are gone.
        const bool taken = c.won && c.tag != std::string("Obstacle");
        // A destructive obstacle is a win too, yet it has to survive the touch, so the tag is
        // needed besides `won`.
        EXPECT_EQ(!other, taken);
        if (other) scene.Destroy(other.Get());  // it would lie on the next level's hero
    }
}

TEST_F(Stickman, UnderWaterTheTouchesSoundWet) {
    Play(5);
    sounds.clear();  // the landing on the platform
    engine::GameObject* platform = Thing("platform_rect(Clone)", "Platform");
    Touch(platform);
    scene.Destroy(platform);  // off the hero's head before the bag comes
    loader->_LevelNubboBag->GetComponent<engine::Rigidbody2D>()->SetGravityScale(1);  // its bubble would hover
    Touch(loader->_LevelNubboBag.Get());
    // Each sound is the "water" variant of the dry one, and the dry "hit" and "seed" must be
    // absent because the whole map is compared.
    EXPECT_EQ(sounds, (std::map<std::string, int>{{"water hit", 1}, {"water seed", 1}}));
}

TEST_F(Stickman, NothingTouchesTheHeroOnceItsEndAnimationPlays) {
    Play(2);
    // Starts the end animation directly, without ending the game. The status is still PLAYING
    // below, so it is the animation and not a finished game that has to block the touch.
    Hero()->OnAnimHappy();
    sounds.clear();
    Touch(Thing("obstacle_circle_small(Clone)", "Obstacle"));
    EXPECT_EQ(game->GameStatus(), GameController::STATUS_PLAYING);
    EXPECT_EQ(Marks(), 0u);
    EXPECT_TRUE(sounds.empty());
}

TEST_F(Stickman, FacingTurnsToTheBagAndKeepsItsSideWhenLevel) {
    struct Case {
        bool right;
        float bagDx;
        bool turnsRight;
    };
    Play(2);
    // A bare marker takes the bag's place, so it can be put on either side of the hero at will.
    engine::GameObject* bag = Thing("Marker", "Untagged");
    Hero()->bag = bag;
    // In the first case the hero faces right with the bag one unit to its left, so isRight becomes
    // false and the scale -1. With an offset of 0 both starting sides must stay as they were.
    for (Case c : {Case{true, -1, false}, Case{false, 1, true}, Case{true, 0, true}, Case{false, 0, false}}) {
        SCOPED_TRACE(testing::Message() << (c.right ? "right" : "left") << ", bag at " << c.bagDx);
        // The flag and the mirrored scale describe the same side and are both checked below, so
        // they have to start out in agreement.
        Hero()->isRight = c.right;
        Hero()->objStick->transform().localScale = {c.right ? 1.f : -1.f, 1};
        // Placed relative to the hero, so only the sideways offset differs between cases, wherever
        // the hero stands.
        bag->transform().SetPosition(Hero()->transform().Position() + engine::Vec2{c.bagDx, 1});
        Frame();
        EXPECT_EQ(Hero()->isRight, c.turnsRight);
        EXPECT_EQ(Hero()->objStick->transform().localScale.x, c.turnsRight ? 1 : -1);
    }
}

TEST_F(Stickman, AWalkingHeroStopsWhereItIsHit) {
    Play(7);  // one unit to the right and back, a second each way
    const float start = Hero()->transform().localPosition.x;
    Seconds(0.5);
    // Half of a one-second leg is about half a unit at an even pace; 0.3 leaves slack.
    EXPECT_GT(Hero()->transform().localPosition.x - start, 0.3f);
    EXPECT_EQ(Hero()->animator->CurrentState(), "walk");

    Touch(Thing("obstacle_circle_small(Clone)", "Obstacle"));
    // Measured after the touch, so movement during the touch itself is not held against the hero.
    const float hitAt = Hero()->transform().localPosition.x;
    Seconds(0.5);
    EXPECT_NEAR(Hero()->transform().localPosition.x, hitAt, 1e-3f);
    EXPECT_EQ(Hero()->animator->CurrentState(), "blood");
}

TEST_F(Stickman, EnablingWearsTheRecordsLookAndRedrawsItsStains) {
    struct Case {
        int hat, shown;
        bool logged;
    };
    const std::vector<SplatterData> marks = {SplatterData{{-1, -2}, {1, 1, 1}, {0, 0, 40}, {1, 1, 1, 0.5f}},
                                             SplatterData{{1.2f, -3}, {1, 1, 1}, {0, 0, 300}, {1, 1, 1, 0.9f}}};
    // Hat 5 is worn as recorded and logs nothing. Hat 25 falls back to hat 0 and logs one "No hat"
    // error.
    for (Case c : {Case{5, 5, false}, Case{25, 0, true}}) {
        SCOPED_TRACE(testing::Message() << "hat " << c.hat);
        GameDataController::gameData.currentHat = c.hat;
        GameDataController::gameData.currentBody = 7;
        // The record has to be filled before Play, because the hero reads its look and stains when
        // it is enabled.
        GameDataController::gameData.ListSplatter = marks;
        const int errors = log.ErrorsContaining("No hat");
        Play(2);
        StickmanController* hero = Hero();
        for (size_t i = 0; i < hero->listHats.size(); ++i)
            EXPECT_EQ(hero->listHats[i]->ActiveSelf(), static_cast<int>(i) == c.shown) << "hat " << i;
        EXPECT_EQ(log.ErrorsContaining("No hat") - errors, c.logged ? 1 : 0);
        EXPECT_EQ(hero->bodyMesh->Frame(), 7);

        engine::Transform& stains = hero->tfSplatter->transform();
        ASSERT_EQ(stains.ChildCount(), 2);
        for (int i = 0; i < 2; ++i) {
            engine::GameObject* stain = stains.GetChild(i)->gameObject();
            EXPECT_EQ(stain->transform().localPosition, marks[i].position);
            // A 2D transform has a single angle, so only the z part of the recorded rotation is
            // used.
            EXPECT_EQ(stain->transform().localRotation, marks[i].rotate.z);
            EXPECT_EQ(stain->GetComponent<engine::SpriteRenderer>()->color, marks[i].color);
        }

        // The next mark lands somewhere on the chest or the head, at a whole degree, and its
        // strength is drawn apart from what the stain shows now.
        const SplatterData& next = hero->nextData;
        EXPECT_GE(next.position.x, -1.5f);
        EXPECT_LE(next.position.x, 1.5f);
        EXPECT_GE(next.position.y, -3.5f);
        EXPECT_LE(next.position.y, -1);
        EXPECT_EQ(next.rotate.z, std::floor(next.rotate.z));
        EXPECT_GE(next.color.a, 0.2f);
        EXPECT_EQ(hero->GetSplatterData().position, next.position);
        EXPECT_EQ(hero->GetSplatterData().rotate, next.rotate);
        // The stored mark shares position and rotation with nextData but not its colour: it is
        // plain white, whatever alpha nextData has drawn.
        EXPECT_EQ(hero->GetSplatterData().color, engine::Color::White());
    }
}

TEST_F(Stickman, TheNextLevelsHeroKeepsTheStainsOnlyAcrossAnEpisodesEnd) {
    struct Case {
        int from;
        int stains;
    };
    for (Case c : {Case{6, 0}, Case{19, 2}}) {  // inside episode 0, then from its last position
        SCOPED_TRACE(testing::Message() << "from level " << c.from);
        GameDataController::gameData.ListSplatter = {SplatterData{}, SplatterData{{1, -2}, {1, 1, 1}, {}, {}}};
        GameDataController::SetCurrentLevelID(c.from);
        GameDataController::SetCurrentEpisodeID(c.from / GameDataController::LEVELS_PER_EPISODE);
        // The step to the next level settles the stains in the record, so it must come before
        // Play, where the new hero draws whatever is left: none from level 6, both from level 19.
        GameDataController::SetNextLevel();
        Play(c.from + 1);
        EXPECT_EQ(Hero()->tfSplatter->transform().ChildCount(), c.stains);
    }
}
