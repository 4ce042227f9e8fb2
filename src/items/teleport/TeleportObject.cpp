/*
 * Carries one object at a time to the exit point, whichever ring it enters. A ring's trigger
 * filters what may pass and hands it to the pair, whose coroutine opens the input ring, hides and
 * moves the object, shows it again and opens the output ring. isTransport is set before the
 * coroutine starts and cleared at both of its ends; arrivals in between are ignored.
 */
#include "items/teleport/TeleportObject.h"

#include "drawing/ZentrikDrawObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "items/HeroBody.h"
#include "locale_audio/SoundCues.h"

void TeleportInput::SetData(const TeleportData& td) {
    _data = td;
    transform().SetPosition(td.GetPosition().ToVec2());
    transform().SetRotation(td.GetRotate().z);
}

TeleportData TeleportInput::GetData() const {
    TeleportData td;
    td.SetPosition(transform().Position());
    td.SetRotate({0, 0, transform().Rotation()});
    return td;
}

void TeleportObject::SetData(const TeleportObjectData& data) {
    _teleportData = data;
    if (_inputObject) _inputObject->SetData(data.inputObject);
    if (_outputObject) _outputObject->SetData(data.outputObject);
}

TeleportObjectData TeleportObject::GetData() const {
    TeleportObjectData data;
    if (_inputObject) data.inputObject = _inputObject->GetData();
    if (_outputObject) data.outputObject = _outputObject->GetData();
    return data;
}

void TeleportInput::OnShowUp(bool isUp) {
    if (_anim) _anim->SetTrigger(isUp ? "up" : "down");
}

void TeleportInput::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other || !parentObject) return;
    engine::Rigidbody2D* body = other->AttachedRigidbody();
    engine::GameObject* obj = body ? body->gameObject() : other->gameObject();
    if (items::Lower(obj->tag) != "obstacle" && !items::NameHas(*obj, "bag")) return;
    // False only for a rising body; one that falls or rests, or an object with no body, counts as
    // true.
    const bool isUp = !(body && body->Velocity().y > 0);
    parentObject->OnTransportObject(obj, isUp);
}

void TeleportObject::OnTransportObject(engine::GameObject* obj, bool isUp) {
    if (!gameObject()->ActiveInHierarchy() || isTransport || !obj || !obj->ActiveInHierarchy()) return;
    isTransport = true;
    sound::Play("teleport");
    StartSequence(Transport(obj, isUp));
}

engine::Sequence TeleportObject::Transport(engine::Ref<engine::GameObject> obj, bool isUp) {
    co_await engine::EndOfFrame();
    if (_inputObject) _inputObject->OnShowUp(isUp);
    co_await engine::WaitSeconds(STEP_SECONDS);
    // The object may have been destroyed or switched off during the wait, so it is looked up
    // again. Giving up must clear the flag, or the pair would take nothing more.
    engine::Rigidbody2D* body = obj ? obj->GetComponent<engine::Rigidbody2D>() : nullptr;
    if (!body || !obj->ActiveInHierarchy() || !outPosition) {
        isTransport = false;
        co_return;
    }
    // Frozen until the last wait is over, so it hangs at the exit for a step after it reappears
    // instead of dropping at once.
    body->SetConstraints(engine::RigidbodyConstraints2D::FreezeAll);
    obj->SetActive(false);
    engine::Vec2 target = outPosition->transform().Position();
    // A drawn shape's points are where it was drawn: its start point comes out at the exit.
    if (const auto* shape = obj->GetComponent<Zentrik::UI::ZentrikDrawObject>()) target = target - shape->GetStartPoint();
    // For a shape started at {1, 2} and an exit at {3, 0}, the target is {2, -2}. Body and
    // transform are both set so that they agree.
    body->SetPosition(target);
    obj->transform().SetPosition(target);
    co_await engine::WaitSeconds(STEP_SECONDS);
    if (obj) obj->SetActive(true);
    co_await engine::WaitSeconds(STEP_SECONDS);
    if (_outputObject) _outputObject->OnShowUp(!isUp);
    if (obj) body->SetConstraints(engine::RigidbodyConstraints2D::None);
    isTransport = false;
}
