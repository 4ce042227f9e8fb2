#pragma once
// A one-off burst where something popped or blew up: a flash that swells and fades, and a puff
// of particles. It removes itself when it is over.
#include <string>

#include "engine/math/Vec2.h"
#include "engine/scene/GameObject.h"

namespace items {

namespace templates {

struct BurstLook {
    std::string flash;    // level picture of the flash; empty for none
    float flashSize = 1;  // world units across at its largest
    engine::Color particles = engine::Color::White();
    int particleCount = 16;
    float speed = 3;  // of the particles, units a second
    float seconds = 0.6f;
};

void Burst(engine::GameObject& near, engine::Vec2 at, const BurstLook& look);

}  // namespace templates

}  // namespace items
