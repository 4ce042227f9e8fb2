/*
 * Builds a level in the scene from its JSON record, tears it down again, and can read a live scene
 * back into a record. LoadLevelData runs as a sequence with waits in between: read the text, clear
 * the old level, parse, build the platforms, then the hero, the bag and the rest. The objects hang
 * under one container and are also listed by kind; GameUpdate counts the obstacle lists to notice
 * when a destructive level has none left. A load counter lets the newest load win when several
 * overlap, and GetLevelData refills the same lists from the scene's tags.
 */
#include "core/LevelManager.h"

#include <algorithm>
#include <string>

#include "core/BagSnap.h"
#include "core/GameController.h"
#include "core/LevelDataControler.h"
#include "core/LevelDataJson.h"
#include "core/StickmanController.h"
#include "engine/platform/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "foundation/Logger.h"
#include "items/GameItemBalloon.h"
#include "items/GameItemCannon.h"
#include "items/GameItemDynamite.h"
#include "items/GameItemForbiddenArea.h"
#include "items/GameItemSpike.h"
#include "items/GameItemWind.h"
#include "items/PlatformScale.h"
#include "items/TeleportObject.h"
#include "prefabs/LevelPrefabs.h"
#include "progress/Constant.h"
#include "progress/GameDataController.h"
#include "ui/MenuInGame.h"

using Zentrik::Logger;

namespace {
// Pauses between the stages of a load. Together they hold it for half a second (0.2 + 0.1 + 0.2),
// on top of two waits for the end of a frame; a level that failed to parse waits out just the
// first.
constexpr double kAfterParseSeconds = 0.2;
constexpr double kAfterPlatformsSeconds = 0.1;
constexpr double kAfterObjectsSeconds = 0.2;

void Place(engine::GameObject* object, const ObjectData& data) {
    object->transform().SetPosition(data.GetPosition().ToVec2());
}

void PlaceTurned(engine::GameObject* object, const ObjectData& data) {
    Place(object, data);
    object->transform().SetRotation(data.GetRotate().z);
}

// An object marked for destruction can still be reached until it is really gone, so a filled
// reference alone does not prove that it is in play.
bool Alive(const engine::Ref<engine::GameObject>& object) { return object && !object->DestroyPending(); }

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }
}  // namespace

LevelManager::LevelManager()
    : _nubboPrefab(prefabs::Nubbo()),
      _bagPrefab(prefabs::Bag()),
      _starPrefab(prefabs::Star()),
      _platformPrefab(prefabs::PlatformRect()),
      _platformCircleTiny(prefabs::PlatformCircleTiny()),
      _platformCircleSmall(prefabs::PlatformCircleSmall()),
      _platformCircleMedium(prefabs::PlatformCircleMedium()),
      _obstacleCircleSmall(prefabs::ObstacleCircleSmall()),
      _obstacleCircleMedium(prefabs::ObstacleCircleMedium()),
      _obstacleStickMedium(prefabs::ObstacleStickMedium()),
      _obstacleRecMedium(prefabs::ObstacleRect()),
      _cannonObjectPrefab(prefabs::Cannon()),
      _seesawObjectPrefab(prefabs::Seesaw()),
      _windObjectPrefab(prefabs::Wind()),
      _teleportObjectPrefab(prefabs::Teleport()),
      _forbiddenPrefab(prefabs::ForbiddenArea()),
      _balloonPrefab(prefabs::Balloon()),
      _spikePrefab(prefabs::Spike()),
      _dynamitePrefab(prefabs::Dynamite()),
      _beePrefab(prefabs::Bee()),
      _bouncyPrefab(prefabs::Bouncy()),
      _nailPrefab(prefabs::Nail()),
      _rocketPrefab(prefabs::Rocket()),
      _ropePrefab(prefabs::Rope()) {}

void LevelManager::Awake() {
    SingletonMonoBehavior::Awake();
    if (Instance() != this) return;
    if (!_containerTransform) _containerTransform = scene().CreateObject("LevelContainer", &transform());
}

