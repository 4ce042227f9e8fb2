#pragma once
// One stroke of the finger and, once the finger lifts, the solid shape made from it. Points
// are world positions used as local coordinates (the drawing container sits at the origin).
// A point offered by the controller is committed one call late, and only if nothing overlapped
// the stroke in between. On release the outline is closed, checked for crossings and for
// overlaps, then filled and made a falling body.
#include <optional>
#include <vector>

#include "drawing/LiveStroke.h"
#include "engine/math/Vec2.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class EdgeCollider2D;
class LineRenderer;
class GameObject;
}  // namespace engine

namespace drawing {

class StrokeController;

class DrawnShape : public engine::Component {
public:
    // Name and tag that every rule recognising a drawn shape relies on.
    static constexpr const char* kObjectName = "DrawHoder";
    static constexpr const char* kTag = "Obstacle";
    static constexpr float kBallRadius = 0.5f;
    static constexpr int kBallStepDegrees = 10;
    static constexpr float kMinMass = 0.5f;  // a lighter shape is pushed around by anything
    static constexpr float kOverlapCheckSeconds = 0.1f;
    static constexpr float kOverlapFailSeconds = 0.5f;
    static constexpr float kCrossedFailSeconds = 0.6f;
    static constexpr int kLiveTestMax = 10;                // the newest segments the live test leaves out
    static constexpr int kClosingTestMax = 5;              // the segments the closing test leaves out at each end
    static constexpr engine::Vec2 kNoPoint{-1000, -1000};  // no pending point

    // Fill materials of the finished shape; the play state's drawStyle picks one.
    std::vector<engine::Texture> _listMaterial;
    // The controller that made it, told as the stroke is checked, placed or refused.
    engine::Ref<StrokeController> owner;
    // Set by an explosion once it has pushed this shape.
    bool isForce = false;
    // Build a closed, filled shape (true) or an open line (false).
    bool isLoop = true;

    // Offers a finger position; closeLine becomes the line's closed flag when a point is
    // committed.
    void AddPoint(engine::Vec2 pos, bool closeLine);
    // Replaces the stroke by a closed ball of radius 0.5 round pos, 36 points from angle 0.
    void AddCircle(engine::Vec2 pos);
    // Moves the object so that the ball's centre is at pos; the points stay as they are.
    void MoveObject(engine::Vec2 pos);
    // The line red (true) or in its normal colour (false).
    void MakeMeRed(bool isRed);
    // The finger has lifted: refuse, fail as crossed, or start the overlap check.
    void CompleteDraw(bool isDrop);

    // Whether an object is a drawn shape, the way every rule of the level tells: its lower-case
    // name holds "drawhoder".
    static bool IsDrawnShape(const engine::GameObject* object);

    // (0, 0) without points; the first point once completion has begun; else the last one.
    engine::Vec2 GetTheLastPoint() const;
    // The ball's centre for a ball, else the first committed point; (0, 0) without points.
    engine::Vec2 GetStartPoint() const;

    bool IsCompleteDraw() const { return _isCompleteDraw; }
    // Checked and placed: a shape of the level from now on.
    bool IsPlaced() const { return _isPlaced; }
    // A drawn object still being drawn or checked. It is no level body yet: only the drawing's
    // own blocking rules meet it.
    static bool IsStrokeInProgress(const engine::GameObject* object);
    int TotalPoint() const { return _index; }
    bool CanAddPoint() const { return canAddPoint; }
    // The committed points, in drawing order (empty before the first commit).
    const std::vector<engine::Vec2>& Points() const;

    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

private:
    engine::LineRenderer* Line();
    // The trigger rules: pure triggers (but a dynamite's) and a falling shape do not count.
    bool Blocks(const engine::Collider2D* other) const;
    void CommitPendingPoint(bool closeLine);
    void OfferCandidate(engine::Vec2 pos);
    // Makes the chain the committed points alone, topping up the copy rather than redoing it.
    void ChainUpToStrokeEnd();
    void FollowCandidate();
    void MakeFalling();
    engine::Sequence OnDrawComplete();
    engine::Sequence OnDrawCompleteFail();
    const engine::Texture& FillMaterial() const;

    engine::Ref<engine::LineRenderer> _lineRender;
    int _index = 0;
    std::optional<std::vector<engine::Vec2>> _pointList;
    bool _isCompleteDraw = false;
    bool canAddPoint = true;
    bool _isDrop = false;
    bool _isPlaced = false;  // success reported: the trigger rules are over for this shape
    engine::Vec2 _waitingPoint{};
    int _totalTrigger = 0;
    LiveStroke _live;
    // The edge collider's chain while drawing: the committed points, then the candidate. Its
    // first _chainShared entries are known to match the committed points.
    std::vector<engine::Vec2> _tempPointsList;
    size_t _chainShared = 0;
    engine::Ref<engine::EdgeCollider2D> _chainEdge;
    bool _chainChanged = false;  // the chain is handed to the edge before the next physics step
    engine::Vec2 _startPos{};
};

}  // namespace drawing
