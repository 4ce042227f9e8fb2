/*
 * Creates, configures and steps tweens. Each factory method turns its arguments into a pair of
 * read and write functions and hands them to Add, which stores a heap-held state under a fresh id;
 * the builder then finds that state by id to change its options. Update advances the stored
 * tweens, which read their start value once the delay has passed, write a mixed value each frame
 * and finally fire their completion callback. Cancelling and finishing only mark a tween as over,
 * and Collect frees marked ones when no update is on the stack, so callbacks may add or cancel
 * tweens freely.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/platform/Log.h"
#include "engine/scene/Fadable.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

namespace engine {

// Values are carried as Vec2; tweens of a single number use x.
struct TweenState {
    TweenId id;
    Ref<GameObject> target;
    // Tells a tween made without a target from one whose target has since been destroyed; the
    // reference alone is empty in both cases.
    bool hasTarget = false;
    // When `read` is set, `from` is only a placeholder until the tween starts.
    Vec2 from, to;
    std::function<Vec2()> read;
    std::function<void(Vec2)> write;
    float duration = 0;
    float delay = 0;
    Ease ease = Ease::Linear;
    int pingPongCycles = 0;  // 0: one way
    bool unscaled = false;
    double madeAt = 0;  // on both clocks, as the clock is chosen after making
    double madeAtUnscaled = 0;
    bool started = false;
    bool over = false;  // completed, cancelled or its target gone
    std::function<void()> onStart;
    std::function<void()> onComplete;
};

namespace {
// Exact at both ends, so a finished tween lands on its end value.
Vec2 Mix(Vec2 from, Vec2 to, float e) { return from * (1 - e) + to * e; }

// NaN fails the comparison, so it is refused along with negative and infinite values.
bool ValidSeconds(float seconds) { return seconds >= 0 && std::isfinite(seconds); }
}  // namespace

// Searches by id on every call because the state may have been freed since the builder was made. A
// tween that is over counts as not found even while it still waits to be collected.
TweenState* TweenBuilder::Find() const {
    if (!id_) return nullptr;
    auto& tweens = manager_->tweens_;
    // A builder is used right after making its tween, which is then at the back.
    for (auto it = tweens.rbegin(); it != tweens.rend(); ++it)
        if ((*it)->id == id_) return (*it)->over ? nullptr : it->get();
    return nullptr;
}

TweenBuilder& TweenBuilder::SetEase(Ease ease) {
    if (TweenState* t = Find()) t->ease = ease;
    return *this;
}

TweenBuilder& TweenBuilder::SetDelay(float seconds) {
    if (TweenState* t = Find()) {
        if (ValidSeconds(seconds)) {
            t->delay = seconds;
        } else {
            Log(LogLevel::Warning, "tween delay " + std::to_string(seconds) + " is not a time; no delay used");
            t->delay = 0;
        }
    }
    return *this;
}

TweenBuilder& TweenBuilder::SetPingPong(int cycles) {
    TweenState* t = Find();
    if (!t) return *this;
    // An endless tween of no duration would have no leg to be in, so the request is dropped and
    // the earlier setting stays.
    if (cycles < 0 && t->duration <= 0) {
        Log(LogLevel::Warning, "a tween of no duration cannot ping-pong for ever; it ends at once");
        return *this;
    }
    // Every negative count becomes kForever, the one value Advance tests for.
    t->pingPongCycles = cycles < 0 ? kForever : cycles;
    return *this;
}

TweenBuilder& TweenBuilder::SetUnscaledTime(bool unscaled) {
    if (TweenState* t = Find()) t->unscaled = unscaled;
    return *this;
}

TweenBuilder& TweenBuilder::OnStart(std::function<void()> callback) {
    if (TweenState* t = Find()) t->onStart = std::move(callback);
    return *this;
}

TweenBuilder& TweenBuilder::OnComplete(std::function<void()> callback) {
    if (TweenState* t = Find()) t->onComplete = std::move(callback);
    return *this;
}

// Only a reference is kept, so the clock must outlive the manager.
TweenManager::TweenManager(const Time& time) : clock_(time) {}

// Defined here because destroying the owned states needs the complete TweenState type.
TweenManager::~TweenManager() = default;

TweenBuilder TweenManager::Add(GameObject* target, float duration, Vec2 from, Vec2 to, std::function<Vec2()> read,
                               std::function<void(Vec2)> write) {
    if (!ValidSeconds(duration)) {
        Log(LogLevel::Warning, "tween duration " + std::to_string(duration) + " is not a time; it ends at once");
        duration = 0;
    }
    auto t = std::make_unique<TweenState>();
    // Ids count up from 1, leaving 0 to mean no tween.
    t->id = {nextId_++};
    t->target = target;
    t->hasTarget = target != nullptr;
    t->from = from;
    t->to = to;
    t->read = std::move(read);
    t->write = std::move(write);
    t->duration = duration;
    // Time runs from this moment, not from the first update, so that first step may already show
    // some progress.
    t->madeAt = clock_.time;
    t->madeAtUnscaled = clock_.unscaledTime;
    TweenId id = t->id;
    tweens_.push_back(std::move(t));
    return {this, id};
}

// The returned builder has id 0, so Find gives null and chained setters fall through. An
// OnComplete set on it is never called.
TweenBuilder TweenManager::NoTarget(const char* what) {
    Log(LogLevel::Warning, std::string(what) + " tween has no target object; nothing is animated");
    return {this, {}};
}

TweenBuilder TweenManager::Value(GameObject* target, float from, float to, float duration,
                                 std::function<void(float)> setter) {
    // No `read` is passed, so the given start value stands.
    return Add(target, duration, {from, 0}, {to, 0}, nullptr, [setter = std::move(setter)](Vec2 v) { setter(v.x); });
}

TweenBuilder TweenManager::Value(GameObject* target, Vec2 from, Vec2 to, float duration,
                                 std::function<void(Vec2)> setter) {
    return Add(target, duration, from, to, nullptr, std::move(setter));
}

// Shared by the six move tweens. The lambdas use the reference without testing it: Advance checks
// that the target is alive before it calls either of them. For a single axis, the unused half of
// `to` is mixed but never written.
TweenBuilder TweenManager::MoveOn(GameObject* target, Vec2 to, float duration, bool local, Axes axes,
                                  const char* what) {
    if (!target) return NoTarget(what);
    Ref<GameObject> ref(target);
    auto read = [ref, local] {
        const Transform& tr = ref->transform();
        return local ? tr.localPosition : tr.Position();
    };
    // The axis left out keeps whatever value it has at each step.
    auto write = [ref, local, axes](Vec2 v) {
        Transform& tr = ref->transform();
        Vec2 p = local ? tr.localPosition : tr.Position();
        if (axes != Axes::Y) p.x = v.x;
        if (axes != Axes::X) p.y = v.y;
        if (local)
            tr.localPosition = p;
        else
            tr.SetPosition(p);
    };
    return Add(target, duration, {}, to, read, write);
}

TweenBuilder TweenManager::Move(GameObject* target, Vec2 worldTo, float duration) {
    return MoveOn(target, worldTo, duration, false, Axes::Both, "Move");
}
TweenBuilder TweenManager::MoveX(GameObject* target, float worldX, float duration) {
    return MoveOn(target, {worldX, 0}, duration, false, Axes::X, "MoveX");
}
TweenBuilder TweenManager::MoveY(GameObject* target, float worldY, float duration) {
    return MoveOn(target, {0, worldY}, duration, false, Axes::Y, "MoveY");
}
TweenBuilder TweenManager::MoveLocal(GameObject* target, Vec2 localTo, float duration) {
    return MoveOn(target, localTo, duration, true, Axes::Both, "MoveLocal");
}
TweenBuilder TweenManager::MoveLocalX(GameObject* target, float localX, float duration) {
    return MoveOn(target, {localX, 0}, duration, true, Axes::X, "MoveLocalX");
}
TweenBuilder TweenManager::MoveLocalY(GameObject* target, float localY, float duration) {
    return MoveOn(target, {0, localY}, duration, true, Axes::Y, "MoveLocalY");
}

// The angle is mixed as a plain number, with no shortest-way wrapping: from 350 to 10, a linear
// tween passes through 180 halfway.
TweenBuilder TweenManager::Rotate(GameObject* target, float degrees, float duration) {
    if (!target) return NoTarget("Rotate");
    Ref<GameObject> ref(target);
    return Add(
        target, duration, {}, {degrees, 0},
        [ref] {
            return Vec2{ref->transform().localRotation, 0};
        },
        [ref](Vec2 v) { ref->transform().localRotation = v.x; });
}

TweenBuilder TweenManager::Scale(GameObject* target, Vec2 localScale, float duration) {
    if (!target) return NoTarget("Scale");
    Ref<GameObject> ref(target);
    return Add(
        target, duration, {}, localScale, [ref] { return ref->transform().localScale; },
        [ref](Vec2 v) { ref->transform().localScale = v; });
}

TweenBuilder TweenManager::Alpha(GameObject* target, float alpha, float duration) {
    if (!target) return NoTarget("Alpha");
    if (!target->GetComponent<Fadable>()) {
        Log(LogLevel::Warning, "Alpha tween on " + target->Name() + ", which has nothing to fade");
        return {this, {}};
    }
    // Looked up at each step: the faded component may go before its object does.
    Ref<GameObject> ref(target);
    // If the component vanishes midway, the writes do nothing but the tween still runs to its end
    // and calls OnComplete.
    return Add(
        target, duration, {}, {alpha, 0},
        [ref] {
            Fadable* f = ref->GetComponent<Fadable>();
            return Vec2{f ? f->Alpha() : 0, 0};
        },
        [ref](Vec2 v) {
            if (Fadable* f = ref->GetComponent<Fadable>()) f->SetAlpha(v.x);
        });
}

// The completion callback is not called for a cancelled tween, and the target keeps the last value
// written.
void TweenManager::Cancel(TweenId id) {
    for (auto& t : tweens_)
        if (t->id == id) t->over = true;
    Collect();
}

void TweenManager::Cancel(GameObject* target) {
    if (!target) return;
    for (auto& t : tweens_)
        if (t->hasTarget && t->target == target) t->over = true;
    Collect();
}

void TweenManager::CancelAll() {
    for (auto& t : tweens_) t->over = true;
    Collect();
}

void TweenManager::CancelTargetsOf(const std::vector<GameObject*>& objects) {
    for (auto& t : tweens_) {
        if (!t->hasTarget || t->over) continue;
        GameObject* target = t->target.Get();
        // Also sweeps up tweens whose target is already gone, whether or not it is in the list.
        if (!target || std::find(objects.begin(), objects.end(), target) != objects.end()) t->over = true;
    }
    Collect();
}

bool TweenManager::IsRunning(TweenId id) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [&](const auto& t) { return t->id == id && !t->over; });
}

size_t TweenManager::RunningCount() const {
    return std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->over; });
}

void TweenManager::Update(const Time& time) {
    // A counter rather than a flag, so a nested update does not let Collect run while the outer
    // pass is still going.
    ++updating_;
    // Tweens made by callbacks during this pass first run next frame.
    size_t count = tweens_.size();
    // Indexed because a callback may grow the vector and invalidate iterators. The states are
    // separate heap objects, so the reference held by Advance survives that growth.
    for (size_t i = 0; i < count; ++i) Advance(*tweens_[i], time);
    --updating_;
    Collect();
}

void TweenManager::Advance(TweenState& t, const Time& time) {
    auto gone = [&] { return t.over || (t.hasTarget && !t.target); };
    if (gone()) {
        t.over = true;
        return;
    }
    // During the delay this is negative, and nothing is read or written yet.
    double elapsed = (t.unscaled ? time.unscaledTime - t.madeAtUnscaled : time.time - t.madeAt) - t.delay;
    if (elapsed < 0) return;
    if (!t.started) {
        t.started = true;
        // Read before OnStart runs, so a change the callback makes to the target does not move the
        // starting point.
        if (t.read) t.from = t.read();
        if (t.onStart) {
            auto callback = std::move(t.onStart);
            callback();
            // The callback may have cancelled the tween or destroyed its target, in which case
            // nothing may be written.
            if (gone()) {
                t.over = true;
                return;
            }
        }
    }

    // Progress in legs of one duration: a ping-pong runs forward on even legs, back on odd ones.
    bool forever = t.pingPongCycles == TweenBuilder::kForever && t.duration > 0;
    // With a duration of 2, 3.5 seconds make 1.75 legs: leg 1 is odd, so progress is 1 - 0.75 =
    // 0.25 on the way back. No duration counts as infinitely many legs, which finishes at once.
    double legs = t.duration > 0 ? elapsed / t.duration : INFINITY;
    double totalLegs = t.pingPongCycles > 0 ? 2.0 * t.pingPongCycles : 1.0;
    bool done = !forever && legs >= totalLegs;
    float p;
    if (done) {
        // A late frame can overshoot the end, so the final progress is set outright: back at the
        // start after a ping-pong, else at the end.
        p = t.pingPongCycles > 0 ? 0.f : 1.f;
    } else {
        double leg = std::floor(legs);
        float within = static_cast<float>(legs - leg);
        p = std::fmod(leg, 2.0) == 0 ? within : 1 - within;
    }
    t.write(Mix(t.from, t.to, Evaluate(t.ease, p)));
    if (!done) return;
    // Marked before the callback, which therefore already sees this tween as not running.
    t.over = true;
    if (t.onComplete) {
        auto callback = std::move(t.onComplete);
        callback();
    }
}

void TweenManager::Collect() {
    // Freeing during a pass would shift the indexes Update walks and could destroy the state
    // Advance is using.
    if (updating_ > 0) return;
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return t->over; }), tweens_.end());
}

}  // namespace engine