// Has to be started as a sequence, as RestartLevel and LevelDesignLoadLevel do. Numbers below 1
// are taken as level 1. The old level stays in the scene until the new text has been read, and
// isLoadingDone stays false until the last step, so GameUpdate holds off meanwhile.
engine::Sequence LevelManager::LoadLevelData(int lid) {
    // A later load makes this one stop at its next wait; so does this loader going away.
    const uint64_t load = ++loads_;
    const engine::Ref<LevelManager> self(this);
    // Asks self first: loads_ is a member, and reading it after the manager is gone would touch
    // dead memory. The test is repeated after each wait, because another load can have started
    // there. If load 1 is waiting when load 2 begins, loads_ is 2, and load 1 returns without
    // clearing or building anything more.
    auto superseded = [&] { return !self || loads_ != load; };

    if (lid < 1) lid = 1;
    isLoadingDone = false;
    co_await engine::EndOfFrame();
    if (superseded()) co_return;

    const bool destructive = Constant::IS_DESTRUCTIVE();
    Logger::Important(std::string("Constant.IS_DESTRUCTIVE: ") + (destructive ? "True" : "False"));
    std::string path = LevelResourceName(lid, destructive);
    std::optional<std::string> text = engine::Resources::LoadText(path);
    if (!text) {
        // Level numbers are 1-based, episodes 0-based: level 1 lives in episode 0.
        Logger::Error("No level file " + path + ": back to level 1");
        // The fallback is stored as the current level, so a later RestartLevel, which reads the
        // stored number, asks for level 1 and not for the missing file again.
        GameDataController::SetCurrentEpisodeID(0);
        GameDataController::SetCurrentLevelID(1);
        GameDataController::SaveData();
        lid = 1;
        path = LevelResourceName(lid, destructive);
        text = engine::Resources::LoadText(path);
    }
    Logger::Important("Load level:" + path);
    co_await engine::EndOfFrame();
    if (superseded()) co_return;

    // Clearing comes before parsing, so a broken file leaves an empty container instead of the
    // previous level. An empty text skips the parser and counts as no level.
    LevelDesignClearAll();
    _levelData.reset();
    if (text && !text->empty()) _levelData = ParseLevelData(*text, path);
    if (_levelData) {
        levelShape = _levelData->levelShape;
        LevelDataControler::levelData = *_levelData;
    } else {
        Logger::Error("Level " + path + " has nothing to build");
    }
    co_await engine::WaitSeconds(kAfterParseSeconds);
    if (superseded()) co_return;

    if (_levelData) {
        BuildPlatforms();
        // The game is set to playing once the platforms stand, a tenth of a second before the hero
        // and bag are made, so code reacting to this status cannot count on them yet.
        if (GameController* game = GameController::Instance()) game->SetGameStatus(GameController::STATUS_PLAYING);
        co_await engine::WaitSeconds(kAfterPlatformsSeconds);
        if (superseded()) co_return;

        BuildLevelObjects();
        co_await engine::WaitSeconds(kAfterObjectsSeconds);
        if (superseded()) co_return;
    }

    // Reached with or without a level, so the menu is refreshed and isLoadingDone is raised even
    // when there was nothing to build. A superseded load does not get here and leaves both to the
    // newer one.
    if (MenuInGame* menu = MenuInGame::Instance()) menu->OnUpdateData();
    currentStar = 0;
    isLoadingDone = true;
}

// Reloads the level number stored in the game data. LevelDesignLoadLevel does not store its
// number, so a restart after it goes by the stored one.
void LevelManager::RestartLevel() { StartSequence(LoadLevelData(GameDataController::CurrentLevelID())); }

void LevelManager::LevelDesignLoadLevel(int lid) { StartSequence(LoadLevelData(lid)); }

// Hangs the new object under the container, which is what LevelDesignClearAll empties; something
// made another way would not be removed with the level.
engine::GameObject* LevelManager::Create(const engine::Prefab& prefab) {
    return scene().Instantiate(prefab, _containerTransform ? &_containerTransform->transform() : nullptr);
}

