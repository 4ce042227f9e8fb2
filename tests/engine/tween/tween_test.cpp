/*
 * Runs tweens against a scene ticked by hand and checks the values they write, when their
 * callbacks fire and what ends them. A tween is set up through chained calls on the scene's tween
 * manager and moves on only inside Scene::Tick, so each test starts its tweens, advances the time
 * and reads the target. Most expected values are plain proportions: a linear tween from 0 to 4
 * over one second stands at 2 after half a second. Many checks compare floats exactly, which works
 * because the step and the sampled times are exact in binary.
 */
#include <gtest/gtest.h>

#include "engine/scene/Fadable.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"

using namespace engine;

namespace {
constexpr float kStep = 0.125f;  // exact in binary, so frame times add up exactly

// Ticks in whole steps, so 0.5 is four ticks. A length between two steps is rounded up.
void Advance(Scene& scene, float seconds) {
    for (float t = 0; t < seconds; t += kStep) scene.Tick(kStep);
}

// Gives the Alpha tween something to fade. An object without such a component gets no tween at
// all, as the easing test below checks with a plain object.
struct Fader : Component, Fadable {
    float alpha = 1;
    float Alpha() const override { return alpha; }
    void SetAlpha(float a) override { alpha = a; }
};
}  // namespace

TEST(Tween, MoveReachesItsEndExactlyAtItsDurationAndCompletesOnce) {
    Scene scene;
    GameObject* o = scene.CreateObject("O");
    o->transform().SetPosition({1, 1});
    int completed = 0;
    TweenId id = scene.Tweens().Move(o, {3.3f, -2.1f}, 1).OnComplete([&] { ++completed; });
    constexpr float kFrame = 1.f / 60;
    // 59 frames leave the tween just short of its second; the 60th brings it to the end.
    for (int i = 0; i < 59; ++i) scene.Tick(kFrame);
    EXPECT_LT(o->transform().Position().x, 3.3f);
    EXPECT_EQ(completed, 0);
    scene.Tick(kFrame);
    // Compared exactly: the last write must be the given end itself, not an interpolation that
    // lands near it.
    EXPECT_EQ(o->transform().Position(), (Vec2{3.3f, -2.1f}));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(scene.Tweens().IsRunning(id));
    // Moved by hand after the end, so any further write by the tween would show.
    o->transform().SetPosition({0, 0});
    Advance(scene, 1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(o->transform().Position(), (Vec2{0, 0})) << "a finished tween lets go";
}

TEST(Tween, EachKindWritesItsPropertyWithItsEasing) {
    Scene scene;
    GameObject* parent = scene.CreateObject("P");
    parent->transform().localPosition = {10, 0};
    GameObject* o = scene.CreateObject("O", &parent->transform());
    Fader* fader = o->AddComponent<Fader>();
    TweenManager& tweens = scene.Tweens();
    // Five tweens run on one object at once. The two moves share the local position, so each may
    // write only its own axis.
    tweens.MoveLocalY(o, 4, 1);
    tweens.MoveX(o, 12, 1);  // world x: local 0 -> 2
    tweens.Rotate(o, 90, 1).SetEase(Ease::InQuint);
    tweens.Scale(o, {3, 5}, 1);
    tweens.Alpha(o, 0, 1);
    Advance(scene, 0.5f);
    EXPECT_FLOAT_EQ(o->transform().localPosition.x, 1);
    EXPECT_FLOAT_EQ(o->transform().localPosition.y, 2);
    // InQuint at half time is 1/32, so the rotation has covered only 90/32 degrees while the
    // linear tweens are halfway.
    EXPECT_FLOAT_EQ(o->transform().localRotation, 90.f / 32);
    EXPECT_EQ(o->transform().localScale, (Vec2{2, 3}));
    EXPECT_FLOAT_EQ(fader->alpha, 0.5f);

    GameObject* plain = scene.CreateObject("Plain");
    // SetDelay is called on a result without a tween: the chain has to bear that and still give an
    // id that tests false.
    EXPECT_FALSE(tweens.Alpha(plain, 0, 1).SetDelay(1).Id()) << "nothing to fade: no tween";
    EXPECT_FALSE(tweens.Move(nullptr, {1, 1}, 1).Id());
}

TEST(Tween, PingPongForEverGoesThereAndBack) {
    Scene scene;
    GameObject* o = scene.CreateObject("O");
    int completed = 0;
    TweenId id = scene.Tweens().MoveLocalX(o, 2, 1).SetPingPong().OnComplete([&] { ++completed; });
    struct Sample {
        double time;
        float x;
    };
    // A leg takes one second, so x is 2 at odd seconds and 0 at even ones. At 3.75 it is on the
    // way back with a quarter leg to go: 0.25 * 2 = 0.5. The times are multiples of the step, so
    // the ticks land on them exactly.
    const Sample samples[] = {{0.5, 1}, {1, 2}, {1.5, 1}, {2, 0}, {2.5, 1}, {3, 2}, {3.75, 0.5f}, {4, 0}, {9, 2}};
    for (const Sample& s : samples) {
        while (scene.time.time < s.time) scene.Tick(kStep);
        EXPECT_FLOAT_EQ(o->transform().localPosition.x, s.x) << "at " << s.time;
    }
    EXPECT_TRUE(scene.Tweens().IsRunning(id));
    EXPECT_EQ(completed, 0);
}

TEST(Tween, FinitePingPongEndsWhereItBegan) {
    Scene scene;
    GameObject* o = scene.CreateObject("O");
    o->transform().localPosition = {1, 0};
    int completed = 0;
    // The count is of round trips: two of them at 0.5 seconds a leg make four legs, 2 seconds in
    // all.
    scene.Tweens().MoveLocalX(o, 3, 0.5f).SetPingPong(2).OnComplete([&] { ++completed; });
    Advance(scene, 1.5f);
    // After three legs the tween is at its far end for the second time, with one leg still to run.
    EXPECT_FLOAT_EQ(o->transform().localPosition.x, 3);
    EXPECT_EQ(completed, 0);
    Advance(scene, 0.5f);
    EXPECT_EQ(o->transform().localPosition.x, 1);
    EXPECT_EQ(completed, 1);
}

TEST(Tween, StartWaitsForTheDelayAndTakesTheValueThen) {
    Scene scene;
    GameObject* o = scene.CreateObject("O");
    double startedAt = -1, completedAt = -1;
    scene.Tweens().MoveLocalX(o, 5, 1).SetDelay(0.5f).OnStart([&] { startedAt = scene.time.time; }).OnComplete([&] {
        completedAt = scene.time.time;
    });
    Advance(scene, 0.375f);
    o->transform().localPosition.x = 1;  // moved during the delay: the tween starts from here
    EXPECT_EQ(startedAt, -1);
    Advance(scene, 0.125f);
    EXPECT_EQ(startedAt, 0.5);
    // The tick that ends the delay starts the tween without moving it yet; x is the value set
    // during the delay.
    EXPECT_EQ(o->transform().localPosition.x, 1);
    Advance(scene, 0.5f);
    // Halfway from 1 to 5. Had the start value been taken when the tween was made, this would be
    // 2.5.
    EXPECT_FLOAT_EQ(o->transform().localPosition.x, 3);
    Advance(scene, 0.5f);
    EXPECT_EQ(completedAt, 1.5);
}

TEST(Tween, CancelStopsOnlyWhatItNames) {
    Scene scene;
    GameObject* a = scene.CreateObject("A");
    GameObject* b = scene.CreateObject("B");
    TweenManager& tweens = scene.Tweens();
    tweens.MoveLocalX(a, 4, 1);
    tweens.Scale(a, {0, 0}, 1);
    tweens.MoveLocalX(b, 4, 1);
    TweenId bScale = tweens.Scale(b, {3, 3}, 1);
    Advance(scene, 0.25f);
    tweens.Cancel(a);
    tweens.Cancel(bScale);
    Advance(scene, 0.25f);
    // Both tweens of a were cancelled at 0.25 seconds and their values stay there, neither put
    // back nor taken to the end: x is 1 of 4, the scale 0.75 on its way from 1 to 0.
    EXPECT_EQ(a->transform().localPosition.x, 1);
    EXPECT_EQ(a->transform().localScale, (Vec2{0.75f, 0.75f}));
    // Only the scale of b was cancelled, so its move has gone on to 0.5 seconds.
    EXPECT_EQ(b->transform().localPosition.x, 2);
    EXPECT_EQ(b->transform().localScale, (Vec2{1.5f, 1.5f}));
    tweens.CancelAll();
    Advance(scene, 0.25f);
    EXPECT_EQ(b->transform().localPosition.x, 2);
}

TEST(Tween, DestroyedTargetStopsTheTweenUntouched) {
    Scene scene;
    GameObject* o = scene.CreateObject("O");
    int writes = 0, completed = 0;
    // The callback does not use the object. Naming it as the target only ties the life of the
    // tween to it.
    TweenId id = scene.Tweens().Value(o, 0, 1, 1, [&](float) { ++writes; }).OnComplete([&] { ++completed; });
    Advance(scene, 0.25f);
    int before = writes;
    scene.Destroy(o);
    scene.Tick(kStep);  // still there for this frame's tweens
    EXPECT_EQ(writes, before + 1);
    EXPECT_FALSE(scene.Tweens().IsRunning(id));
    Advance(scene, 2);
    EXPECT_EQ(writes, before + 1);
    // A tween that ends with its target does not count as completed, so the callback stays silent.
    EXPECT_EQ(completed, 0);
}

TEST(Tween, CallbacksMayStartCancelAndDestroyDuringTheUpdate) {
    Scene scene;
    GameObject* a = scene.CreateObject("A");
    GameObject* b = scene.CreateObject("B");
    TweenManager& tweens = scene.Tweens();
    TweenId chained;
    TweenId bMove = tweens.MoveLocalX(b, 10, 1);
    tweens.MoveLocalX(a, 1, 0.25f).OnComplete([&] {
        // Cancels another tween while the manager is in the middle of updating its tweens.
        tweens.Cancel(bMove);
        // The new tween destroys its own target in its start callback, so the update must not
        // write to that object afterwards.
        chained = tweens.MoveLocalX(a, 0, 0.25f).OnStart([&] { scene.DestroyImmediate(a); });
        for (int i = 0; i < 100; ++i) tweens.Value(nullptr, 0, 1, 1, [](float) {});  // grows the list mid-pass
    });
    Advance(scene, 0.25f);
    // The chained tween exists but has not started yet: its start callback would have destroyed a,
    // and this read would no longer be valid.
    EXPECT_EQ(a->transform().localPosition.x, 1);
    float bX = b->transform().localPosition.x;
    EXPECT_TRUE(tweens.IsRunning(chained));
    Advance(scene, 0.125f);
    EXPECT_FALSE(tweens.IsRunning(chained)) << "its target went in its start callback";
    // Unchanged since the cancel, although another tick has passed.
    EXPECT_EQ(b->transform().localPosition.x, bX);
}

TEST(Tween, ZeroTimeScaleFreezesScaledTweensOnly) {
    Scene scene;
    // -1 lies outside the range the tweens write, so a callback that never ran would show.
    float scaled = -1, unscaled = -1;
    scene.Tweens().Value(nullptr, 0, 1, 1, [&](float v) { scaled = v; });
    scene.Tweens().Value(nullptr, 0, 1, 1, [&](float v) { unscaled = v; }).SetUnscaledTime();
    Advance(scene, 0.25f);
    scene.time.timeScale = 0;
    Advance(scene, 0.5f);
    EXPECT_EQ(scaled, 0.25f);
    // 0.25 from before the freeze plus the 0.5 ticked during it; the scaled tween has kept its
    // 0.25.
    EXPECT_EQ(unscaled, 0.75f);
    scene.time.timeScale = 1;
    Advance(scene, 0.25f);
    // The scaled tween goes on from where it stopped, with no jump to catch up on the frozen time.
    EXPECT_EQ(scaled, 0.5f);
    EXPECT_EQ(unscaled, 1);
}
