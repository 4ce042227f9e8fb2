/*
 * Loads a fixture level through the loader and checks the objects that appear in the scene against
 * values written out here. The flow is then reversed: the scene writer turns the live level back
 * into a record, which is compared with the one read from the file. Between these, the clearing
 * tests hold references to level objects across a clear and see whether they have gone dead. The
 * last test uses neither loader nor fixture; it registers the templates itself and makes a copy of
 * each.
 */
#include <gtest/gtest.h>

#include "LoaderFixture.h"
#include "core/StickmanController.h"
#include "engine/render/SpriteRenderer.h"
#include "items/bag/BagSnap.h"
#include "items/cannon/GameItemCannon.h"
#include "items/teleport/TeleportObject.h"
#include "loader/LevelKinds.h"

using namespace core;
using namespace items;
using namespace leveldata;
using namespace loader;

namespace {

// One expected object. `kind` is the key given to Objects(), `name` is what the copy is called in
// the scene, and `at` and `rotation` are compared with Position() and Rotation() within 0.01.
struct Kind {
    const char* kind;  // the template's name
    const char* name;
    const char* tag;
    engine::Vec2 at;
    float rotation;
};

// Level 1 of the fixtures holds one of every kind (three stars).
const Kind kKinds[] = {
    {"Star", "Star(Clone)", "Star", {-2, 5}, 0},
    {"platform_rect", "platform_rect(Clone)", "Platform", {0, -4.3f}, 0},
    {"platform_circle_tiny", "platform_circle_tiny(Clone)", "Platform", {-2.8f, 3.5f}, 0},
    {"platform_circle_small", "platform_circle_small(Clone)", "Platform", {-1.4f, 3.5f}, 0},
    {"platform_circle_medium", "platform_circle_medium(Clone)", "Platform", {0.2f, 3.5f}, 0},
    {"obstacle_circle_small", "obstacle_circle_small(Clone)", "Obstacle", {1.6f, 3.5f}, 0},
    {"obstacle_circle_medium", "obstacle_circle_medium(Clone)", "Obstacle", {2.6f, 2.2f}, 0},
    {"obstacle_stick_medium", "obstacle_stick_medium(Clone)", "Obstacle", {-2, 2.2f}, 30},
    {"obstacle_rect", "obstacle_rect(Clone)", "Wall", {0.4f, 1.9f}, 10},
    {"Cannon", "Cannon(Clone)", "Cannon", {-2.2f, 0.8f}, 0},
    {"Seesaw", "Seesaw(Clone)", "Seesaw", {1.8f, 0.8f}, 5},
    {"Wind", "Wind(Clone)", "Wind", {-2.6f, -1}, 0},
    {"ForbiddenArea", "ForbiddenArea(Clone)", "ForbiddenArea", {-1.2f, -1}, 15},
    {"Balloon", "Balloon(Clone)", "Balloon", {0, -1}, 0},
    {"Spike", "Spike(Clone)", "Spike", {1.3f, -1}, 0},
    {"Dynamite", "Dynamite(Clone)", "Dynamite", {2.6f, -1}, 0},
    {"Teleport", "Teleport(Clone)", "Teleport", {0, 0}, 0},  // placed by its ends
    {"Bee", "Bee(Clone)", "Bee", {-1.2f, -2.2f}, 45},
    {"Bouncy", "Bouncy(Clone)", "Bouncy", {0, -2.3f}, -10},
    {"Nail", "Nail(Clone)", "Nail", {1.2f, -2.2f}, 0},
    {"Rocket", "Rocket(Clone)", "Rocket", {-0.2f, 4.6f}, 90},
    {"Rope", "Rope(Clone)", "Rope", {2.8f, 5.6f}, -20},
};

// Same count, and each written record where the file put it (bodies round off a little).
template <class Record>
void ExpectSamePlaces(const std::vector<Record>& written, const std::vector<Record>& file) {
    // A failed ASSERT returns from this helper only. It keeps the loop from indexing past the
    // shorter list, but the calling test carries on.
    ASSERT_EQ(written.size(), file.size());
    for (size_t i = 0; i < file.size(); ++i) {
        EXPECT_NEAR(written[i].x, file[i].x, 1e-3f);
        EXPECT_NEAR(written[i].y, file[i].y, 1e-3f);
        EXPECT_NEAR(written[i].rotate, file[i].rotate, 1e-3f);
    }
}

}  // namespace

