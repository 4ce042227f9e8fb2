#pragma once
// The menus' rolling hills as one picture. The three hills are painted together on the CPU at
// the pixel size they show, so the software rasterizer blends one quad the height of the hills
// instead of three huge overlapping ones. Fills its parent and draws only the band from the
// parent's bottom up to the highest hill top in view. The picture is cached by its pixel size,
// shared by every menu, and painted again only when the size the band shows at changes.
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

class HillsBand final : public engine::Graphic {
public:
    // How high the band reaches above the bottom of a parent `width` units wide.
    static float Height(float width);
    // The band's picture for a parent `width` units wide shown at `pixelsPerUnit`.
    static engine::Texture Picture(float width, float pixelsPerUnit);

    void Draw(engine::UIPainter& painter, const engine::UIPose& pose) override;

private:
    engine::Texture picture_;
};
