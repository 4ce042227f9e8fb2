#pragma once
// Runs value tweens once per frame, after the sequences and before rendering. A tween animates
// a number or a 2D value from a start to an end over a duration, shaped by an easing curve.
// Tweens run on the scene's scaled time unless asked for unscaled time; a tween on a target
// object stops, without touching it, once that object is destroyed.
//
//   TweenId id = scene.Tweens().MoveLocalX(platform, x + 2, 1.5f).SetPingPong().Id();
//   scene.Tweens().Alpha(logo, 1, 1).SetDelay(1).OnComplete([] { ... });
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/tween/Easing.h"

namespace engine {

class GameObject;
class TweenManager;
struct Time;
struct TweenState;

struct TweenId {
    uint64_t value = 0;  // 0: no tween
    explicit operator bool() const { return value != 0; }
    bool operator==(const TweenId&) const = default;
};

// Sets the options of a tween just made, before it first runs. On an empty builder (bad
// arguments) or a tween that is over, the setters do nothing.
class TweenBuilder {
public:
    static constexpr int kForever = -1;

    TweenBuilder& SetEase(Ease ease);
    TweenBuilder& SetDelay(float seconds);
    // There and back `cycles` times (ending where it began), or for ever.
    TweenBuilder& SetPingPong(int cycles = kForever);
    // Keeps running while the game is paused by a time scale of 0.
    TweenBuilder& SetUnscaledTime(bool unscaled = true);
    // When the delay is over and the tween takes its start value.
    TweenBuilder& OnStart(std::function<void()> callback);
    // Once, after the end value is set; never for a tween that ping-pongs for ever.
    TweenBuilder& OnComplete(std::function<void()> callback);

    TweenId Id() const { return id_; }
    operator TweenId() const { return id_; }

private:
    friend class TweenManager;
    TweenBuilder(TweenManager* manager, TweenId id) : manager_(manager), id_(id) {}
    TweenState* Find() const;

    TweenManager* manager_;
    TweenId id_;
};

class TweenManager {
public:
    // Tweens measure their start and end on this clock (the scene's).
    explicit TweenManager(const Time& time);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Custom setters. A target, when given, ties the tween's life to that object.
    TweenBuilder Value(GameObject* target, float from, float to, float duration, std::function<void(float)> setter);
    TweenBuilder Value(GameObject* target, Vec2 from, Vec2 to, float duration, std::function<void(Vec2)> setter);

    // The transform tweens start from the value the target has when the tween starts.
    TweenBuilder Move(GameObject* target, Vec2 worldTo, float duration);
    TweenBuilder MoveX(GameObject* target, float worldX, float duration);
    TweenBuilder MoveY(GameObject* target, float worldY, float duration);
    TweenBuilder MoveLocal(GameObject* target, Vec2 localTo, float duration);
    TweenBuilder MoveLocalX(GameObject* target, float localX, float duration);
    TweenBuilder MoveLocalY(GameObject* target, float localY, float duration);
    // To a local rotation in degrees (not by).
    TweenBuilder Rotate(GameObject* target, float degrees, float duration);
    TweenBuilder Scale(GameObject* target, Vec2 localScale, float duration);
    // On the first component of the target that implements Fadable.
    TweenBuilder Alpha(GameObject* target, float alpha, float duration);

    void Cancel(TweenId id);
    void Cancel(GameObject* target);
    void CancelAll();
    // Drops every tween whose target is one of these objects (they are being destroyed).
    void CancelTargetsOf(const std::vector<GameObject*>& objects);
    bool IsRunning(TweenId id) const;
    // Tweens not yet over, those still in their delay included.
    size_t RunningCount() const;

    void Update(const Time& time);

private:
    friend class TweenBuilder;
    enum class Axes { X, Y, Both };
    // Every tween comes through here. Without `read` the tween starts at `from`.
    TweenBuilder Add(GameObject* target, float duration, Vec2 from, Vec2 to, std::function<Vec2()> read,
                     std::function<void(Vec2)> write);
    TweenBuilder MoveOn(GameObject* target, Vec2 to, float duration, bool local, Axes axes, const char* what);
    TweenBuilder NoTarget(const char* what);
    void Advance(TweenState& tween, const Time& time);
    void Collect();

    const Time& clock_;
    std::vector<std::unique_ptr<TweenState>> tweens_;
    uint64_t nextId_ = 1;
    int updating_ = 0;  // finished and cancelled tweens are freed only outside an update
};

}  // namespace engine
