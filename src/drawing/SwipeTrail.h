#pragma once
// A debugging aid: while the finger is down, the object follows it over the play field.
#include "foundation/SingletonMonoBehavior.h"

class SwipeTrail : public Zentrik::Utilities::SingletonMonoBehavior<SwipeTrail> {
public:
    static constexpr float TIME_ADD_POINT_MAX = 0.1f;  // not used by the update
    float _timeAddPoint = 0;                          // not used by the update

    void GameUpdate(float dt);
};
