#pragma once
// What the hero can look like: 20 bodies (outfits) and 20 hats, the looks the roulette hands
// out, plus the head, face, limb and stain pictures every look shares. Pictures are painted on
// first use and kept in TextureCache::Main().
#include "engine/math/Vec2.h"
#include "engine/render/Texture.h"

namespace prefabs {

namespace hero {

inline constexpr int kBodyCount = 20;
inline constexpr int kHatCount = 20;  // hat 0 is bare-headed

// How a body colours the two bones of each limb.
struct LimbColors {
    engine::Color upperArm, forearm, thigh, shin;
};

// A picture and the rectangle it covers in its node's space, for a sprite.
struct Picture {
    engine::Texture texture;  // empty: nothing to show
    engine::Rect area;
};

// Body `body` (0 to kBodyCount - 1): the torso, in the spine's space (hip at the origin, neck
// up the y axis), and the cape behind the figure, which most bodies do without.
Picture TorsoPicture(int body);
Picture CapePicture(int body);
LimbColors BodyLimbColors(int body);

// Hat `hat` (0 to kHatCount - 1), in the head's space (its centre at the origin); hat 0 is empty.
Picture HatPicture(int hat);

enum class Eyes { Open, Happy, Shut, Crossed };
enum class Mouth { Smile, Grin, Frown, Open };

Picture HeadPicture();              // head space
Picture EyePicture(Eyes eyes);      // centred on the eye
Picture MouthPicture(Mouth mouth);  // centred on the mouth
// A bone lying along x, kBoneLength long between its joints, centred on the origin; white,
// to be tinted by the body's colours.
Picture BonePicture();
inline constexpr float kBoneLength = 0.2f;
// The blood stain, in the stains' own space (see StickmanRig).
Picture StainPicture();

}  // namespace hero

}  // namespace prefabs