// Only the first object of each kind is compared with the table, so a kind placed more than once
// needs its own count, as the stars have below.
TEST_F(LoaderTest, BuildsEveryKindFromItsTemplateWhereTheFileSays) {
    Load(1);
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        const LevelManager::ObjectList& list = loader->Objects(kind.kind);
        // front() on an empty list is undefined, so this has to stop the test before the next line
        // runs. The kinds further down the table then go unchecked.
        ASSERT_FALSE(list.empty());
        const engine::GameObject* object = list.front().Get();
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->Name(), kind.name);
        EXPECT_EQ(object->tag, kind.tag);
        // Every kind must hang directly under the container, because the clearing tests take an
        // empty container as proof that the level is gone.
        EXPECT_EQ(object->transform().Parent(), &loader->_containerTransform->transform());
        // The balloon may settle a hair before it holds still.
        EXPECT_NEAR(object->transform().Position().x, kind.at.x, 0.01f);
        EXPECT_NEAR(object->transform().Position().y, kind.at.y, 0.01f);
        EXPECT_NEAR(object->transform().Rotation(), kind.rotation, 0.01f);
        EXPECT_NEAR(object->transform().localScale.y, 1, 1e-4f);  // grown in completely
    }
    EXPECT_EQ(loader->Objects("Star").size(), 3u);
    EXPECT_EQ(loader->levelShape, 2);
    ASSERT_TRUE(loader->GetCurrentLevelData());
    EXPECT_EQ(loader->GetCurrentLevelData()->levelShape, 2);
}

// Follows values from the level's records into the components that use them: the walk into the
// hero, the sizes into the sprites, the aim into the cannon and the two ends into the teleport.
TEST_F(LoaderTest, HandsEachObjectItsRecord) {
    Load(1);
    // The hero's root is what the mice look for; its body carries the tag and the walk.
    ASSERT_TRUE(loader->_LevelNubbo);
    EXPECT_EQ(loader->_LevelNubbo->Name(), "Nubbo(Clone)");
    // Finding the root by name must give the very object the loader remembers, so a second hero
    // found first would fail here.
    EXPECT_EQ(scene.Find("Nubbo(Clone)"), loader->_LevelNubbo.Get());
    EXPECT_EQ(loader->_LevelNubbo->transform().Position(), engine::Vec2(-1.5f, -3.3f));
    engine::GameObject* body = scene.FindWithTag("Nubbo");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->Name(), "Stickman");
    auto* stickman = body->GetComponent<StickmanController>();
    ASSERT_NE(stickman, nullptr);
    // The hero and the bag point at each other: the controller holds the bag, and the bag's snap
    // holds the hero's root rather than the tagged body.
    EXPECT_EQ(stickman->bag, loader->_LevelNubboBag);
    EXPECT_FLOAT_EQ(stickman->timeMoving, 1.5f);
    EXPECT_EQ(stickman->speed, engine::Vec2(0.5f, 0));

    ASSERT_TRUE(loader->_LevelNubboBag);
    EXPECT_EQ(loader->_LevelNubboBag->Name(), "Bag(Clone)");
    auto* snap = loader->_LevelNubboBag->GetComponent<BagSnap>();
    ASSERT_NE(snap, nullptr);
    EXPECT_EQ(snap->nubbo, loader->_LevelNubbo);
    EXPECT_FALSE(snap->isWaitForBag);

    const engine::GameObject* platform = loader->Objects("platform_rect").front().Get();
    // The record's width and height go into the sprite's size, not into the transform, whose y
    // scale the table test expects to stay 1.
    EXPECT_EQ(platform->GetComponent<engine::SpriteRenderer>()->size, engine::Vec2(5, 0.7f));
    const engine::GameObject* wall = loader->Objects("obstacle_rect").front().Get();
    EXPECT_EQ(wall->GetComponent<engine::SpriteRenderer>()->size, engine::Vec2(0.8f, 1.2f));

    const auto* cannon = loader->Objects("Cannon").front()->GetComponent<GameItemCannon>();
    // Mirroring and aim sit on two separate parts, -1 on _tfPosition and 20 degrees on _tfAngle.
    // The cannon's own rotation stays 0, as kKinds expects.
    EXPECT_EQ(cannon->_tfPosition->transform().localScale.x, -1);
    EXPECT_EQ(cannon->_tfAngle->transform().localRotation, 20);
    EXPECT_EQ(cannon->_force, 300);
    EXPECT_FALSE(cannon->_bulletRigid2D->Simulated());

    const auto* teleport = loader->Objects("Teleport").front()->GetComponent<TeleportObject>();
    EXPECT_EQ(teleport->_inputObject->transform().Position(), engine::Vec2(-2.5f, -2.2f));
    EXPECT_EQ(teleport->_outputObject->transform().Position(), engine::Vec2(2.5f, -2.2f));
    EXPECT_FLOAT_EQ(teleport->_outputObject->transform().Rotation(), 180);
}

