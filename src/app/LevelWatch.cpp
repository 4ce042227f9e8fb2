/*
 * Sits in the running game and observes one trial of a level, writing what it sees into findings
 * shared with the caller. Until the level is loaded, each update notes where the objects are held;
 * OnLevelLoaded then splits by trial. With no stroke it checks the placement and watches for
 * motion frame by frame, and otherwise it sends the hint or another stroke to the App as a script.
 * The run is asked to quit once the game has a result, or when the trial cannot be played.
 */
#include "app/LevelWatch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <unordered_map>

#include "app/App.h"
#include "app/HintScript.h"
#include "app/PlainStroke.h"
#include "app/PlaySession.h"
#include "core/GameController.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ShapeOverlap.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "loader/LevelKinds.h"
#include "loader/LevelManager.h"
#include "play/PlayEvents.h"
#include "play/PlayState.h"

namespace app {

namespace {

// Kinds whose bodies move by themselves from the start: the platforms a level drives (the
// others are static and cannot move), bees, balloons, seesaws and the cannons' mice. Ropes
// are held until the first shape, so they are not among them.
constexpr std::array<std::string_view, 5> kMovingKinds = {"platform_rect", "Bee", "Balloon", "Seesaw", "Cannon"};

// Resting bodies sink by Box2D's slop, settling ones jitter: anything less is not a fault.
constexpr float kOverlapDepth = 0.03f;
// Set against the farthest a body has been from its placed pose during the run, not against one
// frame's step.
constexpr float kMoveDistance = 0.05f;
constexpr float kTurnDegrees = 5;
// Slack on each side of the view, so a shape that just touches the edge is not reported.
constexpr float kOutOfViewMargin = 0.02f;
constexpr std::string_view kPlatformTag = "Platform";
constexpr double kFrameSeconds = 1.0 / 60;
// Less than this and a body stands where it stood.
constexpr float kStillDistance = 0.002f;
constexpr float kStillDegrees = 0.2f;
// The wrong strokes: a short flat bar, and a dot about the smallest shape the game keeps.
constexpr float kBarHalfWidth = 0.5f, kBarHeight = 0.15f;
constexpr float kBallOnHeroHeight = 4;  // world units: two below the top of the designed view
constexpr float kDotRadius = 0.12f;

bool MovesByItself(std::string_view kind) {
    return std::find(kMovingKinds.begin(), kMovingKinds.end(), kind) != kMovingKinds.end();
}

// The level object `object` belongs to: its ancestor right under the level's container.
const engine::GameObject* LevelObjectOf(const engine::GameObject* object, const engine::GameObject* container) {
    // Climbs one parent at a time. The container itself, or anything outside it, reaches a root
    // and gives null.
    while (object) {
        const engine::Transform* parent = object->transform().Parent();
        if (!parent) return nullptr;
        if (parent->gameObject() == container) return object;
        object = parent->gameObject();
    }
    return nullptr;
}

using KindsOfObjects = std::unordered_map<const engine::GameObject*, const items::LevelKind*>;

// Each level object's kind, by the loader's lists.
KindsOfObjects KindsOfLevelObjects(const ::loader::LevelManager& loader) {
    KindsOfObjects kinds;
    // References that no longer hold an object are skipped, so a lookup can miss; KindOf answers
    // null for that.
    for (const items::LevelKind& kind : ::loader::LevelKinds())
        for (const auto& object : loader.Objects(kind.name))
            if (object) kinds[object.Get()] = &kind;
    return kinds;
}

const items::LevelKind* KindOf(const engine::GameObject* object, const KindsOfObjects& kinds) {
    auto found = kinds.find(object);
    return found == kinds.end() ? nullptr : found->second;
}

std::string Describe(const engine::GameObject* object, const KindsOfObjects& kinds) {
    const items::LevelKind* kind = KindOf(object, kinds);
    const engine::Vec2 at = object->transform().Position();
    char text[96];
    // Gives for example "Bee at (1.20, 3.45)", with the object's own name when its kind is
    // unknown. The place is where the object is now, not where it was put. A long name is cut at
    // the buffer's size.
    std::snprintf(text, sizeof text, "%s at (%.2f, %.2f)", kind ? kind->name.c_str() : object->Name().c_str(), at.x,
                  at.y);
    return text;
}

engine::Rect ViewRect() {
    engine::Camera* camera = engine::Camera::Main();
    // Without a main camera the callers get a default Rect instead of a null to test for.
    return camera ? camera->ViewRect() : engine::Rect{};
}

// The margin widens `outer` on all four sides. A point is tested by passing a rectangle of no
// size.
bool Inside(const engine::Rect& inner, const engine::Rect& outer, float margin) {
    return inner.x >= outer.x - margin && inner.y >= outer.y - margin &&
           inner.x + inner.width <= outer.x + outer.width + margin &&
           inner.y + inner.height <= outer.y + outer.height + margin;
}

float DistanceToRect(engine::Vec2 p, const engine::Rect& r) {
    // On each axis at most one of the outer two terms is positive, and 0 stands when the point is
    // within the span. For x = 5 and a rectangle from 0 to 3, dx is max(-5, 0, 2) = 2; a point
    // inside gets 0 on both axes.
    const float dx = std::max({r.x - p.x, 0.f, p.x - (r.x + r.width)});
    const float dy = std::max({r.y - p.y, 0.f, p.y - (r.y + r.height)});
    return std::hypot(dx, dy);
}

// The shorter way round, without a sign: 350 and 10 differ by 340, which gives 20.
float AngleBetween(float a, float b) {
    float d = std::fmod(std::fabs(a - b), 360.f);
    return d > 180 ? 360 - d : d;
}

leveldata::LevelHintLineData Polyline(const std::vector<engine::Vec2>& points) {
    leveldata::LevelHintLineData line;
    for (engine::Vec2 p : points) line.listPoints.emplace_back(p);
    return line;
}

// Once around a circle and a little over, so the stroke closes into a round shape.
std::vector<engine::Vec2> Ring(engine::Vec2 centre, float radius, int sides) {
    std::vector<engine::Vec2> points;
    // Two points more than there are sides: with 14 sides, points 14 and 15 fall on points 0 and 1
    // again.
    for (int k = 0; k < sides + 2; ++k) {
        const float a = 6.2831853f * k / sides;
        points.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
    }
    return points;
}

// What its colliders cover; a small square at its place when it has none.
engine::Rect BoundsOf(const engine::GameObject& object) {
    std::optional<engine::Rect> bounds;
    for (const engine::Collider2D* collider : object.GetComponentsInChildren<engine::Collider2D>()) {
        // A collider without shapes covers nothing and must not take part in the union.
        if (collider->ShapeCount() == 0) continue;
        const engine::Rect b = collider->Bounds();
        // The first box seeds the union, which would otherwise start from no value.
        if (!bounds) bounds = b;
        const float x0 = std::min(bounds->x, b.x), y0 = std::min(bounds->y, b.y);
        const float x1 = std::max(bounds->x + bounds->width, b.x + b.width),
                    y1 = std::max(bounds->y + bounds->height, b.y + b.height);
        bounds = engine::Rect{x0, y0, x1 - x0, y1 - y0};
    }
    const engine::Vec2 at = object.transform().Position();
    return bounds ? *bounds : engine::Rect{at.x - 0.3f, at.y - 0.3f, 0.6f, 0.6f};
}

// A thing a player would drop something on to set it off: not the ground, the stars, a zone
// that only blows or forbids, or the hero and bag themselves.
bool IsDevice(const items::LevelKind& kind) {
    constexpr std::array<std::string_view, 3> kNotDevices = {"Star", "Wind", "ForbiddenArea"};
    // Goes by tag, so kinds that share a tag are judged alike. Obstacles and walls pass as well,
    // as they are not among the exclusions.
    return kind.tag != "Platform" && kind.tag != "Nubbo" && kind.tag != "Bag" &&
           std::find(kNotDevices.begin(), kNotDevices.end(), kind.tag) == kNotDevices.end();
}

}  // namespace

// The App and the findings are held by reference and must outlive this component. The game and the
// loader come from the session and are tested before they are first used.
LevelWatch::LevelWatch(int level, bool destructive, const TrialRun& run, App& app, TrialFindings& findings,
                       const PlaySession& session)
    : level_(level),
      destructive_(destructive),
      run_(run),
      app_(app),
      findings_(findings),
      game_(session.game),
      loader_(session.loader) {}

void LevelWatch::Awake() {
    play::Listen<int>(*gameObject(), play::Events().levelLoaded, [this](int) {
        // Only the first load counts: another would run the checks again or send a second script.
        if (!loaded_) OnLevelLoaded();
    });
}

void LevelWatch::Update() {
    // Nothing is drawn, watched or decided before the level is loaded; the frames until then serve
    // to record the held poses.
    if (!loaded_) {
        NotePlacedObjects();
        return;
    }
    // Tested ahead of the watching below, so motion in a frame that finds the level decided is not
    // held against it.
    if (game_ && game_->Result()) {
        app_.OnQuitRequested();
        return;
    }
    // Acts one frame early because DrawPlainStroke starts its script one frame later. With startAt
    // at 3 s, the first update at or past about 2.983 s draws, and the stroke begins close to 3 s.
    if (plainStrokeDue_ && scene().time.unscaledTime + kFrameSeconds >= run_.startAt) DrawPlainStroke();
    if (run_.trial == Trial::NoStroke) {
        WatchMotion();
        WatchStillness();
    }
}

void LevelWatch::NotePlacedObjects() {
    // The loader holds the level's bodies still while everything grows in: where they are
    // then is where the level placed them.
    const ::loader::LevelManager* loader = loader_.Get();
    // The container may not be there yet; a later update tries again.
    if (!loader || !loader->_containerTransform) return;
    auto note = [&](const engine::GameObject& object, const engine::Rigidbody2D* body) {
        // Written anew each frame while the body is held, and left alone once it is simulated, so
        // the last held pose remains. An object without a body is noted up to the load.
        if (!body || !body->Simulated())
            placed_[&object] = {object.transform().Position(), object.transform().Rotation()};
    };
    for (const engine::Transform* child : loader->_containerTransform->transform().Children())
        note(*child->gameObject(), child->gameObject()->GetComponent<engine::Rigidbody2D>());
    // Reaches bodies deeper down, inactive ones included. A direct child met again here gets the
    // same pose a second time.
    for (const engine::Rigidbody2D* body :
         loader->_containerTransform->GetComponentsInChildren<engine::Rigidbody2D>(true))
        note(*body->gameObject(), body);
}

void LevelWatch::OnLevelLoaded() {
    // Set before the checks, so a failed load does not send Update back to noting poses.
    loaded_ = true;
    if (!loader_ || !loader_->_containerTransform) {
        findings_.error = "the level did not load";
        app_.OnQuitRequested();
        return;
    }
    // The order matters: WatchMotion measures only what WatchFromHere has put in watched_. It runs
    // once here so that a body already off its placed pose is noticed without waiting for the next
    // update.
    if (run_.trial == Trial::NoStroke) {
        CheckPlacement();
        WatchFromHere();
        WatchMotion();
    } else if (run_.trial == Trial::Hint) {
        // Sent off at once, as the hint's lines are fixed beforehand and the script waits for its
        // own start time.
        DrawHint();
    } else if (IsPlainStroke(run_.trial)) {
        plainStrokeDue_ = true;  // drawn where things are when it is due
    } else {
        DrawWrongStroke();
    }
}

// Fills watched_ in two passes: the container's direct children, with or without a body, then the
// bodies below them that are not static. Each entry holds the pose to measure from and a label
// ready for the report.
void LevelWatch::WatchFromHere() {
    const ::loader::LevelManager& loader = *loader_;
    const engine::GameObject* container = loader._containerTransform.Get();
    const auto kinds = KindsOfLevelObjects(loader);
    auto watch = [&](engine::GameObject& object, engine::Rigidbody2D* body) {
        // A direct child with a moving body turns up in both passes and must be reported once.
        for (const Watched& w : watched_)
            if (w.object.Get() == &object) return;
        // The kind is that of the whole level object, so a part nested inside a seesaw is named
        // and excused as the seesaw is.
        const engine::GameObject* levelObject = LevelObjectOf(&object, container);
        if (!levelObject) return;
        const items::LevelKind* kind = KindOf(levelObject, kinds);
        Watched w;
        w.object = &object;
        w.body = body;
        auto held = placed_.find(&object);
        // Prefers the pose noted while the level was held, so a shift between release and load
        // counts as motion. An object never noted is measured from where it is now.
        w.start =
            held != placed_.end() ? held->second : Pose{object.transform().Position(), object.transform().Rotation()};
        char from[48];
        std::snprintf(from, sizeof from, " placed at (%.2f, %.2f)", w.start.position.x, w.start.position.y);
        w.label = (kind ? kind->name : object.Name()) + from;
        // An object of unknown kind is not excused.
        w.meantToMove = kind && MovesByItself(kind->name);
        watched_.push_back(std::move(w));
    };
    for (const engine::Transform* child : container->transform().Children())
        watch(*child->gameObject(), child->gameObject()->GetComponent<engine::Rigidbody2D>());
    for (engine::Rigidbody2D* body : container->GetComponentsInChildren<engine::Rigidbody2D>(true))
        if (body->BodyType() != engine::RigidbodyType2D::Static) watch(*body->gameObject(), body);
}

// Looks for two things: objects that reach outside the view, and solid shapes of different objects
// that overlap. Both are written as ready sentences to findings_.placement.
void LevelWatch::CheckPlacement() {
    const ::loader::LevelManager& loader = *loader_;
    const engine::GameObject* container = loader._containerTransform.Get();
    const auto kinds = KindsOfLevelObjects(loader);
    const engine::Rect view = ViewRect();

    // Every shape in the view, and every object without one placed in it.
    std::vector<const engine::GameObject*> outside;
    // Keeps an object with several shapes outside, or with both its place and a shape outside, to
    // one line.
    auto reachesOut = [&](const engine::GameObject* object) {
        if (std::find(outside.begin(), outside.end(), object) != outside.end()) return;
        outside.push_back(object);
        findings_.placement.push_back(Describe(object, kinds) + " reaches outside the view");
    };
    for (const engine::Transform* child : container->transform().Children()) {
        // The place of each active child is tested, whether or not it has shapes; the colliders
        // follow in a pass of their own.
        const engine::Vec2 at = child->Position();
        if (child->gameObject()->ActiveInHierarchy() && !Inside({at.x, at.y, 0, 0}, view, kOutOfViewMargin))
            reachesOut(child->gameObject());
    }
    for (const engine::Collider2D* collider : container->GetComponentsInChildren<engine::Collider2D>()) {
        const engine::GameObject* object = LevelObjectOf(collider->gameObject(), container);
        if (object && collider->ShapeCount() > 0 && !Inside(collider->Bounds(), view, kOutOfViewMargin))
            reachesOut(object);
    }

    // Solid shapes of different objects, placed where the level put them, that would collide.
    engine::PhysicsWorld* physics = scene().System<engine::PhysicsWorld>();
    // Without physics there are no layers to ask, so the overlaps are skipped and the findings on
    // the view stand.
    if (!physics) return;
    struct Placed {
        const engine::Collider2D* collider;
        const engine::GameObject* object;
        int layer;
        bool platform;
        // The pose the overlap is tested at, which may differ from where the body is now.
        engine::BodyPose at;
    };
    std::vector<Placed> shapes;
    // Latest first: of two, the one placed into the other is named first.
    const auto colliders = container->GetComponentsInChildren<engine::Collider2D>();
    for (auto it = colliders.rbegin(); it != colliders.rend(); ++it) {
        const engine::Collider2D* collider = *it;
        // Triggers push nothing away, so lying across one is no collision.
        if (collider->IsTrigger() || collider->ShapeCount() == 0) continue;
        const engine::GameObject* object = LevelObjectOf(collider->gameObject(), container);
        if (!object) continue;
        const engine::Rigidbody2D* rigidbody = collider->AttachedRigidbody();
        engine::BodyPose at = collider->CurrentBodyPose();
        // The noted pose replaces the current one where there is one: bodies may have been pushed
        // apart since they were released, which would hide the overlap. A collider without a body
        // keeps its current pose.
        if (auto held = rigidbody ? placed_.find(rigidbody->gameObject()) : placed_.end(); held != placed_.end())
            at = {held->second.position, held->second.rotation};
        const items::LevelKind* kind = KindOf(object, kinds);
        shapes.push_back({collider, object, collider->gameObject()->layer, kind && kind->tag == kPlatformTag, at});
    }
    std::vector<std::pair<const engine::GameObject*, const engine::GameObject*>> reported;
    for (size_t i = 0; i < shapes.size(); ++i)
        for (size_t j = i + 1; j < shapes.size(); ++j) {
            const Placed& a = shapes[i];
            const Placed& b = shapes[j];
            // A level may build one floor or wall of several platforms.
            if (a.object == b.object || (a.platform && b.platform) || !physics->Layers().Collide(a.layer, b.layer))
                continue;
            // Looks the pair up in both orders, since the shapes of two objects may come
            // interleaved.
            auto pairedBefore = [&](const engine::GameObject* x, const engine::GameObject* y) {
                return std::find(reported.begin(), reported.end(), std::pair(x, y)) != reported.end();
            };
            if (pairedBefore(a.object, b.object) || pairedBefore(b.object, a.object)) continue;
            const float depth = engine::OverlapDepth(*a.collider, a.at, *b.collider, b.at);
            if (depth <= kOverlapDepth) continue;
            // Recorded only once a depth is over the limit, so a shallow touch between two shapes
            // does not hide a deeper one between others of the same objects. The amount told is
            // that of the first such pair of shapes, not of the deepest.
            reported.emplace_back(a.object, b.object);
            char amount[32];
            std::snprintf(amount, sizeof amount, " by %.2f", depth);
            findings_.placement.push_back(Describe(a.object, kinds) + " overlaps " + Describe(b.object, kinds) +
                                          amount);
        }
}

// Tries spots along the top of each still platform and keeps the one with the greatest clearance;
// a grid over the view serves when no platform offers one. The spot is where the lower edge of the
// stroke goes.
engine::Vec2 LevelWatch::QuietSpot(const engine::Rect& view) const {
    // Just above the top of a still platform, where the bar that lands there is farthest from
    // every other object; with no such platform, the point of the view farthest from all.
    const ::loader::LevelManager& loader = *loader_;
    const auto kinds = KindsOfLevelObjects(loader);
    const engine::GameObject* container = loader._containerTransform.Get();
    struct Shape {
        engine::Rect bounds;
        const engine::GameObject* object;
        bool floor;  // the top of a still platform
    };
    std::vector<Shape> shapes;
    for (const engine::Collider2D* collider : container->GetComponentsInChildren<engine::Collider2D>()) {
        const engine::GameObject* object = LevelObjectOf(collider->gameObject(), container);
        if (!object || collider->ShapeCount() == 0) continue;
        const items::LevelKind* kind = KindOf(object, kinds);
        const engine::Rigidbody2D* body = collider->AttachedRigidbody();
        // A platform the level drives has a body that is not static, so it is no floor to rest a
        // stroke on.
        const bool still = !body || body->BodyType() == engine::RigidbodyType2D::Static;
        shapes.push_back(
            {collider->Bounds(), object, still && !collider->IsTrigger() && kind && kind->tag == kPlatformTag});
    }
    // Things fall once a stroke is drawn: whatever is above a spot counts as if it were there.
    auto clearance = [&](engine::Vec2 at, const engine::GameObject* restingOn) {
        // Stands when there is nothing else around, so such a spot beats any other.
        float nearest = 1e9f;
        for (const Shape& s : shapes) {
            if (s.object == restingOn) continue;
            // Over a platform each shape is drawn down to 1 below the spot, which leaves only the
            // sideways distance to what hangs above. For a spot at y = 2 and a shape from 5 to 6,
            // the shadow starts at 1 and is 6 - 2 + 1 = 5 high, so it spans the spot's height. A
            // shape whose top is lower than 1 flattens to no height at y = 1 and counts as 1
            // below.
            engine::Rect shadow = s.bounds;
            if (restingOn)
                shadow = {shadow.x, at.y - 1, shadow.width, std::max(shadow.y + shadow.height - at.y + 1, 0.f)};
            // Measured from both ends and the middle of the bar, so that something close to one
            // end counts.
            for (float dx : {-kBarHalfWidth, 0.f, kBarHalfWidth})
                nearest = std::min(nearest, DistanceToRect({at.x + dx, at.y}, shadow));
        }
        return nearest;
    };
    engine::Vec2 best = view.Center();
    // Below any real distance, so even a spot with no clearance is taken, and a value still
    // negative after the loop means no platform had a spot.
    float bestClearance = -1;
    for (const Shape& floor : shapes) {
        if (!floor.floor) continue;
        const float y = floor.bounds.y + floor.bounds.height + 0.1f;
        // Keeps the whole bar on the platform: one from x = -2 to 2 is tried from -1.5 to 1.5, and
        // one narrower than the bar's full width of 1 is not tried.
        for (float x = floor.bounds.x + kBarHalfWidth; x <= floor.bounds.x + floor.bounds.width - kBarHalfWidth;
             x += 0.1f)
            if (const float c = clearance({x, y}, floor.object); c > bestClearance && Inside({x, y, 0, 0}, view, 0)) {
                bestClearance = c;
                best = {x, y};
            }
    }
    if (bestClearance >= 0) return best;
    // With no platform to rest on, the plain distance to each shape counts. A view too small for
    // the grid leaves the centre as the answer.
    for (float y = view.y + 0.5f; y <= view.y + view.height - 1.5f; y += 0.2f)  // below the heads-up
        for (float x = view.x + 0.5f; x <= view.x + view.width - 0.5f; x += 0.2f)
            if (const float c = clearance({x, y}, nullptr); c > bestClearance) {
                bestClearance = c;
                best = {x, y};
            }
    return best;
}

void LevelWatch::DrawWrongStroke() {
    const engine::Rect view = ViewRect();
    leveldata::LevelHintData stroke;
    engine::Vec2 at;
    if (run_.trial == Trial::BallOnHero) {
        // Without a hero the ball falls at the middle of the view.
        const engine::GameObject* hero = play::PlayState::Current().hero.Get();
        // A fixed height, not the view's: a level framed smaller must not be hit harder.
        at = {hero ? hero->transform().Position().x : view.Center().x, kBallOnHeroHeight};
        stroke.listLine.push_back(Polyline(Ring(at, 0.35f, 14)));
    } else {
        // Both shapes stand on this point: the bar runs from it up to 0.15 and the dot's centre is
        // raised by its radius, so neither starts inside the platform below.
        at = QuietSpot(view);
        // Walks round the bar's outline and stops 0.02 above its first corner, which leaves it all
        // but closed.
        if (run_.trial == Trial::FarLine)
            stroke.listLine.push_back(Polyline({{at.x - kBarHalfWidth, at.y},
                                                {at.x + kBarHalfWidth, at.y},
                                                {at.x + kBarHalfWidth, at.y + kBarHeight},
                                                {at.x - kBarHalfWidth, at.y + kBarHeight},
                                                {at.x - kBarHalfWidth, at.y + 0.02f}}));
        else
            stroke.listLine.push_back(Polyline(Ring({at.x, at.y + kDotRadius}, kDotRadius, 10)));
    }
    char place[48];
    std::snprintf(place, sizeof place, "(%.2f, %.2f)", at.x, at.y);
    findings_.strokeAt = place;
    const double now = scene().time.unscaledTime;
    // The level may finish loading after the usual start, so the stroke begins at least 0.1 s from
    // now. These trials do not use run_.startAt.
    app_.PlayScript(HintStrokes(stroke, std::max(kHintStartSeconds, now + 0.1)));
}

void LevelWatch::DrawHint() {
    std::optional<leveldata::LevelHintData> hint = LoadLevelHint(level_, destructive_);
    // Without a hint there is nothing to play, so the run ends here with an error instead of
    // lasting its full time.
    if (!hint) {
        findings_.error = "the level has no hint";
        app_.OnQuitRequested();
        return;
    }
    if (run_.finger) *hint = TracedByFinger(*hint, run_.finger);
    // A start that has already passed is moved to the next frame.
    app_.PlayScript(HintStrokes(*hint, std::max(run_.startAt, scene().time.unscaledTime + kFrameSeconds)));
}

// Gathers what a plain stroke may know: the view, the hero, the bag if active, the nearest
// obstacle and the nearest thing of any use. It reads the scene as it stands at the call, so it
// belongs right before the drawing.
PlainStrokeSurroundings LevelWatch::StrokeSurroundings() const {
    PlainStrokeSurroundings around;
    around.view = ViewRect();
    // Stands in for the hero's place when there is no hero.
    around.hero = around.view.Center();
    const play::PlayState& state = play::PlayState::Current();
    if (const engine::GameObject* hero = state.hero.Get()) {
        // The hero's body moves when he is hit; his root stays where he was placed.
        const engine::Rigidbody2D* body = hero->GetComponentInChildren<engine::Rigidbody2D>();
        around.hero = (body ? body->gameObject() : hero)->transform().Position();
    }
    if (const engine::GameObject* bag = state.bag.Get(); bag && bag->ActiveInHierarchy()) around.bag = BoundsOf(*bag);
    const ::loader::LevelManager& loader = *loader_;
    const engine::GameObject* container = loader._containerTransform.Get();
    const auto kinds = KindsOfLevelObjects(loader);
    float nearestObstacle = 1e9f, nearestThing = 1e9f;
    for (const engine::Transform* child : container->transform().Children()) {
        const engine::GameObject* object = child->gameObject();
        const items::LevelKind* kind = KindOf(object, kinds);
        if (!kind || !object->ActiveInHierarchy()) continue;
        // An obstacle or wall competes for both places, as the nearest obstacle and as the nearest
        // thing; a device only for the second.
        const bool obstacle = kind->tag == "Obstacle" || kind->tag == "Wall";
        if (!obstacle && !IsDevice(*kind)) continue;
        // Nearness goes by the object's own place, not by the edge of its shapes, so a long wall
        // may touch the hero and still count as far. Of equals, the first is kept.
        const float distance = (child->Position() - around.hero).Length();
        if (distance < nearestThing) {
            nearestThing = distance;
            around.nearest = BoundsOf(*object);
        }
        if (obstacle && distance < nearestObstacle) {
            nearestObstacle = distance;
            around.obstacle = BoundsOf(*object);
        }
    }
    return around;
}

void LevelWatch::DrawPlainStroke() {
    // Cleared before anything else, so the attempt is made once even when no stroke comes of it.
    plainStrokeDue_ = false;
    const std::optional<PlainStroke> stroke = MakePlainStroke(run_.trial, StrokeSurroundings());
    if (!stroke) return;  // nothing to draw it against: the level stays undrawn, and that is noted
    char place[48];
    std::snprintf(place, sizeof place, "(%.2f, %.2f)", stroke->at.x, stroke->at.y);
    findings_.strokeAt = place;
    app_.PlayScript(HintStrokes(stroke->lines, scene().time.unscaledTime + kFrameSeconds));
}

// Excuses what a driven platform carries, then updates the largest shift and turn of everything
// else, then rewrites the report. The contacts come first so that a rider is excused before its
// motion in this frame is measured.
void LevelWatch::WatchMotion() {
    // Points into watched_, which must not grow while this map is in use.
    std::unordered_map<const engine::Rigidbody2D*, Watched*> byBody;
    for (Watched& w : watched_)
        if (w.body) byBody[w.body.Get()] = &w;
    // What rests on a platform the level drives rides along with it.
    if (engine::PhysicsWorld* physics = scene().System<engine::PhysicsWorld>())
        for (const auto& [a, b] : physics->SolidContacts()) {
            auto carrier = [&](const engine::Collider2D* c) {
                // A carrier has to be kinematic as well as meant to move, so a crate excused for
                // riding a platform does not excuse, if it is not kinematic itself, a ball lying
                // on it.
                auto found = byBody.find(c->AttachedRigidbody());
                return found != byBody.end() && found->second->meantToMove && found->second->body->IsKinematic();
            };
            auto ride = [&](const engine::Collider2D* rider) {
                // The mark is never taken back: one contact excuses the rider for the rest of the
                // run, and ReportMotion then drops what it had moved before.
                if (auto found = byBody.find(rider->AttachedRigidbody()); found != byBody.end())
                    found->second->meantToMove = true;
            };
            if (carrier(a)) ride(b);
            if (carrier(b)) ride(a);
        }
    for (Watched& w : watched_) {
        // An object that is gone keeps the largest values measured so far and may still be
        // reported.
        if (!w.object || w.meantToMove) continue;
        const engine::Transform& t = w.object->transform();
        // The largest value is kept, so a body that swings out and comes back is still found to
        // have moved.
        w.moved = std::max(w.moved, (t.Position() - w.start.position).Length());
        w.turned = std::max(w.turned, AngleBetween(t.Rotation(), w.start.rotation));
    }
    ReportMotion();
}

// Finds the first moment anything differs from the pose it had when drawing opened. Things meant
// to move are not excused here, so a bee's flight ends the stillness too.
void LevelWatch::WatchStillness() {
    const double now = scene().time.unscaledTime;
    // The small term absorbs rounding in the summed time. A stillUntil already below the trial's
    // length means the moment is found, and later motion must not replace it.
    if (now + 1e-9 < kHintStartSeconds || findings_.stillUntil < kTrialSeconds) return;
    for (Watched& w : watched_) {
        if (!w.object) {  // gone: something happened
            findings_.stillUntil = now;
            return;
        }
        const Pose pose{w.object->transform().Position(), w.object->transform().Rotation()};
        // The first pass only notes poses; comparing starts with the next one.
        if (!openedNoted_) {
            w.opened = pose;
            continue;
        }
        if ((pose.position - w.opened.position).Length() > kStillDistance ||
            AngleBetween(pose.rotation, w.opened.rotation) > kStillDegrees) {
            findings_.stillUntil = now;
            return;
        }
    }
    // Set after the loop, so that the first pass has noted every object before any is compared.
    openedNoted_ = true;
}

void LevelWatch::ReportMotion() {
    // Rebuilt from the kept maxima on each call, so the findings are up to date whenever the run
    // ends and no body is listed twice.
    findings_.motion.clear();
    for (const Watched& w : watched_) {
        // Either limit is enough, and a value right at it passes. A bag that shifted by 0.06
        // without turning gives "Bag placed at (1.00, 2.00) moved 0.06 and turned 0 degrees".
        if (w.meantToMove || (w.moved <= kMoveDistance && w.turned <= kTurnDegrees)) continue;
        char amount[64];
        std::snprintf(amount, sizeof amount, " moved %.2f and turned %.0f degrees", w.moved, w.turned);
        findings_.motion.push_back(w.label + amount);
    }
}

}  // namespace app
