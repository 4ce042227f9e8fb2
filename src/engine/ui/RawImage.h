#pragma once
// Shows a texture as it is, typically a render target that something else draws into
// (an off-screen camera's picture). uvRect picks the part shown.
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RawImage final : public Graphic {
public:
    Texture texture;
    Rect uvRect{0, 0, 1, 1};

    void Draw(UIPainter& painter, const UIPose& pose) override;
};

}  // namespace engine
