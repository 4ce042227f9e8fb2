#pragma once
// The hero's outfit, chosen by index like a frame of a sprite sheet. The hero's template brings
// the pictures; the hero's rules only pick the frame.
#include "engine/scene/Component.h"

namespace core {

class HeroSkin : public engine::Component {
public:
    // A body outside the known ones is logged and body 0 is worn.
    virtual void SetFrame(int body) = 0;
    // The body worn.
    virtual int Frame() const = 0;
};

}  // namespace core
