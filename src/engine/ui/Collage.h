#pragma once
// A picture made of several textured, tinted and turned pieces placed in a space of their own
// (y up), drawn in order and fitted, centred, into the widget's rectangle: a figure put
// together from the parts it is drawn with in the world.
#include <vector>

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A piece without a texture draws nothing but takes its room: figures of different heights
// keep one scale.
struct CollagePiece {
    Texture texture;
    Vec2 centre;  // in the pieces' space
    Vec2 size;
    float degrees = 0;  // counter-clockwise about the centre
    Color tint = Color::White();
};

class Collage final : public Graphic {
public:
    std::vector<CollagePiece> pieces;

    // The box around every piece, turned ones included; empty with no pieces.
    Rect Bounds() const;
    void Draw(UIPainter& painter, const UIPose& pose) override;
};

}  // namespace engine