// The scale has to be a copy: callers pass the object's own localScale, which the first line
// overwrites before the tween needs the full size as its target.
void LevelManager::Appear(engine::GameObject* object, engine::Vec2 scale) {
    object->transform().localScale = scale * kAppearFrom;
    scene().Tweens().Scale(object, scale, kAppearSeconds);
}

// Platforms grow by sprite width instead of scale, so the growing-in at the end of
// BuildLevelObjects leaves them out. One without a sprite renderer is placed at once with no
// growth.
void LevelManager::BuildPlatforms() {
    if (!_levelData) return;
    for (const PlatformData& record : _levelData->listPlatform) {
        engine::GameObject* platform = Create(_platformPrefab);
        PlaceTurned(platform, record);
        if (auto* sprite = platform->GetComponent<engine::SpriteRenderer>()) {
            // The platform grows out of its centre to its full width.
            sprite->size = {0, 0};
            // The tween outlives this call, so it holds a reference it can test for a destroyed
            // sprite, and a copy of the height, because the next load may reset _levelData before
            // the growth ends. Halfway through, a platform 4 wide and 1 high is drawn 2 by 1.
            const engine::Ref<engine::SpriteRenderer> drawn(sprite);
            const float height = record.height;
            scene()
                .Tweens()
                .Value(platform, 0.f, record.width, kGrowSeconds,
                       [drawn, height](float width) {
                           if (drawn) drawn->size = {width, height};
                       })
                .SetEase(engine::Ease::Linear);
        }
        if (auto* scale = platform->GetComponent<PlatformScale>()) scale->SetData(record);
        _LevelPlatformList.push_back(platform);
    }
}

