#pragma once
// The hero's proportions in world units, shared by its pictures and its joints. The figure
// stands 1.23 tall from its ankles, inside the body's 0.5 x 1.3 capsule.
#include "engine/math/Vec2.h"

namespace prefabs {

namespace hero::figure {

inline constexpr float kFeet = -0.59f;      // the ankles, below the body's centre: the feet touch its bottom
inline constexpr float kHip = 0.4f;         // above the ankles
inline constexpr float kHipApart = 0.045f;  // each leg from the middle
inline constexpr float kThigh = 0.21f;
inline constexpr float kShin = 0.19f;
inline constexpr float kSpine = 0.33f;     // hip to neck
inline constexpr float kShoulder = 0.27f;  // up the spine
inline constexpr float kShoulderApart = 0.06f;
inline constexpr float kUpperArm = 0.19f;
inline constexpr float kForearm = 0.18f;
inline constexpr float kHeadCentre = 0.58f;  // up the spine: the head sits on the neck
inline constexpr float kHeadRadius = 0.25f;
inline constexpr float kLimbWidth = 0.085f;
inline constexpr float kRim = 0.016f;  // outline of every picture
// The eyes and the mouth in the head's space (its centre at the origin); the eyes sit toward
// the side the hero faces.
inline constexpr engine::Vec2 kEyes{0.035f, 0.035f};
inline constexpr float kEyeApart = 0.17f;
inline constexpr engine::Vec2 kMouth{0.07f, -0.11f};
// Stain marks are placed in a space of their own, where x -1.5 to 1.5 and y -3.5 to -1 (where
// new marks land) cover the chest and the head.
inline constexpr float kStainSpaceScale = 0.125f;
inline constexpr float kStainSpaceHeight = 0.45f;  // its origin, above the body's centre

}  // namespace hero::figure

}  // namespace prefabs
