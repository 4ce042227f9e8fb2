// Whole strokes through the finger, the drawing controller and the physics, as in play.
#include <cmath>
#include <vector>

#include "DrawFixture.h"
#include "drawing/DrawObjectPrefab.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"

using namespace drawing;

using ::drawing::DrawnShape;
using engine::Vec2;

namespace {

// Points from a to b, one every `step`, b included and a left out.
void LineTo(std::vector<Vec2>& points, Vec2 b, float step = 0.1f) {
    // The list must not be empty, since the line starts from its last point. That point is not
    // added again, so chained calls share corners without repeating them.
    Vec2 a = points.back();
    int n = std::max(1, int(std::round(Vec2::Distance(a, b) / step)));
    for (int i = 1; i <= n; ++i) points.push_back(Vec2::Lerp(a, b, float(i) / n));
}

std::vector<Vec2> UStroke() {
    // One point, then 10 down, 20 across and 10 up make 41. The top stays open from (1, 0) back to
    // (-1, 0), the edge that closing the shape has to supply.
    std::vector<Vec2> points{{-1, 0}};
    LineTo(points, {-1, -1});
    LineTo(points, {1, -1});
    LineTo(points, {1, 0});
    return points;
}

// Only the start colour is compared, which is enough to tell a refused stroke from one in its
// material's outline colour.
bool IsRed(const engine::LineRenderer& line) { return line.startColor == engine::Color::Red(); }

class DrawSceneTest : public DrawFixture {};

// Follows one stroke from release to rest: nothing is placed in the release frame, the check
// passes within 0.15 s, then the body falls.
TEST_F(DrawSceneTest, UShapedStrokeClosesFallsAndLandsOnThePlatform) {
    Platform({0, -3}, {5, 0.5f});
    Stroke(UStroke());
    EXPECT_FALSE(draw->isStartFailing) << "placed only after the overlap check";
    Wait(0.15f);

    DrawnShape* shape = OnlyShape();
    ASSERT_NE(shape, nullptr);
    EXPECT_TRUE(draw->isStartFailing);
    EXPECT_EQ(draw->placedShapeCount, 1);
    EXPECT_EQ(shape->gameObject()->layer, 0);
    EXPECT_EQ(shape->gameObject()->tag, "Obstacle");
    EXPECT_NE(shape->gameObject()->Name().find("DrawHoder"), std::string::npos);
    auto* polygon = shape->GetComponent<engine::PolygonCollider2D>();
    ASSERT_NE(polygon, nullptr);
    EXPECT_FALSE(polygon->IsTrigger());
    // The placed shape collides through its polygon alone; an edge collider left beside it would
    // give it a second outline.
    EXPECT_EQ(shape->GetComponent<engine::EdgeCollider2D>(), nullptr);
    auto* fill = shape->GetComponent<engine::MeshRenderer>();
    ASSERT_NE(fill, nullptr);
    // A simple polygon of n points splits into n - 2 triangles of three indices each, so 41 points
    // would give 39 triangles and 117 indices.
    EXPECT_EQ(fill->GetMesh().triangles.size(), 3 * (shape->Points().size() - 2));
    EXPECT_TRUE(fill->texture);
    auto* body = shape->GetComponent<engine::Rigidbody2D>();
    EXPECT_EQ(body->BodyType(), engine::RigidbodyType2D::Dynamic);
    EXPECT_EQ(body->CollisionDetection(), engine::CollisionDetectionMode2D::Continuous);

    Wait(2.5f);
    engine::Rect bounds = polygon->Bounds();
    // The platform is centred at y = -3 and 0.5 high, so its top is at -2.75. The U's bottom
    // starts at -1 and has 1.75 to fall.
    EXPECT_NEAR(bounds.y, -2.75f, 0.05f) << "resting on the platform's top";
    EXPECT_LT(body->Velocity().Length(), 0.05f);
}

TEST_F(DrawSceneTest, TapCreatesNothing) {
    Down({0.5f, 0.5f});
    Up();
    Frame();
    // Both the controller's count and the container's children are checked, so neither a listed
    // shape nor an unlisted object may remain after a tap.
    EXPECT_EQ(draw->TotalDrawingObjects(), 0);
    EXPECT_EQ(drawing.container->transform().ChildCount(), 0);
    EXPECT_FALSE(draw->isStartFailing);
}

TEST_F(DrawSceneTest, HeldPressBecomesABallThatFollowsTheFinger) {
    Down({0.5f, 1});
    // The finger stays still for longer than the hold needs. Positions are compared within 0.02
    // because they pass through screen coordinates and back.
    Wait(0.35f);
    ASSERT_TRUE(draw->isPerfectCircle);
    DrawnShape* ball = OnlyShape();
    ASSERT_NE(ball, nullptr);
    Vec2 centre = ball->GetStartPoint();
    EXPECT_NEAR(centre.x, 0.5f, 0.02f);
    EXPECT_NEAR(centre.y, 1, 0.02f);
    ASSERT_EQ(ball->Points().size(), 36u);
    for (Vec2 p : ball->Points()) EXPECT_NEAR(Vec2::Distance(p, centre), 0.5f, 1e-4f);

    for (Vec2 to : {Vec2{1, 1.5f}, Vec2{1.5f, 2}}) Move(to);
    // The ball moves by its transform while its points and start point stay as they were made.
    // With the centre at (0.5, 1) and the finger at (1.5, 2), the transform is near (1, 1), and
    // the sum gives the place seen.
    Vec2 followed = ball->transform().Position() + centre;
    EXPECT_NEAR(followed.x, 1.5f, 0.02f);
    EXPECT_NEAR(followed.y, 2, 0.02f);
    EXPECT_EQ(ball->Points().size(), 36u) << "moving a ball adds no points";

    Up();
    Wait(0.15f);
    EXPECT_TRUE(draw->isStartFailing);
    EXPECT_EQ(ball->GetComponent<engine::Rigidbody2D>()->BodyType(), engine::RigidbodyType2D::Dynamic);
}

// Along y = 0, then a tight curl whose downstroke crosses the run: too close to the stroke's
// end for the live test, found by the sweep at release.
std::vector<Vec2> CurlStroke() {
    // The run ends at x = 1.5, and the downstroke at x = 1.3 goes from y = 0.2 to -0.2. It
    // therefore crosses the segment between points 9 and 10 with the one between points 14 and 15,
    // counted from zero.
    std::vector<Vec2> points;
    for (int i = 0; i <= 10; ++i) points.push_back({-1 + 0.25f * i, 0});
    for (Vec2 p :
         {Vec2{1.5f, 0.3f}, Vec2{1.5f, 0.6f}, Vec2{1.3f, 0.6f}, Vec2{1.3f, 0.2f}, Vec2{1.3f, -0.2f}, Vec2{1.3f, -0.5f}})
        points.push_back(p);
    return points;
}

// The refused stroke stays visible in red while input is frozen, then shape, freeze and warning
// end together. The Ref shows that the object itself is destroyed, not just dropped from the list.
TEST_F(DrawSceneTest, SelfCrossingStrokeTurnsRedAndGoesAfterSixTenthsWithInputFrozen) {
    Stroke(CurlStroke());
    engine::Ref<DrawnShape> crossed = OnlyShape();
    ASSERT_NE(crossed, nullptr);
    EXPECT_TRUE(IsRed(*crossed->GetComponent<engine::LineRenderer>()));
    EXPECT_TRUE(draw->IsWaitingCheckedFinish());
    EXPECT_TRUE(drawing.warning->IsShowingWarning());

    // This stroke lies clear of the red one, so it would show up as a second object if input were
    // not frozen.
    Down({-1, 2});  // ignored: input is frozen
    Move({0, 2});
    Up();
    // Three input frames and this wait reach about 0.45 s, before the removal at 0.6; the next 0.2
    // s pass it.
    Wait(0.4f);
    EXPECT_EQ(draw->TotalDrawingObjects(), 1);
    EXPECT_TRUE(crossed);

    Wait(0.2f);
    EXPECT_EQ(draw->TotalDrawingObjects(), 0);
    EXPECT_FALSE(crossed);
    EXPECT_FALSE(draw->IsWaitingCheckedFinish());
    EXPECT_FALSE(drawing.warning->IsShowingWarning());
    EXPECT_FALSE(draw->isStartFailing);
}

TEST_F(DrawSceneTest, StrokeStopsAtSolidBodiesAndDynamiteButNotAtOtherTriggers) {
    struct Case {
        const char* tag;
        bool trigger;
        bool blocks;
    };
    // Being a trigger does not decide alone: a solid platform and a Dynamite trigger both stop the
    // stroke, while a Wind trigger lets it through.
    for (Case c : {Case{"Platform", false, true}, Case{"Dynamite", true, true}, Case{"Wind", true, false}}) {
        SCOPED_TRACE(c.tag);
        draw->ClearAllDrawObject();
        engine::GameObject* body = Platform({0, 0}, {1, 1});
        body->tag = c.tag;
        body->GetComponent<engine::BoxCollider2D>()->SetIsTrigger(c.trigger);

        // Up the left, then right into the body.
        std::vector<Vec2> points{{-2, -1.5f}};
        // The body's left face is at x = -0.5, so the stroke is already inside it when it reaches
        // x = 0.2.
        LineTo(points, {-2, 0.25f});
        LineTo(points, {0.2f, 0.25f});
        Down(points.front());
        for (size_t i = 1; i < points.size(); ++i) Move(points[i]);
        DrawnShape* stroke = OnlyShape();
        ASSERT_NE(stroke, nullptr);
        int reached = stroke->TotalPoint();
        // These moves stay within the body. A blocked stroke must keep its count, and one through
        // Wind must grow.
        for (float x : {0.3f, 0.4f, 0.5f}) Move({x, 0.25f});
        EXPECT_EQ(stroke->TotalPoint() == reached, c.blocks) << "points " << reached << " -> " << stroke->TotalPoint();
        EXPECT_EQ(stroke->CanAddPoint(), !c.blocks);
        EXPECT_EQ(drawing.warning->IsShowingWarning(), c.blocks) << "a blocked stroke shows where it is stuck";

        Up();
        Wait(0.2f);
        // Release discards the blocked stroke. The one through Wind is placed although its closed
        // triangle also covers part of the trigger.
        EXPECT_EQ(draw->TotalDrawingObjects(), c.blocks ? 0 : 1);
        EXPECT_EQ(draw->isStartFailing, !c.blocks);
        // The next case puts its body at the same place, so this one is removed and a frame run
        // first.
        scene.Destroy(body);
        Frame();
    }
}

TEST_F(DrawSceneTest, ShapeClosedAroundABodyFailsItsOverlapCheck) {
    Platform({0, 0}, {0.4f, 0.4f});
    // The sides run at distance 1 from a body reaching only 0.2 from the centre. The last side
    // stops at y = -0.8, so the ring does not touch its own start and closing adds the last 0.2.
    std::vector<Vec2> ring{{-1, -1}};
    LineTo(ring, {1, -1});
    LineTo(ring, {1, 1});
    LineTo(ring, {-1, 1});
    LineTo(ring, {-1, -0.8f});
    Stroke(ring);  // the stroke never touches the body; the closed shape covers it
    // By now the overlap check has refused the shape, but it stays on show with input frozen until
    // the refusal time runs out.
    Wait(0.15f);
    EXPECT_FALSE(draw->isStartFailing);
    EXPECT_TRUE(draw->IsWaitingCheckedFinish());
    EXPECT_NE(OnlyShape(), nullptr);
    EXPECT_TRUE(drawing.warning->IsShowingWarning());
    Wait(0.5f);
    EXPECT_EQ(draw->TotalDrawingObjects(), 0);
    EXPECT_FALSE(draw->IsWaitingCheckedFinish());
    EXPECT_FALSE(drawing.warning->IsShowingWarning()) << "the warning goes with the refused shape";
}

// A stroke pressed while the previous shape is still being checked is the one the finger
// holds: the earlier shape's report must not take it over.
TEST_F(DrawSceneTest, ShapeCheckedDuringTheNextStrokeLeavesThatStrokeAlone) {
    Stroke(UStroke());
    Down({0, 3});
    // This wait covers two things at once: the U's check passes and the press at (0, 3), well
    // above the U, is held long enough to become a ball.
    Wait(0.35f);
    EXPECT_TRUE(draw->isStartFailing);
    EXPECT_TRUE(draw->isPerfectCircle) << "the held press still becomes a ball";
    ASSERT_EQ(draw->TotalDrawingObjects(), 2);
    // The list is in drawing order, so the U comes first and the held ball second.
    engine::Ref<DrawnShape> first = draw->DrawObjects()[0];
    engine::Ref<DrawnShape> ball = draw->DrawObjects()[1];
    EXPECT_EQ(draw->CurrentDrawObject(), ball.Get());

    // A failure is reported by hand for the U, naming the shape it concerns. Removing the latest
    // shape instead would take the ball from under the finger.
    draw->CheckCompleteDrawingAnObject(false, first.Get());
    Frame();
    EXPECT_FALSE(first);
    EXPECT_TRUE(ball) << "the failed shape goes, not the last one";
    EXPECT_EQ(draw->CurrentDrawObject(), ball.Get());
}

TEST_F(DrawSceneTest, WarningOfABlockedStrokeStartsAtItsEnd) {
    Platform({1.2f, 0.1f}, {0.1f, 0.3f});  // where the stroke goes next
    engine::GameObject* made = scene.Instantiate(DrawObjectPrefab(), &drawing.container->transform());
    auto* stroke = made->GetComponent<DrawnShape>();
    stroke->owner = draw;
    for (int i = 0; i <= 10; ++i) stroke->AddPoint({0.1f * i, 0.01f * i}, false);
    // The point lands at (1.2, 0.1), the platform's centre, while the eleven before it end at (1,
    // 0.1), short of its left face at 1.15. It is not kept, so the count stays 11 and the warning
    // starts from (1, 0.1).
    stroke->AddPoint(Vec2{0.1f * 10, 0.01f * 10} + Vec2{0.2f, 0}, false);  // into the platform
    // One frame lets physics find the contact, and the next lets the warning line show it.
    Frame();
    ASSERT_FALSE(stroke->CanAddPoint()) << "physics found the stroke in the platform";
    Frame();
    ASSERT_TRUE(drawing.warning->IsShowingWarning());
    EXPECT_EQ(drawing.warning->_linerenderer->points.front(), stroke->Points().back());
    EXPECT_EQ(stroke->Points().size(), 11u);
}

TEST_F(DrawSceneTest, ReleaseDuringFrozenInputCompletesTheStrokeWhenInputResumes) {
    std::vector<Vec2> u = UStroke();
    Down(u.front());
    for (size_t i = 1; i < u.size(); ++i) Move(u[i]);
    // Frozen input hides the release, so the controller still believes that the finger is down.
    draw->OnWaitingWarningTime();  // another shape's failure freezes input...
    Up();                          // ...and the release is not seen
    Frame();
    EXPECT_TRUE(draw->IsTouch());

    engine::GameObject* other = scene.Instantiate(DrawObjectPrefab(), &drawing.container->transform());
    // Reporting the other object as failed ends the freeze. The controller then finds the finger
    // up and completes the stroke, which the wait gives time to be checked and placed; only that
    // stroke remains in the count.
    draw->CheckCompleteDrawingAnObject(false, other->GetComponent<DrawnShape>());
    Wait(0.2f);
    EXPECT_FALSE(draw->IsTouch());
    EXPECT_TRUE(draw->isStartFailing) << "the stroke was completed and placed";
    EXPECT_EQ(draw->TotalDrawingObjects(), 1);
}

}  // namespace