void LevelManager::BuildLevelObjects() {
    if (!_levelData) return;
    const LevelData& level = *_levelData;

    engine::GameObject* hero = Create(_nubboPrefab);
    Place(hero, level.helix);
    engine::GameObject* bag = Create(_bagPrefab);
    Place(bag, level.bag);
    Appear(bag, bag->transform().localScale);
    _LevelNubbo = hero;
    _LevelNubboBag = bag;
    // The link runs both ways: BagSnap gets the hero, StickmanController gets the bag. A template
    // lacking either part is logged and the build goes on.
    if (auto* snap = bag->GetComponent<BagSnap>()) {
        snap->nubbo = hero;
        snap->isWaitForBag = level.bag.isWaitForBag;
    } else {
        Logger::Error("The bag template has no BagSnap");
    }
    if (auto* stickman = hero->GetComponentInChildren<StickmanController>(true)) {
        stickman->bag = bag;
        stickman->timeMoving = level.helix.timeMoving;
        stickman->speed = level.helix.speed;
    } else {
        Logger::Error("The hero template has no StickmanController");
    }
    if (GameController* game = GameController::Instance()) game->_bag = bag;

    // Each kind in file order; a template without its kind's component is only created.
    auto build = [this](const auto& records, const engine::Prefab& prefab, ObjectList& list, auto setUp) {
        // The final scaling reads the scale that setUp left behind, so a record's own scale has to
        // be applied in setUp and not later.
        for (const auto& record : records) {
            engine::GameObject* object = Create(prefab);
            setUp(object, record);
            list.push_back(object);
        }
    };
    // The size goes to the sprite, not the transform, so growing in by scale does not disturb it.
    auto setSize = [](engine::GameObject* object, const ObstacleRecMedium& record) {
        PlaceTurned(object, record);
        if (auto* sprite = object->GetComponent<engine::SpriteRenderer>()) sprite->size = record.GetSize().ToVec2();
    };
    auto seesaw = [](engine::GameObject* object, const SeesawObject& record) {
        Place(object, record);
        // The local rotation is set here and GetLevelData reads the local rotation back, so the
        // two must change together.
        object->transform().localRotation = record.rotate;
    };
    // The cannon is not placed here: the whole record goes to the component. The wind, balloon,
    // spike, dynamite and teleport steps work the same way.
    auto cannon = [](engine::GameObject* object, const CannonObject& record) {
        if (auto* item = object->GetComponent<GameItemCannon>()) item->SetCannonData(record);
    };
    auto wind = [](engine::GameObject* object, const WindObject& record) {
        if (auto* item = object->GetComponent<GameItemWind>()) item->SetData(record);
    };
    auto forbidden = [](engine::GameObject* object, const ForbiddenObject& record) {
        PlaceTurned(object, record);
        if (auto* item = object->GetComponent<GameItemForbiddenArea>()) item->SetSize(record.GetSize());
    };
    auto balloon = [](engine::GameObject* object, const BalloonObject& record) {
        if (auto* item = object->GetComponent<GameItemBalloon>()) item->SetBalloonData(record);
    };
    auto spike = [](engine::GameObject* object, const SpikeObject& record) {
        if (auto* item = object->GetComponent<GameItemSpike>()) item->SetData(record);
    };
    auto dynamite = [](engine::GameObject* object, const DynamiteObject& record) {
        if (auto* item = object->GetComponent<GameItemDynamite>()) item->SetData(record);
    };
    auto teleport = [](engine::GameObject* object, const TeleportObjectData& record) {
        if (auto* item = object->GetComponent<TeleportObject>()) item->SetData(record);
    };

    // Each line ties a record list to its template, its object list and its set-up. A new kind
    // needs a line here, a place in ClearLists so that stale references go, and a block in
    // GetLevelData to be read back.
    build(level.listStars, _starPrefab, _LevelStarsList, Place);
    build(level.listPlatformCircleTiny, _platformCircleTiny, _LevelPlatformCircleTiny, Place);
    build(level.listPlatformCircleSmall, _platformCircleSmall, _LevelPlatformCircleSmall, Place);
    build(level.listPlatformCircleMedium, _platformCircleMedium, _LevelPlatformCircleMedium, Place);
    build(level.listObtacleSmall, _obstacleCircleSmall, _LevelObstacleCircleSmall, Place);
    build(level.listObtacleMedium, _obstacleCircleMedium, _LevelObstacleCircleMedium, Place);
    build(level.listObstacleStickMedium, _obstacleStickMedium, _LevelObstacleStickMedium, PlaceTurned);
    build(level.listObstacleRecMedium, _obstacleRecMedium, _LevelObstacleRecMedium, setSize);
    build(level.listCannonObject, _cannonObjectPrefab, _LevelCannonObject, cannon);
    build(level.listSeesawObject, _seesawObjectPrefab, _LevelSeesawObject, seesaw);
    build(level.listWindObject, _windObjectPrefab, _LevelWindObject, wind);
    build(level.listForbiddenObject, _forbiddenPrefab, _LevelForbiddenObject, forbidden);
    build(level.listBalloonObject, _balloonPrefab, _LevelBalloonObject, balloon);
    build(level.listSpikeObject, _spikePrefab, _LevelSpikeObject, spike);
    build(level.listDynamite, _dynamitePrefab, _LevelDynamiteObject, dynamite);
    build(level.listTeleport, _teleportObjectPrefab, _LevelTeleports, teleport);
    build(level.listBee, _beePrefab, _LevelBees, PlaceTurned);
    build(level.listBouncy, _bouncyPrefab, _LevelBouncy, PlaceTurned);
    build(level.listNail, _nailPrefab, _LevelNail, Place);
    build(level.listRocket, _rocketPrefab, _LevelRocket, PlaceTurned);
    build(level.listRope, _ropePrefab, _LevelRope, PlaceTurned);

    // Everything but cannons, teleports, ropes and the hero grows in, back to the scale it has
    // now (a balloon's record may have mirrored it).
    for (ObjectList* list :
         {&_LevelStarsList, &_LevelPlatformCircleTiny, &_LevelPlatformCircleSmall, &_LevelPlatformCircleMedium,
          &_LevelObstacleCircleSmall, &_LevelObstacleCircleMedium, &_LevelObstacleStickMedium, &_LevelObstacleRecMedium,
          &_LevelSeesawObject, &_LevelWindObject, &_LevelForbiddenObject, &_LevelBalloonObject, &_LevelSpikeObject,
          &_LevelDynamiteObject, &_LevelBees, &_LevelBouncy, &_LevelNail, &_LevelRocket})
        for (const auto& object : *list) Appear(object.Get(), object->transform().localScale);
}