TEST_F(LoaderTest, ClearingDestroysTheLevelAtOnce) {
    // Taken before the load, so the last check also catches objects left anywhere in the scene,
    // not just under the container.
    const size_t before = scene.ObjectCount();
    Load(1);
    // A Ref reads as false once its object is destroyed. These are taken before the clear and
    // tested with no frame in between, so a destruction put off to the end of the frame would
    // fail.
    engine::Ref<engine::GameObject> obstacle = loader->Objects("obstacle_circle_small").front();
    engine::Ref<engine::GameObject> hero = loader->_LevelNubbo;

    // A value other than zero, so that the 0 expected afterwards can only come from the clear.
    loader->SetCurrentStar(2);
    loader->LevelDesignClearAll();
    EXPECT_FALSE(obstacle);
    EXPECT_FALSE(hero);
    EXPECT_FALSE(loader->_LevelNubboBag);
    EXPECT_EQ(loader->_containerTransform->transform().ChildCount(), 0);
    EXPECT_TRUE(loader->Objects("Star").empty());
    EXPECT_TRUE(loader->Objects("Rope").empty());
    EXPECT_EQ(loader->CurrentStar(), 0);
    EXPECT_EQ(scene.ObjectCount(), before);
}

// A level object that lets go of what it holds when it is switched off, as a balloon drops
// its catch: the catch lands back in the level's container.
struct DropsItsCatch : engine::Component {
    engine::Ref<engine::GameObject> caught;
    engine::Ref<engine::GameObject> container;
    void OnDisable() override {
        // Both ends are tested because either may already be destroyed when the holder is switched
        // off.
        if (caught && container) caught->transform().SetParent(&container->transform());
    }
};

TEST_F(LoaderTest, ClearingAlsoTakesWhatLandsInTheContainerMeanwhile) {
    Load(1);
    engine::Transform& container = loader->_containerTransform->transform();
    // The last child is the hardest case: on a walk from front to back, the catch lands in the
    // container while the final original child is being handled, and a walk over a fixed list
    // would miss it.
    engine::GameObject* holder = container.GetChild(container.ChildCount() - 1)->gameObject();
    auto* drops = holder->AddComponent<DropsItsCatch>();
    // The catch starts as the holder's child and would go with it, but OnDisable moves it out to
    // the container first.
    drops->caught = scene.CreateObject("Catch", &holder->transform());
    drops->container = loader->_containerTransform;

    loader->LevelDesignClearAll();
    EXPECT_EQ(container.ChildCount(), 0);
    EXPECT_FALSE(drops->caught);
}

