/*
 * Shapes are built here without a finger: points go straight into a DrawnShape, which is then
 * completed while frames run so that the controller's check and physics can act on it. What comes
 * out is read back from its components, and for awkward outlines from Box2D's own fixtures. Each
 * shape is released with CompleteDraw and needs a short wait before its fill, body and collider
 * are looked at.
 */
#include <box2d/box2d.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "DrawFixture.h"
#include "drawing/DrawMaterials.h"
#include "drawing/DrawObjectPrefab.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextureCache.h"

using namespace drawing;
using namespace play;

using ::drawing::DrawnShape;
using engine::Vec2;

namespace {

// Builds shapes by hand and inspects the Box2D world that they end up in.
class DrawObjectTest : public DrawFixture {
protected:
    // A drawn object of the controller fed these points straight, the last one offered twice so
    // it is committed.
    DrawnShape* Offer(const std::vector<Vec2>& points) {
        // The shape hangs under the drawing container but was not started by the controller, so
        // the owner is linked by hand before any point is offered.
        engine::GameObject* made = scene.Instantiate(DrawObjectPrefab(), &drawing.container->transform());
        auto* object = made->GetComponent<DrawnShape>();
        object->owner = draw;
        for (Vec2 p : points) object->AddPoint(p, false);
        object->AddPoint(points.back(), false);
        return object;
    }

    // Every Box2D polygon in the world is one Box2D accepts: at least three corners, convex,
    // with area.
    void ExpectNoDegeneratePiece() {
        // The walk goes over Box2D's own lists, not the engine's components, so the pieces of a
        // split outline are each checked. With no polygon in the world it passes, so callers first
        // expect ShapeCount() above zero.
        for (b2Body* body = physics.Box2D().GetBodyList(); body; body = body->GetNext())
            for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
                if (f->GetType() != b2Shape::e_polygon) continue;
                auto* polygon = static_cast<b2PolygonShape*>(f->GetShape());
                EXPECT_GE(polygon->m_count, 3);
                EXPECT_TRUE(polygon->Validate());
                // At density 1 the mass equals the area, so a positive mass proves that the piece
                // is not flat.
                b2MassData mass;
                polygon->ComputeMass(&mass, 1);
                EXPECT_GT(mass.mass, 0);
            }
    }
};

// The outline of an axis-aligned rectangle, a point every `step` along it, counter-clockwise.
std::vector<Vec2> RectangleOutline(Vec2 min, Vec2 size, float step) {
    // Each side adds its first corner and leaves its last to the next side, so no point repeats
    // and the outline stays open one step before its start. A 2 x 2 square at step 0.1 gives 20
    // points a side, 80 in all. The minimum of one keeps a corner even when a side is shorter than
    // the step.
    std::vector<Vec2> points;
    Vec2 corners[] = {min, min + Vec2{size.x, 0}, min + size, min + Vec2{0, size.y}};
    for (int side = 0; side < 4; ++side) {
        Vec2 a = corners[side], b = corners[(side + 1) % 4];
        int n = std::max(1, int(std::round(Vec2::Distance(a, b) / step)));
        for (int i = 0; i < n; ++i) points.push_back(Vec2::Lerp(a, b, float(i) / n));
    }
    return points;
}

// AddCircle replaces the two offered points instead of adding to them, hence exactly 36. They lie
// 10 degrees apart: k = 9 is at 90 degrees, which is (1, 2.5).
TEST_F(DrawObjectTest, BallIsThirtySixPointsOfRadiusHalfFromAngleZero) {
    DrawnShape* ball = Offer({{1, 2}, {1.2f, 2}});
    ball->AddCircle({1, 2});
    const auto& points = ball->Points();
    ASSERT_EQ(points.size(), 36u);
    EXPECT_EQ(ball->TotalPoint(), 36);
    for (int k = 0; k < 36; ++k) {
        float angle = 10.f * k * engine::kDegToRad;
        EXPECT_NEAR(points[k].x, 1 + 0.5f * std::cos(angle), 1e-5f) << k;
        EXPECT_NEAR(points[k].y, 2 + 0.5f * std::sin(angle), 1e-5f) << k;
    }
    EXPECT_TRUE(ball->GetComponent<engine::LineRenderer>()->loop);
    EXPECT_EQ(ball->GetStartPoint(), (Vec2{1, 2}));
}