// Forgets the references without destroying anything, which is why GetLevelData can call it on a
// live level. The hero and bag are held apart and are not touched.
void LevelManager::ClearLists() {
    for (ObjectList* list :
         {&_LevelStarsList, &_LevelPlatformList, &_LevelPlatformCircleTiny, &_LevelPlatformCircleSmall,
          &_LevelPlatformCircleMedium, &_LevelObstacleCircleSmall, &_LevelObstacleCircleMedium,
          &_LevelObstacleStickMedium, &_LevelObstacleRecMedium, &_LevelCannonObject, &_LevelSeesawObject,
          &_LevelWindObject, &_LevelForbiddenObject, &_LevelBalloonObject, &_LevelSpikeObject, &_LevelDynamiteObject,
          &_LevelTeleports, &_LevelBees, &_LevelBouncy, &_LevelNail, &_LevelRocket, &_LevelRope})
        list->clear();
}

void LevelManager::LevelDesignClearAll() {
    ClearLists();
    // At once rather than at the end of the frame: from here on the old level's objects take no
    // contacts, run no updates or sequences and report nothing.
    engine::Scene& level = scene();
    // The hero and bag are destroyed through their own references, so they go even if they no
    // longer hang under the container.
    level.DestroyImmediate(_LevelNubbo.Get());
    level.DestroyImmediate(_LevelNubboBag.Get());
    if (_containerTransform) {
        // Last child first until none is left: a child's callbacks on its way out may move
        // objects into the container (a dropped catch) or out of it.
        engine::Transform& container = _containerTransform->transform();
        // The count is read anew on each pass, since callbacks can change it. A pass has to take
        // its child out or the loop would not end: a pending child left in place would be the last
        // one again next time.
        while (container.ChildCount() > 0) {
            engine::GameObject* child = container.GetChild(container.ChildCount() - 1)->gameObject();
            if (child->DestroyPending()) {  // already on its way out: only take it off the container
                child->transform().SetParent(nullptr);
                continue;
            }
            child->SetActive(false);
            level.DestroyImmediate(child);
        }
    }
    currentStar = 0;
}

// Circles, rectangles and sticks count; spikes, dynamite and the other kinds do not. The lists
// keep their entries when an obstacle is destroyed, so their sizes would overstate what is left:
// five listed with two destroyed gives 3.
int LevelManager::CountLiveObstacles() const {
    int count = 0;
    for (const ObjectList* list :
         {&_LevelObstacleCircleMedium, &_LevelObstacleCircleSmall, &_LevelObstacleRecMedium, &_LevelObstacleStickMedium})
        count += static_cast<int>(std::count_if(list->begin(), list->end(), Alive));
    return count;
}

void LevelManager::GameUpdate() {
    // During a load the lists are empty between clearing and building, and without the loading
    // test that would pass for a level whose obstacles are gone. The count walks four lists, so it
    // is asked last.
    if (!isLoadingDone || !Constant::IS_DESTRUCTIVE() || CountLiveObstacles() > 0) return;
    if (GameController* game = GameController::Instance()) game->OnPassLevel(false, GAME_MECHANIC::GET_BAG);
    Logger::Important("Destructive level no destructive object");
}

// Zero and negative values are ignored, so this method cannot reset the count; clearing or loading
// does. 5 is stored as 3, and 1 after 2 is stored as 1: the value is not a best so far.
void LevelManager::SetCurrentStar(int value) {
    if (value <= 0) return;
    currentStar = std::min(value, 3);
}

void LevelManager::OnSetupStars(const std::vector<StarConfig>& stars) {
    if (!stars.empty()) listStar = stars;
}

