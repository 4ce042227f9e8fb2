#pragma once
// One line of text in the world, drawn crisp at the current zoom.
#include <string>

#include "engine/render/WorldRenderer.h"

namespace engine {

class TextMesh : public WorldRenderer {
public:
    std::string text;
    std::string font = "DejaVuSans.ttf";
    float characterSize = 0.5f;  // world height of the line
    Vec2 anchor{0.5f, 0.5f};     // fraction of the text's box from its bottom left; the transform's origin
    Color color = Color::White();

    float Alpha() const override { return color.a; }
    void SetAlpha(float alpha) override { color.a = alpha; }

    void DrawWorld(WorldCanvas& canvas) override;
};

}  // namespace engine
