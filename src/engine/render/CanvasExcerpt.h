#pragma once
// What was drawn on one target of a Canvas between its BeginExcerpt and EndExcerpt, clips and
// all, kept to be drawn again later: the picture of a screen that is drawn straight to the
// window, taken only once the screen has gone.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/render/Texture.h"

namespace engine {

class CanvasExcerpt {
public:
    bool Empty() const { return draws_.empty() && !fill_; }

private:
    friend class Canvas;
    struct Draw {
        Texture texture;
        std::optional<Rect> clip;  // in the target's pixels
        size_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
    };
    std::optional<Color> fill_;  // the whole target was filled with it before the draws
    std::vector<Draw> draws_;
    // As the Canvas sends them: colours are bytes, premultiplied where the texture is.
    std::vector<float> positions_;
    std::vector<uint8_t> colors_;
    std::vector<float> uvs_;
    std::vector<int> indices_;  // from each draw's first vertex
};

}  // namespace engine
