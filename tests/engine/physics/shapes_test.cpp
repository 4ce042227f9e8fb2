/*
 * Checks how collider outlines become shapes that Box2D accepts. Concave outlines are split into
 * convex pieces, the pieces are cleaned of doubled and straight corners, and what is left without
 * area is dropped. The first tests call the geometry functions directly or weigh a collider
 * against its outline; the later ones send bad input through whole colliders in a stepped scene
 * and follow a collider through changes of scale. Signed area ties them together, being positive
 * for corners that run anticlockwise.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Triangulate.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/ConvexDecomposition.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/platform/Log.h"
#include "physics_scene.h"

using namespace engine;
using namespace engine::test;

namespace {

// Cross product of ab and ac: positive if the path turns left at b, zero if it runs straight. For
// (0, 0), (1, 0), (1, 1) it is 1. Working in double keeps the float coordinates from losing digits
// in the subtraction.
double Turn(Vec2 a, Vec2 b, Vec2 c) { return (double(b.x) - a.x) * (c.y - a.y) - (double(b.y) - a.y) * (c.x - a.x); }

// 40 corners: a wavy ring whose every other corner points inwards.
std::vector<Vec2> Gear() {
    std::vector<Vec2> outline;
    for (int i = 0; i < 40; ++i) {
        float r = i % 2 ? 1.2f : 2.f, a = 2 * 3.14159265f * i / 40;
        // The angle grows with i, so the outline runs anticlockwise and its signed area is
        // positive, which the area checks below rely on.
        outline.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return outline;
}

TEST(ConvexDecomposition, AConcaveOutlineBecomesConvexPiecesOfAtMostEightCorners) {
    std::vector<Vec2> outline = Gear();
    auto pieces = DecomposeIntoConvexPieces(outline);
    ASSERT_FALSE(pieces.empty());
    // Cutting 40 corners into triangles gives 38 of them, so fewer pieces mean that some were
    // joined.
    EXPECT_LT(pieces.size(), outline.size() - 2) << "triangles were merged";
    double area = 0;
    for (const auto& piece : pieces) {
        ASSERT_GE(piece.size(), 3u);
        EXPECT_LE(piece.size(), 8u);
        for (size_t i = 0; i < piece.size(); ++i)
            EXPECT_GE(Turn(piece[i], piece[(i + 1) % piece.size()], piece[(i + 2) % piece.size()]), -1e-6)
                << "reflex corner";
        area += SignedArea(piece);
    }
    // Equal sums show that the pieces neither lose part of the outline nor cover a part twice.
    EXPECT_NEAR(area, SignedArea(outline), 1e-4);
}

TEST(ConvexDecomposition, APolygonColliderWeighsItsOutline) {
    PhysicsScene s;
    GameObject* o = s.scene.CreateObject("Gear");
    auto* polygon = o->AddComponent<PolygonCollider2D>();
    std::vector<Vec2> outline = Gear();
    // Reversed on purpose: the mass must come out positive whichever way the outline runs, so it
    // is compared with the area of the unreversed one.
    polygon->SetPoints({outline.rbegin(), outline.rend()});  // clockwise
    polygon->SetDensity(2);
    auto* body = o->AddComponent<Rigidbody2D>();
    body->SetUseAutoMass(true);
    EXPECT_NEAR(body->Mass(), 2 * SignedArea(outline), 1e-3);
    EXPECT_EQ(polygon->ShapeCount(), static_cast<int>(polygon->Pieces().size()));
}

TEST(CleanConvexPiece, KeepsOnlyWhatBox2DCanTake) {
    struct Case {
        const char* name;
        std::vector<Vec2> points;
        size_t corners;  // 0: dropped
    };
    const Case cases[] = {
        {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 4},
        {"clockwise square", {{0, 1}, {1, 1}, {1, 0}, {0, 0}}, 4},
        {"square with midpoints", {{0, 0}, {0.5f, 0}, {1, 0}, {1, 1}, {0.5f, 1}, {0, 1}}, 4},
        {"corner doubled within a millimetre", {{0, 0}, {1, 0}, {1.001f, 0.0005f}, {1, 1}}, 3},
        {"three collinear points", {{0, 0}, {1, 0}, {2, 0}}, 0},
        {"one point three times", {{1, 1}, {1, 1}, {1, 1}}, 0},
        {"points within the weld distance", {{0, 0}, {0.002f, 0}, {0, 0.002f}}, 0},
        {"sliver", {{0, 0}, {10, 0}, {5, 0.000001f}}, 0},
        {"not a number", {{0, 0}, {1, 0}, {NAN, 1}}, 0},
        {"twelve corners", {}, 8},
    };
    for (const Case& c : cases) {
        std::vector<Vec2> points = c.points;
        // An empty list stands for the twelve-corner case, filled in here with points 30 degrees
        // apart on the unit circle. The piece must come back with eight corners.
        if (points.empty())
            for (int i = 0; i < 12; ++i) points.push_back({std::cos(i * 0.5236f), std::sin(i * 0.5236f)});
        std::vector<Vec2> piece = CleanConvexPiece(points);
        EXPECT_EQ(piece.size(), c.corners) << c.name;
        if (!piece.empty()) {
            // Pieces come back anticlockwise, even from the clockwise square; dropped ones have no
            // area to check.
            EXPECT_GT(SignedArea(piece), 0) << c.name;
        }
    }
}

// Box2D aborts the process on these when they reach it unchecked: surviving is the test. Each
// degenerate collider also says so in the log.
TEST(Shapes, DegenerateInputsNeverReachBox2D) {
    struct Outline {
        const char* name;
        std::vector<Vec2> points;
        // Says whether the log must name the outline. The bow tie and the one doubling back cross
        // or retrace themselves but still enclose area, so they must go through without a message.
        bool degenerate;
    };
    const Outline outlines[] = {
        {"collinear", {{0, 0}, {1, 1}, {2, 2}}, true},
        {"one point", {{0, 0}, {0, 0}, {0, 0}, {0, 0}}, true},
        {"under a millimetre", {{0, 0}, {0.001f, 0}, {0.001f, 0.001f}}, true},
        {"not a number", {{0, 0}, {NAN, 0}, {1, 1}}, true},
        {"bow tie", {{0, 0}, {1, 1}, {1, 0}, {0, 1}}, false},
        {"doubling back", {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {1, 0}, {0, 0}}, false},
    };
    std::string log;
    SetStderrLogging(false);
    int sink = AddLogSink([&](LogLevel, const std::string& line) { log += line + "\n"; });
    {
        // The inner block ends the scene's life before the sink is removed, so whatever its
        // teardown logs is still collected.
        PhysicsScene s;
        s.Box("Ground", {0, -1}, {20, 1});
        for (const Outline& outline : outlines) {
            GameObject* o = s.scene.CreateObject(outline.name);
            o->AddComponent<PolygonCollider2D>()->SetPoints(outline.points);
            auto* body = o->AddComponent<Rigidbody2D>();
            body->SetUseAutoMass(true);
            body->SetCollisionDetection(CollisionDetectionMode2D::Continuous);
            // This catches a NaN as well as a negative mass, because comparing a NaN with zero is
            // false.
            EXPECT_GE(body->Mass(), 0);
        }
        s.Box("flat box", {0, 3}, {1, 0})->AddComponent<Rigidbody2D>();
        s.Ball("point ball", {1, 3}, 0)->GetComponent<Rigidbody2D>()->SetUseAutoMass(true);
        s.scene.CreateObject("short edge")->AddComponent<EdgeCollider2D>()->SetPoints({{1, 1}, {1, 1}, {1.001f, 1}});
        s.scene.CreateObject("flat capsule")->AddComponent<CapsuleCollider2D>()->SetSize({0, 2});
        s.Step(30);

        for (const char* name : {"flat box", "point ball", "short edge", "flat capsule"}) {
            EXPECT_EQ(s.scene.Find(name)->GetComponent<Collider2D>()->ShapeCount(), 0) << name;
            EXPECT_NE(log.find(name), std::string::npos) << name;
        }
        // The object names double as search keys in the log, so they must stay distinct. The
        // comparison works both ways: degenerate outlines must be named and the others must not.
        for (const Outline& outline : outlines)
            EXPECT_EQ(log.find(outline.name) != std::string::npos, outline.degenerate) << outline.name;
    }
    // The sink holds a reference to the local log string, so it has to go before this function
    // returns.
    RemoveLogSink(sink);
    SetStderrLogging(true);
}

}  // namespace

namespace {

TEST(Shapes, CollidersFollowTheirObjectsWorldScale) {
    PhysicsScene s;
    GameObject* parent = s.scene.CreateObject("Parent");
    GameObject* box = s.Box("Box", {0, 0}, {1, 1});
    box->transform().SetParent(&parent->transform());
    s.Step();
    // The reported bounds are a little larger than the unit box. Measuring that margin at scale 1
    // lets the later checks expect 3 plus the same margin, since it does not grow with the scale.
    float skin = box->GetComponent<Collider2D>()->Bounds().width - 1;
    parent->transform().localScale = {3, 1};
    s.Step();
    EXPECT_NEAR(box->GetComponent<Collider2D>()->Bounds().width, 3 + skin, 1e-4f);

    box->AddComponent<Rigidbody2D>()->SetSimulated(false);  // out of Box2D's broad phase
    s.Step();
    // With the body out of the simulation the bounds must still be right, in both size and place,
    // with no broad phase to read them from.
    Rect bounds = box->GetComponent<Collider2D>()->Bounds();
    EXPECT_NEAR(bounds.width, 3 + skin, 1e-4f);
    EXPECT_NEAR(bounds.Center().x, 0, 1e-4f);
}

}  // namespace
