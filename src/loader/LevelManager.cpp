/*
 * Builds a level from its file under a container object, clears it again, and reads a live scene
 * back into a record. LoadLevelData is the main path: it finds the text, clears the field, parses,
 * places the platforms and then the other objects, with waits between, and raises levelLoaded at
 * the end. Templates and object lists run parallel to LevelKinds(), so one index serves all three.
 * Bodies are held still while the level appears and released afterwards. From then on Update
 * watches a destructive level for the loss of its last destructible object.
 */
#include "loader/LevelManager.h"

#include <algorithm>
#include <string>

#include "core/GameController.h"
#include "core/StickmanController.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "foundation/Logger.h"
#include "items/bag/BagSnap.h"
#include "items/platform/PlatformScale.h"
#include "leveldata/LevelDataJson.h"
#include "loader/LevelKinds.h"
#include "locale_audio/SoundCues.h"
#include "play/PlayEvents.h"
#include "play/PlayState.h"
#include "progress/Constant.h"
#include "progress/GameDataController.h"

namespace loader {

using foundation::Logger;

namespace {
constexpr double kAfterParseSeconds = 0.2;
constexpr double kAfterPlatformsSeconds = 0.1;
constexpr double kAfterObjectsSeconds = 0.2;

// An object marked for destruction can still be reached through its reference, so the reference
// alone does not tell.
bool Alive(const engine::Ref<engine::GameObject>& object) { return object && !object->DestroyPending(); }

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Kinds that share a tag with another kind are told apart by their template's name.
bool SharesTag(const items::LevelKind& kind) {
    return std::count_if(LevelKinds().begin(), LevelKinds().end(),
                         [&](const items::LevelKind& k) { return k.tag == kind.tag; }) > 1;
}
}  // namespace

// One empty list and one template for each kind, in table order; the code below relies on both
// staying as long as the table.
LevelManager::LevelManager() : objects_(LevelKinds().size()) {
    for (const items::LevelKind& kind : LevelKinds()) templates_.push_back(kind.prefab());
}

void LevelManager::Awake() {
    if (!_containerTransform) _containerTransform = scene().CreateObject("LevelContainer", &transform());
    play::Listen<>(*gameObject(), play::Events().loadLevel, [this] { RestartLevel(); });
    // The next level's panel comes down over an empty field.
    play::Listen<>(*gameObject(), play::Events().nextRequested, [this] { LevelDesignClearAll(); });
    play::Listen<>(*gameObject(), play::Events().clearLevel, [this] { LevelDesignClearAll(); });
}

void LevelManager::Update() {
    if (play::PlayState::Current().IsPlaying()) GameUpdate();
}

engine::Sequence LevelManager::LoadLevelData(int lid) {
    // A later load makes this one stop at its next wait; so does this loader going away.
    const uint64_t load = ++loads_;
    const engine::Ref<LevelManager> self(this);
    // Asked after every wait, and self first, since loads_ cannot be read once the loader is gone.
    // If load 1 is waiting when a restart raises loads_ to 2, load 1 wakes, sees the mismatch and
    // ends, leaving the rest to load 2.
    auto superseded = [&] { return !self || loads_ != load; };

    if (lid < 1) lid = 1;
    isLoadingDone = false;
    play::PlayState::Edit().level = lid;
    co_await engine::EndOfFrame();
    if (superseded()) co_return;

    const bool destructive = progress::Constant::IS_DESTRUCTIVE();
    play::PlayState::Edit().destructive = destructive;
    Logger::Important(std::string("Constant.IS_DESTRUCTIVE: ") + (destructive ? "True" : "False"));
    std::string path = leveldata::LevelResourceName(lid, destructive);
    locale_audio::sound::Stop("rocketThrushLoop");  // a rocket of the last level may still be flying
    std::optional<std::string> text = engine::Resources::LoadText(path);
    if (!text && engine::Resources::Exists(path)) {
        // The player's place stays: the file may be readable next time.
        Logger::Error("Level file " + path + " is there but cannot be read");
    } else if (!text) {
        // Level numbers are 1-based, episodes 0-based: level 1 lives in episode 0.
        Logger::Error("No level file " + path + ": back to level 1");
        progress::GameDataController::SetCurrentEpisodeID(0);
        progress::GameDataController::SetCurrentLevelID(1);
        progress::GameDataController::SaveData();
        // The closing event carries lid, so its listeners hear 1 and not the number that was asked
        // for.
        lid = 1;
        play::PlayState::Edit().level = lid;
        path = leveldata::LevelResourceName(lid, destructive);
        text = engine::Resources::LoadText(path);
    }
    Logger::Important("Load level:" + path);
    co_await engine::EndOfFrame();
    if (superseded()) co_return;

    // Only the newest load gets past the check above, so an older one cannot wipe what a newer one
    // has built.
    LevelDesignClearAll();
    _levelData.reset();
    // Missing or empty text leaves no record, yet the load runs on to its end: the field stays
    // cleared, nothing is built and levelLoaded is raised all the same.
    if (text && !text->empty()) _levelData = leveldata::ParseLevelData(*text, path);
    play::PlayState::Edit().isWaterLevel = IsWaterLevel();
    if (_levelData) {
        levelShape = _levelData->levelShape;
    } else {
        Logger::Error("Level " + path + " has nothing to build");
    }
    co_await engine::WaitSeconds(kAfterParseSeconds);
    if (superseded()) co_return;

    if (_levelData) {
        // Nothing of the level moves until everything has appeared, so that nothing growing
        // shoves what rests on it.
        BuildPlatforms();
        HoldBodies();
        if (game) game->SetGameStatus(core::GameController::STATUS_PLAYING);
        co_await engine::WaitSeconds(kAfterPlatformsSeconds);
        if (superseded()) co_return;

        BuildLevelObjects();
        HoldBodies();
        if (IsBee())
            locale_audio::sound::Play("beeIdle", true);
        else
            locale_audio::sound::Stop("beeIdle");
        // The platforms' pictures finish widening as the objects finish growing.
        static_assert(kGrowSeconds - kAfterPlatformsSeconds <= kAppearSeconds + 1e-6);
        co_await engine::WaitSeconds(kAppearSeconds);
        if (superseded()) co_return;
        ReleaseBodies();
        // The growing time counts towards kAfterObjectsSeconds, so this wait and the one before it
        // add up to 0.2 seconds.
        co_await engine::WaitSeconds(kAfterObjectsSeconds - kAppearSeconds);
        if (superseded()) co_return;
    }

    // The clearing has set this to 0 already; doing it again forgets whatever raised the count
    // during the waits since.
    play::PlayState::Edit().currentStar = 0;
    isLoadingDone = true;
    // Comes after isLoadingDone is set, so a listener finds the load finished.
    play::Events().levelLoaded->Raise(lid);
}

void LevelManager::RestartLevel() { StartSequence(LoadLevelData(progress::GameDataController::CurrentLevelID())); }

void LevelManager::LevelDesignLoadLevel(int lid) { StartSequence(LoadLevelData(lid)); }

// The kind's distance from the table's start is its index, so the second kind's objects are in
// objects_[1]. An unknown name gets a shared empty list, which keeps the returned reference valid.
const LevelManager::ObjectList& LevelManager::Objects(std::string_view kind) const {
    static const ObjectList none;
    const items::LevelKind* found = FindLevelKind(kind);
    return found ? objects_[found - LevelKinds().data()] : none;
}

void LevelManager::BuildPlatforms() { Build(true); }

// Linking waits for this second pass, because by then both hero and bag stand, whichever pass
// places them.
void LevelManager::BuildLevelObjects() {
    Build(false);
    LinkHeroAndBag();
}

// Handles the kinds of one phase: places a copy of the template for each record, then starts the
// growth of what it placed. It adds to the lists, so a second call for the same phase without a
// clearing between would place everything twice.
void LevelManager::Build(bool withPlatforms) {
    if (!_levelData) return;
    const leveldata::LevelData& level = *_levelData;
    engine::Transform* container = _containerTransform ? &_containerTransform->transform() : nullptr;
    const std::vector<items::LevelKind>& kinds = LevelKinds();
    for (size_t k = 0; k < kinds.size(); ++k) {
        const items::LevelKind& kind = kinds[k];
        if (kind.withPlatforms != withPlatforms) continue;
        for (size_t i = 0, n = kind.count(level); i < n; ++i) {
            engine::GameObject* object = scene().Instantiate(templates_[k], container);
            kind.apply(level, i, *object);
            objects_[k].push_back(object);
        }
    }
    // Raised while the new objects still have their full scale, and before the hero and bag are
    // linked.
    if (!withPlatforms) play::Events().levelPlaced->Raise();
    // Every copy grows in after all are placed, back to the scale it has now (a balloon's
    // record may have mirrored it).
    for (size_t k = 0; k < kinds.size(); ++k)
        if (kinds[k].withPlatforms == withPlatforms)
            for (const auto& object : objects_[k]) MakeAppear(kinds[k], *object);
}

void LevelManager::MakeAppear(const items::LevelKind& kind, engine::GameObject& object) {
    switch (kind.appear) {
        case items::Appear::AtOnce:
            break;
        case items::Appear::Grow: {
            // The scale found here becomes the target, so a call during growth would settle for a
            // half-grown size. The signs survive: a mirrored (-1, 1) starts at (-kAppearFrom,
            // kAppearFrom) and grows back to (-1, 1).
            const engine::Vec2 scale = object.transform().localScale;
            object.transform().localScale = scale * kAppearFrom;
            scene().Tweens().Scale(&object, scale, kAppearSeconds);
            break;
        }
        case items::Appear::Widen:
            // Only the picture widens: the collider has its whole size at once, so nothing
            // placed on the platform is pushed by it.
            if (auto* platform = object.GetComponent<items::PlatformScale>()) {
                platform->pictureGrowth = 0;
                // The tween's callback keeps a reference it can test, not the bare pointer, so a
                // step that comes after the platform is gone does nothing.
                const engine::Ref<items::PlatformScale> growing(platform);
                scene()
                    .Tweens()
                    .Value(&object, 0.f, 1.f, kGrowSeconds,
                           [growing](float share) {
                               if (growing) growing->pictureGrowth = share;
                           })
                    .SetEase(engine::Ease::Linear);
            }
            break;
    }
}

// Switches off the moving bodies under the container and remembers them. The test for Simulated()
// lets the second call of a load add only the newcomers, and keeps out bodies that were off
// already, which ReleaseBodies would otherwise switch on.
void LevelManager::HoldBodies() {
    if (!_containerTransform) return;
    for (engine::Rigidbody2D* body : _containerTransform->GetComponentsInChildren<engine::Rigidbody2D>(true))
        if (body->BodyType() != engine::RigidbodyType2D::Static && body->Simulated()) {
            body->SetSimulated(false);
            held_.emplace_back(body);
        }
}

// A body may have been destroyed while it was held, so each reference is tested before use.
void LevelManager::ReleaseBodies() {
    for (const auto& body : held_)
        if (body) body->SetSimulated(true);
    held_.clear();
}

// Introduces the first hero and the first bag to each other. If either is missing, the one that
// exists is still published to the play state, but no link is made and isBeeLevel keeps the false
// that the clearing gave it.
void LevelManager::LinkHeroAndBag() {
    const ObjectList& heroes = Objects("Nubbo");
    const ObjectList& bags = Objects("Bag");
    engine::GameObject* hero = heroes.empty() ? nullptr : heroes.front().Get();
    engine::GameObject* bag = bags.empty() ? nullptr : bags.front().Get();
    SetLiveObjects(hero, bag);
    if (!hero || !bag) return;
    if (auto* snap = bag->GetComponent<items::BagSnap>())
        snap->nubbo = hero;
    else
        Logger::Error("The bag template has no BagSnap");
    if (auto* stickman = hero->GetComponentInChildren<core::StickmanController>(true))
        stickman->bag = bag;
    else
        Logger::Error("The hero template has no StickmanController");
    play::PlayState::Edit().isBeeLevel = IsBee();
}

// Sets the loader's own references and those in the play state together, so the two cannot
// disagree; clearing passes null for both.
void LevelManager::SetLiveObjects(engine::GameObject* hero, engine::GameObject* bag) {
    _LevelNubbo = hero;
    _LevelNubboBag = bag;
    play::PlayState& state = play::PlayState::Edit();
    state.hero = hero;
    state.bag = bag;
}

// Empties the lists but keeps their number, since objects_ is indexed by kind.
void LevelManager::ClearLists() {
    for (ObjectList& list : objects_) list.clear();
}

void LevelManager::LevelDesignClearAll() {
    // Forgotten before anything is destroyed, so a callback that runs during the destruction finds
    // none of the old objects through Objects().
    ClearLists();
    held_.clear();
    // At once rather than at the end of the frame: from here on the old level's objects take no
    // contacts, run no updates or sequences and report nothing.
    engine::Scene& level = scene();
    // Hero and bag are destroyed through their own references, so they go even when they hang
    // outside the container, where the loop below would miss them.
    level.DestroyImmediate(_LevelNubbo.Get());
    level.DestroyImmediate(_LevelNubboBag.Get());
    SetLiveObjects(nullptr, nullptr);
    play::PlayState::Edit().isBeeLevel = false;
    if (_containerTransform) {
        // Last child first until none is left: a child's callbacks on its way out may move
        // objects into the container (a dropped catch) or out of it.
        engine::Transform& container = _containerTransform->transform();
        while (container.ChildCount() > 0) {
            engine::GameObject* child = container.GetChild(container.ChildCount() - 1)->gameObject();
            if (child->DestroyPending()) {  // already on its way out: only take it off the container
                // Taking it off is what lets the loop end: left in place, it would stay the last
                // child and be picked again and again.
                child->transform().SetParent(nullptr);
                continue;
            }
            child->SetActive(false);
            level.DestroyImmediate(child);
        }
    }
    play::PlayState::Edit().currentStar = 0;
}

// Destroyed objects are not taken out of the lists during play, so they are filtered here: three
// obstacles listed with two destroyed count as 1.
int LevelManager::CountLiveObstacles() const {
    int count = 0;
    const std::vector<items::LevelKind>& kinds = LevelKinds();
    for (size_t k = 0; k < kinds.size(); ++k)
        if (kinds[k].destructible)
            count += static_cast<int>(std::count_if(objects_[k].begin(), objects_[k].end(), Alive));
    return count;
}

// LoadLevelData sets the playing status before the objects are placed, so without the
// isLoadingDone test a destructive level still being built could pass for an emptied one.
void LevelManager::GameUpdate() {
    if (!isLoadingDone || !play::PlayState::Current().destructive || CountLiveObstacles() > 0) return;
    play::ReportOutcome(false);
    Logger::Important("Destructive level no destructive object");
}

int LevelManager::CurrentStar() const { return play::PlayState::Current().currentStar; }

// Stores 1 to 3: a 5 becomes 3, while 0 or less is ignored. The count therefore cannot be reset
// through here; loading and clearing write the 0 directly.
void LevelManager::SetCurrentStar(int value) {
    if (value <= 0) return;
    play::PlayState::Edit().currentStar = std::min(value, 3);
}

// An empty list leaves the earlier stars in place.
void LevelManager::OnSetupStars(const std::vector<StarConfig>& stars) {
    if (!stars.empty()) listStar = stars;
}

// Reverses Build: finds the live objects by tag, lets each kind read its own into the record, and
// refills the lists with what was found. Shape and water flag come from the loader's members, not
// from the scene. The live hero and bag references are replaced too, so this changes the loader's
// state although it reads like a query.
leveldata::LevelData LevelManager::GetLevelData(int lid) {
    leveldata::LevelData level;
    level.name = "Level " + std::to_string(lid);
    level.levelShape = levelShape;
    level.isWaterLevel = isWaterLevel;
    ClearLists();
    engine::Scene& live = scene();
    const std::vector<items::LevelKind>& kinds = LevelKinds();
    for (size_t k = 0; k < kinds.size(); ++k) {
        const items::LevelKind& kind = kinds[k];
        // With a tag of its own a kind takes every object that carries it. With a shared tag the
        // object's name must contain the template's, so an object renamed otherwise is left out of
        // the record.
        const bool byName = SharesTag(kind);
        std::vector<engine::GameObject*> found;
        for (engine::GameObject* object : live.FindGameObjectsWithTag(kind.tag))
            if (!byName || Contains(object->Name(), kind.name)) found.push_back(object);
        // Runs before the hero's entry is replaced below, so the hero's kind reads the tagged
        // object and not its root.
        kind.read(found, level);
        objects_[k].assign(found.begin(), found.end());
    }
    // The hero's tag sits on its body, below the hero's own root.
    if (!objects_.front().empty()) {
        engine::GameObject* root = objects_.front().front().Get();
        // Climbs until the parent is the container or there is none. For container, root, body it
        // steps from body to root and stops there. Without the container above it, the climb ends
        // at an object with no parent, and the entry keeps the tagged object.
        while (root->transform().Parent() && root->transform().Parent()->gameObject() != _containerTransform.Get())
            root = root->transform().Parent()->gameObject();
        if (root->transform().Parent()) objects_.front().front() = root;
    }
    const ObjectList& heroes = Objects("Nubbo");
    const ObjectList& bags = Objects("Bag");
    SetLiveObjects(heroes.empty() ? nullptr : heroes.front().Get(), bags.empty() ? nullptr : bags.front().Get());
    return level;
}

}  // namespace loader
