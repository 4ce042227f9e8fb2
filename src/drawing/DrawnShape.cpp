/*
 * Turns offered finger positions into a committed outline, then into a solid body of the level.
 * While drawing, AddPoint commits the previous candidate, tests the new one and extends the chain,
 * which FixedUpdate copies to a trigger edge; the trigger callbacks set canAddPoint, which gates
 * the next commit. CompleteDraw ends this phase: a crossed outline fails after a delay, otherwise
 * OnDrawComplete sets up the shape's colliders, waits for the same callbacks to report overlaps,
 * then refuses or places the shape. The controller hears the outcome through
 * CheckCompleteDrawingAnObject.
 */
#include "drawing/DrawnShape.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "drawing/ColliderToMesh.h"
#include "drawing/LineStyles.h"
#include "drawing/StrokeController.h"
#include "drawing/StrokeGeometry.h"
#include "drawing/StyledLine.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Log.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "foundation/HapticFeedback.h"
#include "locale_audio/SoundCues.h"
#include "play/PlayState.h"

namespace drawing {

using engine::Vec2;

namespace {

constexpr float kEdgeTriggerRadius = 0.001f;  // an open line's trigger

// The unsigned char parameter matters: std::tolower is undefined for negative values, which a
// plain char may hold.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}  // namespace

// A substring test that ignores case, so a name with something added, such as "DrawHoder 2", still
// counts; null gives false.
bool DrawnShape::IsDrawnShape(const engine::GameObject* object) {
    return object && Lower(object->Name()).find(Lower(kObjectName)) != std::string::npos;
}

bool DrawnShape::IsStrokeInProgress(const engine::GameObject* object) {
    const auto* drawn = object ? object->GetComponent<DrawnShape>() : nullptr;
    return drawn && !drawn->_isPlaced;
}

const std::vector<Vec2>& DrawnShape::Points() const {
    static const std::vector<Vec2> none;
    return _pointList ? *_pointList : none;
}

engine::LineRenderer* DrawnShape::Line() {
    if (!_lineRender) _lineRender = GetComponent<engine::LineRenderer>();
    return _lineRender.Get();
}

// After offers A, B and C, A and B are committed and C still waits. The commit comes first so that
// the new position is tested against a stroke that includes the previous one.
void DrawnShape::AddPoint(Vec2 pos, bool closeLine) {
    if (!_pointList) {
        _pointList.emplace();
        _live.Clear();
        _chainShared = 0;
        _waitingPoint = kNoPoint;
    }
    MakeMeRed(false);
    CommitPendingPoint(closeLine);
    OfferCandidate(pos);
    FollowCandidate();
}

// A trigger callback may have changed canAddPoint since the candidate was offered, so it is
// checked here. The Contains test stops a second commit when a colliding offer left the old
// candidate in place.
void DrawnShape::CommitPendingPoint(bool closeLine) {
    std::vector<Vec2>& points = *_pointList;
    if (_waitingPoint == kNoPoint || !canAddPoint || _live.Contains(_waitingPoint)) return;
    points.push_back(_waitingPoint);
    _live.Added(_waitingPoint);
    if (StrokeController* controller = owner.Get()) controller->OnHideWarningObject();
    if (engine::LineRenderer* line = Line()) {
        // Only the newest entry is written. On the first commit of a new stroke the resize to 1
        // also drops any line left from before.
        line->points.resize(points.size());
        line->points.back() = _waitingPoint;
        line->loop = closeLine;
    }
    ++_index;
}

void DrawnShape::OfferCandidate(Vec2 pos) {
    const std::vector<Vec2>& points = *_pointList;
    if (_live.Contains(pos)) return;
    ChainUpToStrokeEnd();
    StrokeController* controller = owner.Get();
    if (_live.CandidateCollides(points, pos, kLiveTestMax)) {
        // Without a pending point (an overlap dropped it) the line starts at the stroke's end,
        // not at the far-away marker value.
        Vec2 from = _waitingPoint == kNoPoint ? GetTheLastPoint() : _waitingPoint;
        if (controller) controller->OnShowWarningObjectFrom(from);
    } else {
        // A blocked stroke keeps its warning: the overlap is reported once, when it starts.
        if (controller && canAddPoint) controller->OnHideWarningObject();
        // Stored even while blocked, so the trigger chain keeps following the finger and can leave
        // the obstacle; OnTriggerExit2D then lets commits resume.
        _waitingPoint = pos;
        _tempPointsList.push_back(pos);
    }
}

// With 4 matching entries plus a candidate, and 5 committed points, the resize keeps 4, the insert
// adds the fifth and _chainShared becomes 5. The min covers a stroke that has become shorter than
// the shared part.
void DrawnShape::ChainUpToStrokeEnd() {
    const std::vector<Vec2>& points = *_pointList;
    _chainShared = std::min(_chainShared, points.size());
    _tempPointsList.resize(_chainShared);  // drops the last candidate
    _tempPointsList.insert(_tempPointsList.end(), points.begin() + static_cast<std::ptrdiff_t>(_chainShared),
                           points.end());
    _chainShared = points.size();
}

void DrawnShape::FollowCandidate() {
    if (_tempPointsList.size() < 2) return;
    _chainChanged = true;
    if (_chainEdge) return;
    // Kinematic, so the unfinished stroke does not fall; with a Dynamic body Blocks would ignore
    // every overlap.
    if (!GetComponent<engine::Rigidbody2D>())
        gameObject()->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto* edge = GetComponent<engine::EdgeCollider2D>();
    if (!edge) {
        edge = gameObject()->AddComponent<engine::EdgeCollider2D>();
        edge->SetIsTrigger(true);
    }
    _chainEdge = edge;
}

void DrawnShape::FixedUpdate() {
    // Several points may come between two physics steps: the chain is copied once, before the step.
    if (!_chainChanged) return;
    _chainChanged = false;
    if (engine::EdgeCollider2D* edge = _chainEdge.Get()) edge->SetPoints(_tempPointsList);
}

// Angles 0 to 350 in steps of 10 give 36 points. Stopping short of 360 avoids a near copy of the
// first point; the loop flag joins the ends instead. Resetting the list makes AddPoint start
// afresh.
void DrawnShape::AddCircle(Vec2 pos) {
    _pointList.reset();
    _index = 0;
    _startPos = pos;
    auto around = [pos](int degrees) {
        double radians = degrees * 3.14159265358979323846 / 180;
        return pos + Vec2{float(kBallRadius * std::cos(radians)), float(kBallRadius * std::sin(radians))};
    };
    int last = 360 - kBallStepDegrees;
    for (int k = 0; k <= last; k += kBallStepDegrees) AddPoint(around(k), false);
    AddPoint(around(last), true);  // commits the last pending point and closes the line
}

// A ball built round (2, 1) and moved to (5, 1) gets the local position (3, 0).
void DrawnShape::MoveObject(Vec2 pos) { transform().localPosition = pos - _startPos; }

void DrawnShape::MakeMeRed(bool isRed) {
    engine::LineRenderer* line = Line();
    if (!line) return;
    ApplyLineStyle(*line, isRed ? LineStyles::RedStroke() : LineStyles::Stroke(play::PlayState::Current().drawStyle));
}

Vec2 DrawnShape::GetTheLastPoint() const {
    if (!_pointList || _pointList->empty()) return {};
    return _isCompleteDraw ? _pointList->front() : _pointList->back();
}

Vec2 DrawnShape::GetStartPoint() const {
    if (_startPos != Vec2{}) return _startPos;
    if (!_pointList || _pointList->empty()) return {};
    return _pointList->front();
}

// The pending candidate is not committed: offers A, B, C and D leave the outline A, B, C, closed
// back to A. Once _isCompleteDraw is set, GetTheLastPoint returns the first point, so warnings
// raised during the overlap check start there.
void DrawnShape::CompleteDraw(bool isDrop) {
    if (!_pointList || _pointList->size() < 2 || _isCompleteDraw || !canAddPoint) {
        if (StrokeController* controller = owner.Get()) controller->CheckCompleteDrawingAnObject(false, this);
        MakeMeRed(true);
        return;
    }
    _isCompleteDraw = true;
    _chainChanged = false;  // the stroke's chain is over: the shape's colliders come next
    std::vector<Vec2>& points = *_pointList;
    if (Line()) {
        _tempPointsList = points;
        _tempPointsList.push_back(points.front());  // the closing segment
        bool crossed = StrokeGeometry::CutOffShapeLastTime(_tempPointsList, kClosingTestMax) ||
                       StrokeGeometry::DoubleCheckAndOptimizeShape(points);
        _tempPointsList.clear();
        _chainShared = 0;
        if (crossed) {
            // The ends are read here because points.clear() below empties the list.
            if (StrokeController* controller = owner.Get())
                controller->OnShowWarningObjectFromToPoint(points.front(), points.back());
            StartSequence(OnDrawCompleteFail());
            points.clear();
            _live.Clear();
            return;
        }
    }
    if (StrokeController* controller = owner.Get()) controller->OnHideWarningObject();
    _isDrop = isDrop;
    StartSequence(OnDrawComplete());
}

const engine::Texture& DrawnShape::FillMaterial() const {
    static const engine::Texture none;
    if (_listMaterial.empty()) return none;
    int count = static_cast<int>(_listMaterial.size());
    int index = play::PlayState::Current().drawStyle;
    if (index < 0 || index >= count) {
        engine::Log(engine::LogLevel::Warning, "draw material " + std::to_string(index) + " out of range, wrapped");
        // The inner remainder can be negative, so count is added before the second one: with 5
        // materials, -1 gives 4 and 7 gives 2.
        index = ((index % count) + count) % count;
    }
    return _listMaterial[static_cast<size_t>(index)];
}

// The colliders stay triggers through the wait, so overlaps reach OnTriggerEnter2D without
// anything being pushed, and canAddPoint holds the verdict afterwards.
engine::Sequence DrawnShape::OnDrawComplete() {
    auto* edge = GetComponent<engine::EdgeCollider2D>();
    std::future<engine::Mesh> fill;  // made while the overlap check waits
    if (isLoop) {
        if (edge) scene().Destroy(edge);
        auto* polygon = GetComponent<engine::PolygonCollider2D>();
        if (!polygon) polygon = gameObject()->AddComponent<engine::PolygonCollider2D>();
        polygon->SetPoints(*_pointList);
        polygon->SetIsTrigger(true);
        fill = ColliderToMesh::BuildFillMeshAside(*_pointList);
    } else if (edge) {
        edge->SetIsTrigger(true);
        edge->SetPoints(*_pointList);
        edge->SetEdgeRadius(kEdgeTriggerRadius);
    }

    co_await engine::WaitSeconds(kOverlapCheckSeconds);  // the trigger reports what the shape overlaps

    // An outline with no inside (a straight line, out and back) fills nothing and would collide
    // with nothing: it is refused like a blocked one.
    const auto* filled = GetComponent<engine::PolygonCollider2D>();
    if (!canAddPoint || (filled && filled->ShapeCount() == 0)) {
        co_await engine::WaitSeconds(kOverlapFailSeconds);
        // The warning goes with the shape it was about.
        if (StrokeController* controller = owner.Get()) {
            controller->OnHideWarningObject();
            controller->CheckCompleteDrawingAnObject(false, this);
        }
        MakeMeRed(true);
        co_return;
    }
    if (auto* polygon = GetComponent<engine::PolygonCollider2D>()) {
        polygon->SetIsTrigger(false);
        // get() blocks if the mesh is not ready yet and empties the future. Without a future, the
        // mesh is made here from the polygon's first path.
        engine::Mesh mesh = fill.valid() ? fill.get() : ColliderToMesh::BuildFillMesh(polygon->GetPath(0));
        gameObject()->AddComponent<ColliderToMesh>()->ShowFill(FillMaterial(), std::move(mesh));
    }
    if (auto* openLine = GetComponent<engine::EdgeCollider2D>()) openLine->SetIsTrigger(false);
    // Checked on the drawing layer, which alone meets the forbidden areas; placed, it is a level body.
    gameObject()->layer = engine::PhysicsLayer::Default;
    // Set before the report, so the controller sees a placed shape and Blocks ignores later
    // triggers.
    _isPlaced = true;
    if (StrokeController* controller = owner.Get()) controller->CheckCompleteDrawingAnObject(true, this);
    if (_isDrop) MakeFalling();
}

void DrawnShape::MakeFalling() {
    if (engine::LineRenderer* line = Line()) line->loop = true;
    auto* body = GetComponent<engine::Rigidbody2D>();
    if (!body) body = gameObject()->AddComponent<engine::Rigidbody2D>();
    body->SetBodyType(engine::RigidbodyType2D::Dynamic);
    body->SetCollisionDetection(engine::CollisionDetectionMode2D::Continuous);
    body->SetUseAutoMass(true);
    // An automatic mass of 0.2 is replaced by a fixed 0.5, while 0.8 stays automatic.
    if (body->Mass() < kMinMass) {
        body->SetUseAutoMass(false);
        body->SetMass(kMinMass);
    }
}

// Keeps the red stroke and its warning up for 0.6 seconds before the controller is told, then
// restores the normal colour.
engine::Sequence DrawnShape::OnDrawCompleteFail() {
    if (StrokeController* controller = owner.Get()) controller->OnWaitingWarningTime();
    MakeMeRed(true);
    co_await engine::WaitSeconds(kCrossedFailSeconds);
    if (StrokeController* controller = owner.Get()) {
        controller->OnHideWarningObject();
        controller->CheckCompleteDrawingAnObject(false, this);
    }
    MakeMeRed(false);
}

// Solid colliders count, and so do triggers tagged Dynamite; once the shape is placed or its body
// is Dynamic, nothing does.
bool DrawnShape::Blocks(const engine::Collider2D* other) const {
    if (!other || _isPlaced) return false;
    // Of the pure triggers only a dynamite's stops a stroke.
    if (other->IsTrigger() && !other->gameObject()->CompareTag("Dynamite")) return false;
    const auto* body = GetComponent<engine::Rigidbody2D>();
    return !(body && body->BodyType() == engine::RigidbodyType2D::Dynamic);
}

void DrawnShape::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!Blocks(other)) return;
    canAddPoint = false;
    ++_totalTrigger;
    if (StrokeController* controller = owner.Get()) {
        controller->OnShowWarningObjectFrom(GetTheLastPoint());
        if (_isCompleteDraw) controller->OnWaitingWarningTime();
    }
    // Drops the candidate that may have caused the overlap, so it is not committed once the stroke
    // is free again.
    _waitingPoint = kNoPoint;
}

// Touching two obstacles counts 2: leaving one gives 1 and the stroke stays blocked, leaving the
// other gives 0 and frees it. The reset to 0 keeps an unmatched exit from leaving the count
// negative.
void DrawnShape::OnTriggerExit2D(engine::Collider2D* other) {
    if (!Blocks(other)) return;
    if (--_totalTrigger >= 1) return;
    _totalTrigger = 0;
    canAddPoint = true;
    if (StrokeController* controller = owner.Get()) controller->OnHideWarningObject();
}

// Touching an object whose name holds "stickman", in upper or lower case, gives no haptic or
// sound.
void DrawnShape::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (collision.gameObject && Lower(collision.gameObject->Name()).find("stickman") != std::string::npos) return;
    foundation::HapticFeedback::Generate(foundation::UIFeedbackType::ImpactLight);
    locale_audio::sound::Play("listCollides");
}

}  // namespace drawing
