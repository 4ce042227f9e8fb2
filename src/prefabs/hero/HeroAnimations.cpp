/*
 * Builds the state machine that moves the hero, with each state made from a list of timed poses
 * and faces. Clip wraps such a list in a function that finds the StickmanRig on the animated
 * object, blends the keys around the current time through Pose and, for the blood state, sizes the
 * stain through Splash. Build adds the states and then the triggers and clip ends that link them.
 * StickmanAnimations builds the controller once and hands the same one to every caller, so a clip
 * must not hold data that belongs to a single hero.
 */
#include "prefabs/hero/HeroAnimations.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "prefabs/hero/StickmanRig.h"

namespace prefabs {

namespace hero {
namespace {

using engine::AnimationClip;

// One moment of a clip, its time counted from the clip's start. A list needs at least one key and
// rising times, because Pose walks it forward and Clip reads its last entry.
struct Key {
    float time;
    StickPose pose;
    Face face;
};

// Smooth in and out between keys.
float Ease(float t) { return t * t * (3 - 2 * t); }

// The stain splashes out a little past its size and settles.
float Splash(float t) {
    // With these numbers the size is 0.575 at t = 0.06, peaks at 1.15 at 0.12, is back to 1.075 at
    // 0.185 and stays at 1 from 0.25 on.
    constexpr float kGrow = 0.12f, kSettle = 0.25f, kOvershoot = 1.15f;
    // Negative times end here too, so a stain whose moment has not come yet has size 0.
    if (t <= 0) return 0;
    if (t < kGrow) return kOvershoot * Ease(t / kGrow);
    if (t < kSettle) return kOvershoot + (1 - kOvershoot) * Ease((t - kGrow) / (kSettle - kGrow));
    return 1;
}

// The pose `keys` give at time t; the face is the one of the last key reached.
void Pose(StickmanRig& rig, const std::vector<Key>& keys, float t) {
    // Finds the last key at or before t. Of keys that share a time the last one wins, so the span
    // below is above zero once t has reached the first key.
    size_t i = 0;
    while (i + 1 < keys.size() && keys[i + 1].time <= t) ++i;
    StickPose pose = keys[i].pose;
    if (i + 1 < keys.size()) {
        float span = keys[i + 1].time - keys[i].time;
        // In "idle1" at t = 0.4, between the keys at 0.3 and 0.5, the fraction is 0.5 and so is
        // its eased value: the elbow is midway between the two wave poses. Past the last key this
        // branch is skipped and the last pose holds.
        pose = StickPose::Lerp(keys[i].pose, keys[i + 1].pose, Ease(std::clamp((t - keys[i].time) / span, 0.f, 1.f)));
    }
    rig.Apply(pose);
    // Faces switch instead of blending: in "idle1" the grin comes at 0.3, when the arm is already
    // up.
    rig.SetFace(keys[i].face);
}

// A clip through the keys, the last of which ends it. With a stain time the stain splashes
// out from then on.
AnimationClip Clip(std::vector<Key> keys, bool loop, float stainFrom = -1) {
    // Read before the capture below moves the keys away.
    const float duration = keys.back().time;
    return {duration,
            loop,
            [keys = std::move(keys), stainFrom](engine::GameObject& object, float t) {
                // Looked up on each call, because the clip is shared and only the object passed in
                // tells which hero to pose. An object without a rig is left as it is.
                StickmanRig* rig = object.GetComponent<StickmanRig>();
                if (!rig) return;
                Pose(*rig, keys, t);
                // Clips without a stain time leave the stain alone. With the 0.05 that "blood"
                // uses it stays at size 0 until 0.05, is largest at 0.17 and has settled by 0.30.
                if (stainFrom >= 0) rig->ShowStain(Splash(t - stainFrom));
            },
            {}};
}

// Relies on the defaults of Face, so changing those changes the face of most clips here.
constexpr Face kSmile{};
constexpr Face kJoy{Eyes::Happy, Mouth::Grin};
constexpr Face kOh{Eyes::Open, Mouth::Open};
constexpr Face kYawn{Eyes::Shut, Mouth::Open};
constexpr Face kOut{Eyes::Crossed, Mouth::Frown};
constexpr Face kGlum{Eyes::Open, Mouth::Frown};

// The default pose, which the other poses differ from only in the fields they name. C++ wants
// those fields in the order StickPose declares them.
const StickPose kStand{};

// Thrown back by the hit, then slumped on bent knees.
std::vector<Key> Knocked() {
    // The back limbs take negative angles and the front ones the same angles positive, which
    // spreads the figure evenly to both sides.
    StickPose recoil{.tilt = -8,
                     .head = 10,
                     .shoulderBack = -115,
                     .elbowBack = -35,
                     .shoulderFront = 115,
                     .elbowFront = 35,
                     .hipBack = -10,
                     .hipFront = 10};
    StickPose slump{.lift = {0, -0.09f},
                    .lean = -6,
                    .head = 22,
                    .shoulderBack = -18,
                    .elbowBack = 0,
                    .shoulderFront = 14,
                    .elbowFront = 0,
                    .hipBack = -25,
                    .kneeBack = 50,
                    .hipFront = 28,
                    .kneeFront = -55};
    // The two equal keys at the end hold the slump from 0.55 to 1.2, and the last one sets the
    // clip's length.
    return {{0, kStand, kOh}, {0.12f, recoil, kOh}, {0.55f, slump, kOut}, {1.2f, slump, kOut}};
}

// Fills a controller that can still be changed and returns it as const, so the heroes sharing it
// cannot alter it.
std::shared_ptr<const engine::AnimatorController> Build() {
    auto c = std::make_shared<engine::AnimatorController>();

    StickPose breathe{.lift = {0, 0.008f}, .shoulderBack = -26, .shoulderFront = 26};
    // The first and last keys are equal, so the loop closes without a jump. The other looping
    // clips, "walk", "water", "win" and "sad", keep the same rule.
    c->AddState("idle", Clip({{0, kStand, kSmile}, {1.2f, breathe, kSmile}, {2.4f, kStand, kSmile}}, true));

    // A wave of the near hand, held out to the side so that the head does not hide it.
    StickPose waveIn{.head = -5, .shoulderFront = 100, .elbowFront = 30};
    // Differs from waveIn only in the elbow, 70 against 30, so the forearm waves while the upper
    // arm stays still.
    StickPose waveOut{.head = -5, .shoulderFront = 100, .elbowFront = 70};
    // Ends on kStand, the pose "idle" starts from, so the return to it shows no jump. The equal
    // keys at 1.5 and 1.8 add a short rest first; the other three idle moves end the same way.
    c->AddState("idle1", Clip({{0, kStand, kSmile},
                               {0.3f, waveIn, kJoy},
                               {0.5f, waveOut, kJoy},
                               {0.7f, waveIn, kJoy},
                               {0.9f, waveOut, kJoy},
                               {1.1f, waveIn, kJoy},
                               {1.5f, kStand, kSmile},
                               {1.8f, kStand, kSmile}},
                              false));

    // A scratch of the head, puzzled.
    StickPose scratch{.head = 8, .shoulderFront = 125, .elbowFront = 105};
    StickPose scratched{.head = 10, .shoulderFront = 122, .elbowFront = 122};
    c->AddState("idle2", Clip({{0, kStand, kSmile},
                               {0.35f, scratch, kOh},
                               {0.55f, scratched, kOh},
                               {0.75f, scratch, kOh},
                               {0.95f, scratched, kOh},
                               {1.4f, kStand, kSmile},
                               {1.8f, kStand, kSmile}},
                              false));

    // A little hop on the spot, knees out.
    StickPose crouch{.lift = {0, -0.05f},
                     .shoulderBack = -25,
                     .elbowBack = 0,
                     .shoulderFront = 25,
                     .elbowFront = 0,
                     .hipBack = -22,
                     .kneeBack = 45,
                     .hipFront = 22,
                     .kneeFront = -45};
    StickPose air{.lift = {0, 0.17f},
                  .shoulderBack = -135,
                  .elbowBack = -20,
                  .shoulderFront = 135,
                  .elbowFront = 20,
                  .hipBack = -10,
                  .kneeBack = 20,
                  .hipFront = 10,
                  .kneeFront = -20};
    // A shallower dip than the crouch before the hop, 0.035 against 0.05.
    StickPose land{.lift = {0, -0.035f},
                   .shoulderBack = -40,
                   .shoulderFront = 40,
                   .hipBack = -15,
                   .kneeBack = 30,
                   .hipFront = 15,
                   .kneeFront = -30};
    c->AddState("idle3", Clip({{0, kStand, kSmile},
                               {0.2f, crouch, kSmile},
                               {0.45f, air, kJoy},
                               {0.7f, land, kSmile},
                               {1.0f, kStand, kSmile},
                               {1.2f, kStand, kSmile}},
                              false));

    // A stretch with a yawn.
    StickPose stretch{
        .lift = {0, 0.015f}, .shoulderBack = -130, .elbowBack = -10, .shoulderFront = 130, .elbowFront = 10};
    c->AddState("idle4", Clip({{0, kStand, kSmile},
                               {0.5f, stretch, kYawn},
                               {1.3f, stretch, kYawn},
                               {1.8f, kStand, kSmile},
                               {2.0f, kStand, kSmile}},
                              false));

    // Seen from the side the hero walks to: contact, passing, contact on the other foot, passing.
    StickPose contact{.lean = 4,
                      .shoulderBack = 22,
                      .elbowBack = 20,
                      .shoulderFront = -22,
                      .elbowFront = 20,
                      .hipBack = -26,
                      .kneeBack = -22,
                      .hipFront = 28,
                      .kneeFront = -4};
    // The front leg is straight under the body and carries it, hence the small lift, while the
    // back leg swings through with its knee bent.
    StickPose passing{.lift = {0, 0.02f},
                      .lean = 4,
                      .shoulderBack = 0,
                      .elbowBack = 15,
                      .shoulderFront = 0,
                      .elbowFront = 15,
                      .hipBack = 14,
                      .kneeBack = -50,
                      .hipFront = 0,
                      .kneeFront = 0};
    // The same as contact with the back and front values swapped, as passing2 is to passing.
    // Change them in pairs, or the hero limps.
    StickPose contact2{.lean = 4,
                       .shoulderBack = -22,
                       .elbowBack = 20,
                       .shoulderFront = 22,
                       .elbowFront = 20,
                       .hipBack = 28,
                       .kneeBack = -4,
                       .hipFront = -26,
                       .kneeFront = -22};
    StickPose passing2{.lift = {0, 0.02f},
                       .lean = 4,
                       .shoulderBack = 0,
                       .elbowBack = 15,
                       .shoulderFront = 0,
                       .elbowFront = 15,
                       .hipBack = 0,
                       .kneeBack = 0,
                       .hipFront = 14,
                       .kneeFront = -50};
    c->AddState("walk", Clip({{0, contact, kSmile},
                              {0.175f, passing, kSmile},
                              {0.35f, contact2, kSmile},
                              {0.525f, passing2, kSmile},
                              {0.7f, contact, kSmile}},
                             true));

    // Treading water: a breaststroke of the arms, a frog kick, the body bobbing.
    StickPose stroke{.shoulderBack = -75,
                     .elbowBack = -30,
                     .shoulderFront = 75,
                     .elbowFront = 30,
                     .hipBack = -20,
                     .kneeBack = 40,
                     .hipFront = 20,
                     .kneeFront = -40};
    StickPose glide{.lift = {0, 0.04f},
                    .shoulderBack = -105,
                    .elbowBack = -50,
                    .shoulderFront = 105,
                    .elbowFront = 50,
                    .hipBack = -8,
                    .kneeBack = 10,
                    .hipFront = 8,
                    .kneeFront = -10};
    c->AddState("water", Clip({{0, stroke, kSmile}, {1.0f, glide, kSmile}, {2.0f, stroke, kSmile}}, true));

    // Jumping for joy, arms up, for as long as it lasts.
    StickPose cheer{.shoulderBack = -130, .elbowBack = -20, .shoulderFront = 130, .elbowFront = 20};
    StickPose dip{.lift = {0, -0.04f},
                  .shoulderBack = -120,
                  .elbowBack = -30,
                  .shoulderFront = 120,
                  .elbowFront = 30,
                  .hipBack = -18,
                  .kneeBack = 36,
                  .hipFront = 18,
                  .kneeFront = -36};
    StickPose leap{.lift = {0, 0.24f},
                   .shoulderBack = -135,
                   .elbowBack = -5,
                   .shoulderFront = 135,
                   .elbowFront = 5,
                   .hipBack = -35,
                   .kneeBack = 70,
                   .hipFront = 35,
                   .kneeFront = -70};
    // The equal keys at 0.65 and 0.8 give a short rest between jumps.
    c->AddState(
        "win",
        Clip({{0, cheer, kJoy}, {0.15f, dip, kJoy}, {0.4f, leap, kJoy}, {0.65f, cheer, kJoy}, {0.8f, cheer, kJoy}},
             true));

    c->AddState("lose", Clip(Knocked(), false));
    // The same fall as "lose"; the stain starts at 0.05, before the recoil is complete at 0.12.
    c->AddState("blood", Clip(Knocked(), false, 0.05f));

    // Head hung to one side, arms limp.
    StickPose glum{
        .lift = {0, -0.012f}, .head = -14, .shoulderBack = -3, .elbowBack = 0, .shoulderFront = 3, .elbowFront = 0};
    StickPose sigh{
        .lift = {0, -0.02f}, .head = -18, .shoulderBack = -2, .elbowBack = 0, .shoulderFront = 2, .elbowFront = 0};
    c->AddState("sad", Clip({{0, glum, kGlum}, {1.3f, sigh, kGlum}, {2.6f, glum, kGlum}}, true));

    // Who may follow whom, endings first so they win over a pending idle or walk.
    const std::vector<std::string> calm = {"idle", "idle1", "idle2", "idle3", "idle4", "walk", "water"};
    for (const std::string& from : calm)
        for (const char* ending : {"blood", "lose", "win", "sad"}) c->OnTrigger(from, ending, ending);
    // From "sad" these three endings are the only ways out; no trigger leads back to the calm
    // states.
    for (const char* ending : {"blood", "lose", "win"}) c->OnTrigger("sad", ending, ending);
    c->OnTrigger("lose", "blood", "blood");
    // "water" is not in this list, nor in the ones below, so once the hero is in the water only an
    // ending takes it out.
    for (const char* from : {"idle", "idle1", "idle2", "idle3", "idle4", "walk"}) c->OnTrigger(from, "water", "water");
    for (const char* from : {"idle", "idle1", "idle2", "idle3", "idle4"}) {
        c->OnTrigger(from, "walk", "walk");
        // Each idle move can cut into another but not into itself. The comparison goes through
        // std::string because comparing two const char* would compare addresses, not text.
        for (const char* idle : {"idle1", "idle2", "idle3", "idle4"})
            if (std::string(from) != idle) c->OnTrigger(from, idle, idle);
    }
    // These four clips do not loop, so each has an end to react to.
    for (const char* idle : {"idle1", "idle2", "idle3", "idle4"}) c->OnClipEnd(idle, "idle");
    return c;
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> StickmanAnimations() {
    // A function's static is set up once, on the first call, even if several threads make it
    // together. Later calls copy only the pointer.
    static const std::shared_ptr<const engine::AnimatorController> controller = Build();
    return controller;
}

}  // namespace hero

}  // namespace prefabs