TEST_F(DrawObjectTest, AShapePaintsOnlyItsLevelsFillTileAndFillsWithIt) {
    engine::TextureCache& cache = engine::TextureCache::Main();
    // Emptied after the fixture has built the drawing objects, so that only tiles used from here
    // on count at the end.
    cache.Clear();
    for (int style : {3, -1}) {  // -1 wraps to the last material
        play::PlayState::Edit().drawStyle = style;
        DrawnShape* shape = Offer(RectangleOutline({-1, -1}, {2, 2}, 0.1f));
        shape->CompleteDraw(true);
        Wait(0.2f);
        int own = DrawMaterials::Wrap(style);
        auto* fill = shape->GetComponent<engine::MeshRenderer>();
        ASSERT_NE(fill, nullptr) << "style " << style;
        EXPECT_EQ(fill->texture, cache.Get(DrawMaterials::TextureName(own))) << "style " << style;
        EXPECT_TRUE(cache.Contains(DrawMaterials::TextureName(own)));
        draw->ClearAllDrawObject();
        Frame();
    }
    // With ten materials, -1 wraps to 9, so tiles 3 and 9 are the only ones that may be in the
    // cache.
    for (int i = 0; i < DrawMaterials::kCount; ++i)
        EXPECT_EQ(cache.Contains(DrawMaterials::TextureName(i)), i == 3 || i == DrawMaterials::kCount - 1)
            << "tile " << i;
}

TEST_F(DrawObjectTest, DroppedShapeWeighsAtLeastHalf) {
    struct Case {
        Vec2 size;
        float mass;
    };
    // Density 1: a shape's automatic mass is its area.
    for (Case c : {Case{{0.4f, 0.4f}, 0.5f}, Case{{0.6f, 0.6f}, 0.5f}, Case{{2, 1}, 2}}) {
        DrawnShape* shape = Offer(RectangleOutline({-1, 1}, c.size, 0.1f));
        shape->CompleteDraw(true);
        Wait(0.15f);
        auto* body = shape->GetComponent<engine::Rigidbody2D>();
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->BodyType(), engine::RigidbodyType2D::Dynamic);
        EXPECT_NEAR(body->Mass(), c.mass, 1e-4f) << c.size.x << " x " << c.size.y;
        EXPECT_EQ(body->UseAutoMass(), c.mass > 0.5f);
        // The next shape starts at the same corner, so this body has to be gone before it is
        // drawn.
        scene.Destroy(shape->gameObject());
        Frame();
    }
}

// The diagonals (0, 0)-(1, 1) and (1, 0)-(0, 1) cross at (0.5, 0.5). The Ref turns false if the
// shape is destroyed, which tells a refusal from a shape without pieces.
TEST_F(DrawObjectTest, BowTieReleasedAsAShapeReachesBox2DInOnePiece) {
    // Four points cross themselves, but no crossing test looks at so few.
    engine::Ref<DrawnShape> bowTie = Offer({{0, 0}, {1, 1}, {1, 0}, {0, 1}});
    ASSERT_EQ(bowTie->TotalPoint(), 4);
    bowTie->CompleteDraw(true);
    Wait(0.5f);
    ASSERT_TRUE(bowTie);
    EXPECT_EQ(draw->placedShapeCount, 1);
    EXPECT_GT(bowTie->GetComponent<engine::PolygonCollider2D>()->ShapeCount(), 0);
    ExpectNoDegeneratePiece();
}

TEST_F(DrawObjectTest, ScribbleReleasedAsAShapeReachesBox2DSafely) {
    // A loop whose points wander back and forth, crossing their neighbours' segments where no
    // crossing test looks.
    std::vector<Vec2> scribble;
    // A fixed seed and unsigned arithmetic that wraps at 32 bits give the same scribble on every
    // run. The top 24 bits fit a float exactly, so jitter lies from -0.5 up to but not including
    // 0.5.
    uint32_t seed = 12345;
    auto jitter = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return float(seed >> 8) / float(1u << 24) - 0.5f;
    };
    for (int k = 0; k < 200; ++k) {
        // Points advance 1.71 degrees each but shift by up to one and a half steps either way, so
        // neighbours can swap order. The 0.95 leaves about 18 degrees open between the ends.
        float angle = (k + 3 * jitter()) * 0.95f * 2 * 3.14159265f / 200;
        float radius = 1.5f + 0.2f * jitter();
        scribble.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    engine::Ref<DrawnShape> shape = Offer(scribble);
    // Not all 200 points have to be taken, but enough must remain for the outline to stay tangled.
    EXPECT_GT(shape->TotalPoint(), 150);
    shape->CompleteDraw(true);
    Wait(0.5f);
    ASSERT_TRUE(shape) << "the scribble was refused";
    EXPECT_GT(shape->GetComponent<engine::PolygonCollider2D>()->ShapeCount(), 0);
    ExpectNoDegeneratePiece();
    Wait(0.5f);  // and it keeps falling without trouble
    ExpectNoDegeneratePiece();
}

}  // namespace