// The reverse of the load: it walks the scene by tag, writes the records and refills the object
// lists, so calling it changes this manager as well as returning data. It creates and destroys no
// objects. The shape and the water flag come from the manager's own fields, not from the scene.
LevelData LevelManager::GetLevelData(int lid) {
    LevelData level;
    level.name = "Level " + std::to_string(lid);
    level.levelShape = levelShape;
    level.isWaterLevel = isWaterLevel;
    ClearLists();
    engine::Scene& live = scene();
    auto tagged = [&live](const char* tag) { return live.FindGameObjectsWithTag(tag); };
    // The counterpart of PlaceTurned: the kinds read through it are those whose rotation the
    // loader restores.
    auto turned = [](auto& record, const engine::GameObject* object) {
        record.SetPosition(object->transform().Position());
        record.rotate = object->transform().Rotation();
    };

    // The tag sits on the hero's body, below the hero's own root.
    if (engine::GameObject* body = live.FindWithTag("Nubbo")) {
        engine::GameObject* root = body;
        // Climbs from the body to the object directly under the container. For container, hero,
        // body it stops at the hero; if the container is not above the body, the climb ends at an
        // object without a parent, and the body itself is kept instead.
        while (root->transform().Parent() && root->transform().Parent()->gameObject() != _containerTransform.Get())
            root = root->transform().Parent()->gameObject();
        _LevelNubbo = root->transform().Parent() ? root : body;
        level.helix.SetPosition(body->transform().Position());
        if (auto* stickman = body->GetComponent<StickmanController>()) {
            level.helix.timeMoving = stickman->timeMoving;
            level.helix.speed = stickman->speed;
        }
    }
    if (engine::GameObject* bag = live.FindWithTag("Bag")) {
        _LevelNubboBag = bag;
        level.bag.SetPosition(bag->transform().Position());
        if (auto* snap = bag->GetComponent<BagSnap>()) level.bag.isWaitForBag = snap->isWaitForBag;
    }

    // The last star the search returns is left out of the record.
    std::vector<engine::GameObject*> stars = tagged("Star");
    for (size_t i = 0; i < stars.size(); ++i) {
        if (i + 1 < stars.size()) level.listStars.emplace_back().SetPosition(stars[i]->transform().Position());
        _LevelStarsList.push_back(stars[i]);
    }

    for (engine::GameObject* object : tagged("Platform")) {
        const std::string& name = object->Name();
        // The tag covers several kinds, so the name decides. A platform whose name fits none of
        // the four is neither recorded nor listed.
        if (Contains(name, "platform_rect")) {
            PlatformData& record = level.listPlatform.emplace_back();
            turned(record, object);
            if (auto* sprite = object->GetComponent<engine::SpriteRenderer>()) {
                record.width = sprite->size.x;
                record.height = sprite->size.y;
            }
            if (auto* scale = object->GetComponent<PlatformScale>()) {
                record.timeMoving = scale->timeMoving;
                record.speed = scale->speed;
                record.speedRotate = scale->speedRotate;
                record.maxRotate = scale->maxRotate;
            }
            _LevelPlatformList.push_back(object);
        } else if (Contains(name, "platform_circle_tiny")) {
            level.listPlatformCircleTiny.emplace_back().SetPosition(object->transform().Position());
            _LevelPlatformCircleTiny.push_back(object);
        } else if (Contains(name, "platform_circle_small")) {
            level.listPlatformCircleSmall.emplace_back().SetPosition(object->transform().Position());
            _LevelPlatformCircleSmall.push_back(object);
        } else if (Contains(name, "platform_circle_medium")) {
            level.listPlatformCircleMedium.emplace_back().SetPosition(object->transform().Position());
            _LevelPlatformCircleMedium.push_back(object);
        }
    }

    for (engine::GameObject* object : tagged("Obstacle")) {
        const std::string& name = object->Name();
        if (Contains(name, "obstacle_circle_medium")) {
            level.listObtacleMedium.emplace_back().SetPosition(object->transform().Position());
            _LevelObstacleCircleMedium.push_back(object);
        } else if (Contains(name, "obstacle_circle_small")) {
            level.listObtacleSmall.emplace_back().SetPosition(object->transform().Position());
            _LevelObstacleCircleSmall.push_back(object);
        } else if (Contains(name, "obstacle_stick_medium")) {
            turned(level.listObstacleStickMedium.emplace_back(), object);
            _LevelObstacleStickMedium.push_back(object);
        }
    }

    for (engine::GameObject* object : tagged("Wall")) {
        ObstacleRecMedium& record = level.listObstacleRecMedium.emplace_back();
        turned(record, object);
        if (auto* sprite = object->GetComponent<engine::SpriteRenderer>()) {
            record.width = sprite->size.x;
            record.height = sprite->size.y;
        }
        _LevelObstacleRecMedium.push_back(object);
    }
    for (engine::GameObject* object : tagged("Cannon")) {
        // An object without the component is listed but adds no record, so the two lists can
        // differ in length. The same holds for wind, balloon, spike, dynamite and teleport.
        if (auto* item = object->GetComponent<GameItemCannon>()) level.listCannonObject.push_back(item->GetCannonData());
        _LevelCannonObject.push_back(object);
    }
    for (engine::GameObject* object : tagged("Seesaw")) {
        SeesawObject& record = level.listSeesawObject.emplace_back();
        record.SetPosition(object->transform().Position());
        record.rotate = object->transform().localRotation;
        _LevelSeesawObject.push_back(object);
    }
    for (engine::GameObject* object : tagged("Wind")) {
        if (auto* item = object->GetComponent<GameItemWind>()) level.listWindObject.push_back(item->getData());
        _LevelWindObject.push_back(object);
    }
    for (engine::GameObject* object : tagged("ForbiddenArea")) {
        ForbiddenObject& record = level.listForbiddenObject.emplace_back();
        turned(record, object);
        if (auto* item = object->GetComponent<GameItemForbiddenArea>()) record.SetSize(item->GetSize());
        _LevelForbiddenObject.push_back(object);
    }
    for (engine::GameObject* object : tagged("Balloon")) {
        if (auto* item = object->GetComponent<GameItemBalloon>()) level.listBalloonObject.push_back(item->GetBalloonData());
        _LevelBalloonObject.push_back(object);
    }
    for (engine::GameObject* object : tagged("Spike")) {
        if (auto* item = object->GetComponent<GameItemSpike>()) level.listSpikeObject.push_back(item->GetData());
        _LevelSpikeObject.push_back(object);
    }
    for (engine::GameObject* object : tagged("Dynamite")) {
        if (auto* item = object->GetComponent<GameItemDynamite>()) level.listDynamite.push_back(item->GetData());
        _LevelDynamiteObject.push_back(object);
    }
    for (engine::GameObject* object : tagged("Teleport")) {
        if (auto* item = object->GetComponent<TeleportObject>()) level.listTeleport.push_back(item->GetData());
        _LevelTeleports.push_back(object);
    }
    for (engine::GameObject* object : tagged("Bee")) {
        turned(level.listBee.emplace_back(), object);
        _LevelBees.push_back(object);
    }
    for (engine::GameObject* object : tagged("Bouncy")) {
        turned(level.listBouncy.emplace_back(), object);
        _LevelBouncy.push_back(object);
    }
    for (engine::GameObject* object : tagged("Rocket")) {
        turned(level.listRocket.emplace_back(), object);
        _LevelRocket.push_back(object);
    }
    for (engine::GameObject* object : tagged("Nail")) {
        // Nails are loaded without a turn, so the position is enough.
        level.listNail.emplace_back().SetPosition(object->transform().Position());
        _LevelNail.push_back(object);
    }
    // The loader turns ropes, so their rotation is kept too.
    for (engine::GameObject* object : tagged("Rope")) {
        turned(level.listRope.emplace_back(), object);
        _LevelRope.push_back(object);
    }
    return level;
}
