/*
 * Carries one object at a time from either ring to the exit point. Both ends report colliders to
 * the pair, which lists them, tries a transport at once and tries again on each Update while they
 * remain inside. A transport is a sequence spread over frames: the entry ring opens, the object is
 * frozen, hidden and moved, then shown and released. isTransport is raised before the sequence
 * starts and lowered wherever it finishes, which keeps transports from overlapping.
 */
#include "items/teleport/TeleportObject.h"

#include <algorithm>

#include "drawing/DrawnShape.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "items/HeroBody.h"
#include "locale_audio/SoundCues.h"

namespace items {

void TeleportInput::SetData(const leveldata::TeleportData& td) {
    _data = td;
    transform().SetPosition(td.GetPosition().ToVec2());
    transform().SetRotation(td.GetRotate().z);
}

// Reads the live transform, not _data, so a ring moved since loading is recorded where it now
// stands.
leveldata::TeleportData TeleportInput::GetData() const {
    leveldata::TeleportData td;
    td.SetPosition(transform().Position());
    td.SetRotate({0, 0, transform().Rotation()});
    return td;
}

void TeleportObject::SetData(const leveldata::TeleportObjectData& data) {
    _teleportData = data;
    if (_inputObject) _inputObject->SetData(data.inputObject);
    if (_outputObject) _outputObject->SetData(data.outputObject);
}

leveldata::TeleportObjectData TeleportObject::GetData() const {
    leveldata::TeleportObjectData data;
    if (_inputObject) data.inputObject = _inputObject->GetData();
    if (_outputObject) data.outputObject = _outputObject->GetData();
    return data;
}

void TeleportInput::OnShowUp(bool isUp) {
    if (_anim) _anim->SetTrigger(isUp ? "up" : "down");
}

void TeleportInput::OnTriggerEnter2D(engine::Collider2D* other) {
    if (other && parentObject) parentObject->Arrived(other);
}

void TeleportInput::OnTriggerExit2D(engine::Collider2D* other) {
    if (other && parentObject) parentObject->Left(other);
}

void TeleportObject::Arrived(engine::Collider2D* collider) {
    if (std::find(inside_.begin(), inside_.end(), collider) == inside_.end()) inside_.emplace_back(collider);
    TryTransport(collider);
}

void TeleportObject::Left(engine::Collider2D* collider) {
    std::erase_if(inside_, [collider](const auto& in) { return !in || in == collider; });
}

void TeleportObject::Update() {
    // Whatever still waits inside (it stayed through a transport, or became a shape in there).
    if (isTransport) return;
    std::erase_if(inside_, [](const auto& in) { return !in; });
    // Stops at the first success, since only one may go. The sequence waits for the end of the
    // frame before it touches inside_, so the list does not change under this loop.
    for (const auto& in : inside_)
        if (TryTransport(in.Get())) return;
}

bool TeleportObject::TryTransport(engine::Collider2D* collider) {
    // Only what has a body can be moved: an obstacle still hanging waits for its own.
    engine::Rigidbody2D* body = collider->AttachedRigidbody();
    if (!body) return false;
    engine::GameObject* obj = body->gameObject();
    // The tag is compared in lower case, so "Obstacle" matches.
    if (Lower(obj->tag) != "obstacle" && !NameHas(*obj, "bag")) return false;
    if (drawing::DrawnShape::IsStrokeInProgress(obj)) return false;
    // Falling or resting counts as up: at a vertical speed of -3 the entry ring plays "up" and the
    // exit ring "down".
    const bool isUp = body->Velocity().y <= 0;
    return OnTransportObject(obj, isUp);
}

bool TeleportObject::OnTransportObject(engine::GameObject* obj, bool isUp) {
    if (!gameObject()->ActiveInHierarchy() || isTransport || !obj || !obj->ActiveInHierarchy()) return false;
    isTransport = true;
    locale_audio::sound::Play("teleport");
    StartSequence(Transport(obj, isUp));
    return true;
}

// The object may be destroyed during any of the waits, so it is held by a Ref and tested again
// after them.
engine::Sequence TeleportObject::Transport(engine::Ref<engine::GameObject> obj, bool isUp) {
    co_await engine::EndOfFrame();
    if (_inputObject) _inputObject->OnShowUp(isUp);
    co_await engine::WaitSeconds(STEP_SECONDS);
    engine::Rigidbody2D* body = obj ? obj->GetComponent<engine::Rigidbody2D>() : nullptr;
    if (!body || !obj->ActiveInHierarchy() || !outPosition) {
        // Without this the pair would stay busy and never carry anything again.
        isTransport = false;
        co_return;
    }
    // Keeps it still at the exit between being shown and the exit ring opening, one step later.
    body->SetConstraints(engine::RigidbodyConstraints2D::FreezeAll);
    obj->SetActive(false);
    // For an exit at {5, 3} and a start point of {2, 1}, an unturned shape is put at {3, 2}, so
    // its start point lands on {5, 3}.
    engine::Vec2 target = outPosition->transform().Position();
    // A drawn shape's points are where it was drawn: its start point comes out at the exit.
    if (const auto* shape = obj->GetComponent<drawing::DrawnShape>()) target = target - shape->GetStartPoint();
    body->SetPosition(target);
    obj->transform().SetPosition(target);
    co_await engine::WaitSeconds(STEP_SECONDS);
    if (obj) obj->SetActive(true);
    co_await engine::WaitSeconds(STEP_SECONDS);
    if (_outputObject) _outputObject->OnShowUp(!isUp);
    if (obj) body->SetConstraints(engine::RigidbodyConstraints2D::None);
    // What came out may come out inside an end: it goes again only once it has left and entered anew.
    std::erase_if(inside_, [&obj](const auto& in) {
        // Matched by owner, so every collider of a body with several is dropped.
        return !in || (in->AttachedRigidbody() && in->AttachedRigidbody()->gameObject() == obj.Get());
    });
    // Lowered after the list is cleared, so Update cannot send the same object straight back.
    isTransport = false;
}

}  // namespace items
