#pragma once
// A polyline of constant width with round joins and caps; colour blends from startColor at the
// first point to endColor at the last, along the length. With loop the last point joins the
// first. Points are world positions, or local to the transform when useWorldSpace is false.
#include <vector>

#include "engine/render/WorldRenderer.h"

namespace engine {

class LineRenderer : public WorldRenderer {
public:
    std::vector<Vec2> points;
    float width = 0.1f;  // world units
    Color startColor = Color::White();
    Color endColor = Color::White();
    bool loop = false;
    bool useWorldSpace = true;

    void SetColor(Color color) { startColor = endColor = color; }
    float Alpha() const override { return startColor.a; }
    void SetAlpha(float alpha) override { startColor.a = endColor.a = alpha; }

    void DrawWorld(WorldCanvas& canvas) override;

private:
    void AddDisc(Vec2 centre, float radius, Color color, int segments);
    void AddSegment(Vec2 a, Vec2 b, float half, Color ca, Color cb);

    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