// Reads the scene back after a load and expects the record it came from. Bodies are compared by
// place within a tolerance, other records exactly.
TEST_F(LoaderTest, SceneWriterRecordsTheLiveLevel) {
    Load(1);
    // Set on the loader after the load, so the flag in the written record must come from the
    // loader's present state.
    loader->isWaterLevel = true;
    // The number only names the record: level 1 is loaded, yet the name becomes "Level 7" while
    // the shape is still 2.
    LevelData written = loader->GetLevelData(7);
    const LevelData& file = *loader->_levelData;

    EXPECT_EQ(written.name, "Level 7");
    EXPECT_EQ(written.levelShape, 2);
    EXPECT_TRUE(written.isWaterLevel);
    ASSERT_EQ(written.listStars.size(), 3u) << "every star, so a saved level keeps them all";
    // Writing must leave the level as it was, with its three stars still listed.
    EXPECT_EQ(loader->Objects("Star").size(), 3u);

    ASSERT_EQ(written.listPlatform.size(), 1u);
    EXPECT_FLOAT_EQ(written.listPlatform[0].width, 5);
    EXPECT_FLOAT_EQ(written.listPlatform[0].height, 0.7f);
    ExpectSamePlaces(written.listObstacleRecMedium, file.listObstacleRecMedium);
    EXPECT_EQ(written.listObstacleRecMedium[0].GetSize(), file.listObstacleRecMedium[0].GetSize());
    ExpectSamePlaces(written.listObstacleStickMedium, file.listObstacleStickMedium);
    ExpectSamePlaces(written.listObstacleSmall, file.listObstacleSmall);
    ExpectSamePlaces(written.listPlatformCircleTiny, file.listPlatformCircleTiny);
    // These four lists are compared whole with the records' own equality, without the tolerance
    // given to places elsewhere.
    EXPECT_EQ(written.listWindObject, file.listWindObject);
    EXPECT_EQ(written.listForbiddenObject, file.listForbiddenObject);
    EXPECT_EQ(written.listSpikeObject, file.listSpikeObject);
    EXPECT_EQ(written.listDynamite, file.listDynamite);
    ASSERT_EQ(written.listTeleport.size(), 1u);
    EXPECT_EQ(written.listTeleport[0].inputObject.GetPosition(), file.listTeleport[0].inputObject.GetPosition());
    EXPECT_EQ(written.listTeleport[0].outputObject.GetRotate(), file.listTeleport[0].outputObject.GetRotate());
    ExpectSamePlaces(written.listBee, file.listBee);
    ExpectSamePlaces(written.listBouncy, file.listBouncy);
    ExpectSamePlaces(written.listNail, file.listNail);
    ExpectSamePlaces(written.listRocket, file.listRocket);
    ExpectSamePlaces(written.listRope, file.listRope);  // rotation included: the loader applies it
    ExpectSamePlaces(written.listSeesawObject, file.listSeesawObject);
    ASSERT_EQ(written.listCannonObject.size(), 1u);
    EXPECT_EQ(written.listCannonObject[0].scaleX, -1);
    EXPECT_EQ(written.listCannonObject[0].rotate, 20);
    EXPECT_EQ(written.listCannonObject[0].listMouseObjects.size(), 2u);  // the template's two mice
    ASSERT_EQ(written.listBalloonObject.size(), 1u);
    EXPECT_EQ(written.listBalloonObject[0].scaleX, -1);
    EXPECT_TRUE(written.listBalloonObject[0].isFlyUp);
    EXPECT_FALSE(written.bag.isWaitForBag);
    EXPECT_FLOAT_EQ(written.helix.timeMoving, 1.5f);
}

TEST(LevelPrefabs, EveryTemplateIsInTheLibraryUnderItsName) {
    // The copies below are requested by path from the library, so the templates must be registered
    // first.
    RegisterLevelPrefabs();
    engine::Scene scene;
    // Stops the loop from passing on an empty or shortened list. Adding or removing a kind means
    // changing this number too.
    ASSERT_EQ(LevelKinds().size(), 24u);
    for (const LevelKind& kind : LevelKinds()) {
        const engine::Prefab shipped = kind.prefab();
        SCOPED_TRACE(shipped.name);
        EXPECT_EQ(shipped.name, kind.name);
        // The template is built directly above and fetched here by folder and name. Both must
        // agree, since the copy's name is the template's with "(Clone)" added.
        engine::GameObject* copy = scene.Instantiate(kLevelPrefabFolder + shipped.name);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->Name(), shipped.name + "(Clone)");
    }
}
