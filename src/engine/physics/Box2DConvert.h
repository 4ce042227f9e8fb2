#pragma once
// Conversions between engine values and Box2D's. Internal to the physics layer.
#include <box2d/b2_math.h>

#include <cmath>

#include "engine/math/Vec2.h"

namespace engine {

inline b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 ToVec(const b2Vec2& v) { return {v.x, v.y}; }
inline bool IsFinite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

}  // namespace engine
