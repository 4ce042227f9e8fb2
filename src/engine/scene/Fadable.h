#pragma once
// Something drawn whose opacity can be set: sprites, labels, images, lines. Alpha tweens and
// fades find it on their target object.
namespace engine {

class Fadable {
public:
    virtual ~Fadable() = default;
    virtual float Alpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
};

}  // namespace engine
