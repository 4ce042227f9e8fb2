/*
 * Carries one object at a time. SetBalloonData fills the balloon from its record and Start freezes
 * the body, so it stays put until a collision. A matching collision goes to Catch, which switches
 * off the object's physics, slides it to the string's end and only then parents it there and frees
 * the balloon to rise or sink. An obstacle leads to Pop, which hands the load back to the level
 * before the balloon is destroyed.
 */
#include "items/balloon/GameItemBalloon.h"

#include <algorithm>

#include "engine/physics/Collision2D.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "items/HeroBody.h"
#include "items/art/Burst.h"
#include "items/art/LevelArt.h"
#include "locale_audio/SoundCues.h"

namespace items {

void GameItemBalloon::SetBalloonData(const leveldata::BalloonObject& data) {
    isFlyUp = data.isFlyUp;
    if (balloonRigid) balloonRigid->SetBodyType(engine::RigidbodyType2D::Dynamic);
    if (tfAngles) tfAngles->transform().SetRotation(data.GetRotate().z);
    if (tfPosition) {
        tfPosition->transform().SetPosition(data.GetPosition().ToVec2());
        tfPosition->transform().localScale = {data.scaleX, 1};
    }
    velocity = data.velocity;
}

leveldata::BalloonObject GameItemBalloon::GetBalloonData() const {
    leveldata::BalloonObject data;
    data.isFlyUp = isFlyUp;
    data.velocity = velocity;
    if (tfPosition) {
        data.SetPosition(tfPosition->transform().Position());
        data.scaleX = tfPosition->transform().localScale.x;
    }
    // The angle is read from the node that SetBalloonData turned; the root holds only position and
    // facing.
    if (tfAngles) data.rotate = tfAngles->transform().Rotation();
    return data;
}

void GameItemBalloon::Start() {
    if (balloonRigid) balloonRigid->SetBodyType(engine::RigidbodyType2D::Kinematic);
}

void GameItemBalloon::OnCollisionEnter2D(const engine::Collision2D& collision) {
    engine::GameObject* other = collision.gameObject;
    if (!other || !other->ActiveInHierarchy() || other->Name().empty() || other->tag.empty()) return;
    // One load at a time: with something carried, further heroes, mice or bags are ignored. The
    // obstacle test below stands outside this check, so an empty balloon pops as well as a loaded
    // one.
    if (!carried) {
        if (NameHas(*other, "stickman"))
            Catch(*other, HERO_OFFSET);
        else if (NameHas(*other, "bag") || Lower(other->tag).find("mouse") != std::string::npos)
            Catch(*other, 0);
    }
    if (Lower(other->tag) == "obstacle") Pop();
}

void GameItemBalloon::Catch(engine::GameObject& object, float offset) {
    if (!childGroup) return;
    // Set at once and not when the move ends, so a second contact during the slide catches
    // nothing.
    carried = &object;
    carriedBody = object.GetComponent<engine::Rigidbody2D>();
    // Caught, it hangs: its own motion (a hero's walk) would go on relative to the balloon.
    scene().Tweens().Cancel(&object);
    object.transform().SetRotation(childGroup->transform().Rotation());
    if (carriedBody) {
        carriedBody->SetVelocity({});
        carriedBody->SetSimulated(false);
    }
    engine::Vec2 hang = childGroup->transform().Position() + engine::Vec2{0, offset};
    // Met from below or beside, it is lifted from where it is: pulled down to the string's end,
    // a hero walking into the balloon would sink into the floor he walks on.
    const engine::Vec2 at = object.transform().Position();
    const float middle = balloonCollider ? balloonCollider->Bounds().Center().y : transform().Position().y;
    // Example: an upright, unscaled balloon at y 2 has its string's end at 1.65, so a hero's
    // target is 0.9, and its collider's middle is 2.25. A hero met at 1.2 is below the middle and
    // stays at 1.2; one met at 2.5 is brought down to 0.9.
    if (at.y < middle) hang.y = std::max(hang.y, at.y);
    engine::Ref<engine::GameObject> caught = &object;
    engine::Ref<engine::GameObject> group = childGroup;
    engine::Ref<engine::CircleCollider2D> collider = balloonCollider;
    engine::Ref<engine::Rigidbody2D> body = balloonRigid;
    const bool up = isFlyUp;
    scene()
        .Tweens()
        .Move(&object, hang, CATCH_SECONDS)
        .OnStart([collider] {
            if (collider) collider->SetEnabled(false);
        })
        .OnComplete([caught, group, collider, body, hang, up] {
            // The callback holds refs and copied values instead of this, so it can test each
            // object before touching it.
            if (!caught || !group) return;
            caught->transform().SetPosition(hang);
            caught->transform().SetParent(&group->transform());
            if (collider) collider->SetEnabled(true);
            if (body) {
                body->SetBodyType(engine::RigidbodyType2D::Dynamic);
                body->SetGravityScale(up ? RISE_GRAVITY : SINK_GRAVITY);
            }
        });
}

void GameItemBalloon::Pop() {
    // Every running motion stops: moving platforms and the walking hero with the rest.
    scene().Tweens().CancelAll();
    // The load hangs under the balloon's own nodes and would be destroyed with it, so it moves to
    // the balloon's parent first and gets its physics back, starting from rest.
    if (carried) {
        carried->transform().SetParent(transform().Parent());
        if (carriedBody) {
            carriedBody->SetVelocity({});
            carriedBody->SetSimulated(true);
        }
    }
    locale_audio::sound::Play("waterbublePop");
    // The burst is raised by 0.25 to match the collider's offset, as the root lies below the
    // balloon's middle.
    templates::Burst(*gameObject(), transform().Position() + engine::Vec2{0, 0.25f},
                     {art::kPop, 1.1f, engine::Color::Hex(0xE5484D), 14, 2.5f, 0.45f});
    scene().Destroy(gameObject());
}

}  // namespace items
