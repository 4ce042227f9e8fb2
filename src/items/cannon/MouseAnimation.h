#pragma once
// A cannon's gunner: sleeps until something falls on it, then runs to the cannon's trigger and
// fires. The flags are the inputs of its animation state machine.
#include <vector>

#include "engine/scene/GameObject.h"

class GameItemCannon;

class MouseAnimation : public engine::Component {
public:
    bool surprise = false;
    bool trigger = false;
    bool awake = false;
    bool stop = false;
    float timeGroundOut = 0;
    bool groundOut = false;
    bool ground = false;
    bool run = false;
    bool runAway = false;
    float runAwayDirection = 1;
    engine::Ref<GameItemCannon> cannon;
    std::vector<engine::Ref<MouseAnimation>> otherMouses;
    engine::Ref<engine::GameObject> question;         // the question mark over the mouse
    engine::Ref<engine::GameObject> triggerPosition;  // the point the mouse runs to
    engine::Ref<engine::GameObject> Nubbo;            // found at start as "Nubbo(Clone)"
    bool _isFired = false;
};
