#include "items/wind/GameItemWind.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Scene.h"

namespace items {

void GameItemWind::SetData(const leveldata::WindObject& data) {
    transform().SetPosition(data.GetPosition().ToVec2());
    if (_windImg) _windImg->size = data.GetSize();
    if (_boxColidder) _boxColidder->SetSize(data.GetSize());
    transform().SetRotation(data.GetRotate().z);
}

leveldata::WindObject GameItemWind::getData() const {
    leveldata::WindObject data;
    data.SetPosition(transform().Position());
    if (_windImg) data.SetSize(_windImg->size);
    data.rotate = transform().Rotation();
    return data;
}

void GameItemWindForce::OnTriggerStay2D(engine::Collider2D* other) {
    engine::Rigidbody2D* body = other ? other->AttachedRigidbody() : nullptr;
    if (!body) return;
    body->WakeUp();  // a sleeping body would hear no more stays, and the wind would let it be
    body->AddForce(engine::Vec2{0, LIFT} * scene().time.fixedDeltaTime);
}

void WindStreaks::Update() {
    if (!zone || streaks.empty()) return;
    const engine::Vec2 size = zone->size;
    const double t = scene().time.time;
    for (size_t i = 0; i < streaks.size(); ++i) {
        if (!streaks[i]) continue;
        // Spread across the width; each rises at its own phase and wraps at the top.
        const float lane = (i + 0.5f) / streaks.size();
        // Dividing by the height keeps the speed the same in any zone: a height of 2 is crossed in
        // 0.8 seconds. The lower limit avoids dividing by zero.
        const float phase = std::fmod(static_cast<float>(t) * SPEED / std::max(size.y, 0.1f) + lane * 0.618f * 3, 1.f);
        engine::Transform& line = streaks[i]->transform();
        // Five streaks in a zone 1 wide stand at x from -0.32 to 0.32.
        line.localPosition = {(lane - 0.5f) * size.x * 0.8f, (phase - 0.5f) * size.y};
        // Clear at both ends, which hides the jump from top to bottom, and 0.8 halfway up.
        streaks[i]->color.a = std::sin(phase * 3.14159265f) * 0.8f;
    }
}

}  // namespace items
