#pragma once
// The menus' rolling hills as one picture. The three hills are painted together on the CPU at
// the pixel size they show, cached by that size, shared by every menu and painted again only
// when the size the band shows at changes. It fills its parent and draws only the band from
// the parent's bottom up to the highest hill top in view.
//
// The software rasterizer pays for every pixel a texture is sampled at, so the band is drawn in
// pieces: flat colour where the hills hide everything behind them, the picture only along the
// soft rims, and nothing over the sky between the hill tops.
#include <vector>

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace ui {

class HillsBand final : public engine::Graphic {
public:
    // A part of the band drawn on its own, in the picture's texels (rows top first).
    struct Piece {
        engine::Rect texels;
        bool flat = false;    // one colour throughout, drawn without the picture
        engine::Color color;  // of a flat piece
    };

    // How high the band reaches above the bottom of a parent `width` units wide.
    static float Height(float width);
    // The band's picture for a parent `width` units wide shown at `pixelsPerUnit`.
    static engine::Texture Picture(float width, float pixelsPerUnit);
    // The pieces that together show that picture, the sky left out.
    static std::vector<Piece> Pieces(float width, float pixelsPerUnit);

    void Draw(engine::UIPainter& painter, const engine::UIPose& pose) override;

private:
    engine::Texture picture_;
    float pictureWidth_ = 0;  // the parent's, in units, it was painted for
    std::vector<Piece> pieces_;
};

}  // namespace ui
