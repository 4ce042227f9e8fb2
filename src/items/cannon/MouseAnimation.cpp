/*
 * Takes a cannon's mouse from sleep to its shot and judges whether it got stuck. A hit by a bullet
 * or obstacle sets surprise; the animator then plays the surprised clip, whose Run event sets run,
 * and Update moves the mouse until RunToTrigger sets trigger, whose clip fires the cannon. The
 * flags and clip events link the two sides: Update copies flags to the animator, and events come
 * back through OnAnimationEvent. Landings while running start timed checks that stop the mouse and
 * may report a loss.
 */
#include "items/cannon/MouseAnimation.h"

#include <cmath>

#include "engine/physics/Collision2D.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "foundation/Logger.h"
#include "items/art/LevelArt.h"
#include "items/cannon/GameItemCannon.h"
#include "locale_audio/SoundCues.h"
#include "play/PlayEvents.h"

namespace items {

namespace {

constexpr const char* kStuck = "Mice stuck - Lose this level";

bool IsGround(const engine::GameObject& other) {
    return other.CompareTag("Platform") || other.CompareTag("Obstacle") || other.CompareTag("Wall");
}

}  // namespace

void MouseAnimation::Start() {
    Nubbo = scene().Find("Nubbo(Clone)");
    animator_ = GetComponent<engine::Animator>();
    body_ = GetComponent<engine::Rigidbody2D>();
}

void MouseAnimation::Update() {
    // Copied before the movement below, so a trigger reached in this frame gets to the animator on
    // the next Update.
    if (animator_) {
        animator_->SetBool("Surprise", surprise);
        animator_->SetBool("Trigger", trigger);
        animator_->SetBool("Awake", awake);
    }
    if (question) question->transform().localScale = {question->transform().localScale.x < 0 ? -1.f : 1.f, 1};
    if (triggerPosition) RunToTrigger();
    CountGroundOut();
}

void MouseAnimation::RunToTrigger() {
    const engine::Vec2 target = triggerPosition->transform().Position();
    const engine::Vec2 at = transform().Position();
    if (!trigger && !awake && !runAway) {
        if (at.x > target.x) Face(false);
        if (at.x < target.x) Face(true);
    }
    // Only x is steered; falling is left to physics. With a frame of 0.02 s the step is 2 * 0.02 =
    // 0.04, wider than the whole 0.02 arrival window, which works because MoveTowards ends on the
    // target instead of passing it.
    if (run && ground && !runAway) MoveTowards({target.x, at.y});

    // Read again, because the move above may just have reached the trigger.
    const engine::Vec2 now = transform().Position();
    const bool atX = target.x - ARRIVE_X < now.x && now.x < target.x + ARRIVE_X;
    if (atX && target.y - ARRIVE_Y < now.y && now.y < target.y + ARRIVE_Y) {
        run = false;
        runAway = false;
        trigger = true;
        const float turn = triggerPosition->transform().localPosition.x + 1;
        if (now.x < turn) Face(true);
        if (now.x > turn) Face(false);
    } else if (atX && surprise && ground) {
        // The trigger is out of reach above or below.
        run = false;
        // This also switches off the turning and the walk above, so the mouse does not swing back
        // to the trigger.
        runAway = true;
    }
    // The goal moves ahead with the mouse, so the run lasts as long as runAway and ground hold.
    if (runAway && ground) MoveTowards({now.x + runAwayDirection, now.y});
}

void MouseAnimation::CountGroundOut() {
    if (!groundOut) return;
    // Touching ground within the grace time refills it, so a small gap does not break the run.
    // With frames of 0.02 s, 0.05 falls to 0.03, 0.01 and then -0.01, so ground drops on the third
    // frame.
    timeGroundOut -= scene().time.deltaTime;
    if (timeGroundOut < 0) {
        timeGroundOut = 0;
        ground = false;
    }
}

void MouseAnimation::OnCollisionEnter2D(const engine::Collision2D& collision) {
    const engine::GameObject* other = collision.gameObject;
    if (!other) return;
    if (other->CompareTag("Bullet") || other->CompareTag("Obstacle")) {
        surprise = true;
        // Taken from the facing at the moment of the hit; a later turn alone does not change it.
        runAwayDirection = transform().localScale.x < 0 ? -1.f : 1.f;
    }
    if (!IsGround(*other)) return;
    // Comes before the run test, so that a sleeping mouse knows it is on the ground too.
    groundOut = false;
    ground = true;
    timeGroundOut = GROUND_GRACE;
    if (!run) return;
    // Both flags are tested at the landing, not after the wait, and each landing starts its own
    // checks without cancelling earlier ones.
    if (!trigger) StartSequence(StopCheck());
    if (!runAway) StartSequence(StuckCheck());
}

void MouseAnimation::OnCollisionExit2D(const engine::Collision2D& collision) {
    if (collision.gameObject && collision.gameObject->CompareTag("Platform")) groundOut = true;
}

void MouseAnimation::OnAnimationEvent(const engine::AnimationEvent& event) {
    if (event.function == "Run")
        Run();
    else if (event.function == "Fire")
        Fire();
    else if (event.function == "Cheers")
        Cheers();
}

void MouseAnimation::Run() {
    run = true;
    locale_audio::sound::Play("mouseWakeup");
}

void MouseAnimation::Fire() {
    // Set even if another mouse has already used the cannon's one shot, so StuckCheck does not
    // count this mouse as unfired.
    _isFired = true;
    if (cannon) cannon->ShootingCannon();
}

void MouseAnimation::Cheers() {
    if (!Nubbo) return;
    Face(transform().Position().x <= Nubbo->transform().Position().x);
}

bool MouseAnimation::CheckMiceMoveOutCamera() const {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return false;
    const bool out = transform().Position().y < camera->ViewRect().y;
    if (out) foundation::Logger::Important("Mice move out main camera - Lose this level");
    return out;
}

// Replaces the whole scale, so any other size is lost. OnCollisionEnter2D reads the sign back as
// the direction to run away in.
void MouseAnimation::Face(bool right) { transform().localScale = {right ? 1.f : -1.f, 1}; }

void MouseAnimation::MoveTowards(engine::Vec2 target) {
    transform().SetPosition(
        engine::Vec2::MoveTowards(transform().Position(), target, RUN_SPEED * scene().time.deltaTime));
}

void MouseAnimation::StopMouse() {
    run = false;
    runAway = false;
    stop = true;
    if (animator_) animator_->SetBool("Stop", true);
    if (body_) {
        body_->SetVelocity({});
        body_->SetAngularVelocity(0);
        body_->SetBodyType(engine::RigidbodyType2D::Static);
    }
}

void MouseAnimation::LoseStuck() {
    play::ReportOutcome(false);
    engine::Log(engine::LogLevel::Info, kStuck);
}

// Stops the mouse whatever it has done since the landing, but loses only if it is below the view;
// failing to fire is judged by StuckCheck.
engine::Sequence MouseAnimation::StopCheck() {
    co_await engine::WaitSeconds(CHECK_SECONDS);
    foundation::Logger::Important("Stop animation");
    StopMouse();
    if (CheckMiceMoveOutCamera()) LoseStuck();
}

engine::Sequence MouseAnimation::StuckCheck() {
    co_await engine::WaitSeconds(CHECK_SECONDS);
    StopMouse();
    if (!_isFired || CheckMiceMoveOutCamera()) LoseStuck();
}

// --- The state machine -------------------------------------------------------------------------

namespace {

// A clip showing one picture, with the body breathing or bobbing by `wave` of its height.
engine::AnimationClip Look(const std::string& picture, float duration, bool loop, float wave, bool questioned,
                           std::vector<engine::AnimationEvent> events = {}) {
    engine::AnimationClip clip;
    clip.duration = duration;
    clip.loop = loop;
    clip.events = std::move(events);
    // picture is captured by value because the clip outlives this call.
    clip.pose = [picture, duration, wave, questioned](engine::GameObject& mouse, float t) {
        if (auto* sprite = mouse.GetComponent<engine::SpriteRenderer>()) {
            sprite->texture = art::Get(picture);
            // phase is zero at both ends of the clip, so a loop joins without a jump. Width
            // changes half as much as height and the opposite way: with wave 0.2, a quarter into
            // the clip, 0.6 * 0.9 and 0.45 * 1.2 both give 0.54.
            const float phase = std::sin(t / duration * 2 * 3.14159265f);
            sprite->size = {0.6f * (1 - 0.5f * wave * phase), 0.45f * (1 + wave * phase)};
        }
        if (engine::Transform* mark = mouse.transform().Find("Question")) mark->gameObject()->SetActive(questioned);
    };
    return clip;
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> MouseAnimation::States(const Looks& looks) {
    using engine::AnimatorTransition;
    using engine::ConditionMode;
    auto states = std::make_shared<engine::AnimatorController>();
    states->AddState("asleep", Look(looks.asleep, 2, true, 0.04f, false));
    // Run comes at 0.5 s of 0.6, so the mouse can already move during the end of this clip.
    states->AddState("surprised", Look(looks.surprised, 0.6f, false, 0.12f, true, {{0.5f, "Run", ""}}));
    states->AddState("running", Look(looks.running, 0.25f, true, 0.08f, true));
    states->AddState("trigger", Look(looks.running, 0.4f, false, 0.2f, false, {{0.3f, "Fire", ""}}));
    states->AddState("cheering", Look(looks.cheering, 0.5f, true, 0.15f, false, {{0, "Cheers", ""}}));
    states->AddState("stopped", Look(looks.surprised, 1, true, 0, true));
    states->AddTransition(AnimatorTransition{"asleep", "surprised", {{"Surprise", ConditionMode::IsTrue}}});
    // This way skips the surprised clip and with it the Run event.
    states->AddTransition(AnimatorTransition{"asleep", "running", {{"Awake", ConditionMode::IsTrue}}});
    states->OnClipEnd("surprised", "running");
    for (const char* from : {"surprised", "running"})
        states->AddTransition(AnimatorTransition{from, "trigger", {{"Trigger", ConditionMode::IsTrue}}});
    states->OnClipEnd("trigger", "cheering");
    // The trigger state is left out because a check may set Stop during the shot, and leaving the
    // clip before 0.3 s would lose its Fire event.
    for (const char* from : {"asleep", "surprised", "running"})
        states->AddTransition(AnimatorTransition{from, "stopped", {{"Stop", ConditionMode::IsTrue}}});
    return states;
}

}  // namespace items
