#pragma once
// Turns the player's finger into drawn shapes. A press starts a drawn object, moves feed it
// points at least _drawDistain apart, a release asks it to complete; a press held still turns
// into a ball that follows the finger. The play controller calls GameStart once and
// ClearAllDrawObject at every level start; the controller draws every frame while the level is
// played, the in-game panel is up and settings are closed, from a second after start-up on.
#include <optional>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "foundation/SingletonMonoBehavior.h"

namespace drawing {

class DrawnShape;
class StrokeWarningLine;

class StrokeController : public foundation::SingletonMonoBehavior<StrokeController> {
public:
    // Set in the scene.
    engine::Prefab _objDrawPrefab;                           // the drawn-object template
    engine::Ref<engine::GameObject> _tfDrawObjectContainer;  // at the origin, unrotated, unscaled
    bool _isDropObject = true;                               // completed shapes fall
    engine::Ref<StrokeWarningLine> _warningClass;

    // True once a shape of this level has been completed and placed: it wakes falling
    // obstacles, bees and the hero's idle timer.
    bool isStartFailing = false;
    // Shapes placed in this level; a win's stars come from it.
    int placedShapeCount = 0;

    float _drawDistain = 0.05f;  // finger travel before a new point is fed
    float waitingHold = 0.8f;    // time left before a held press turns into a ball
    bool isPerfectCircle = false;
    engine::Vec2 touchPos{};  // the finger this frame, world units

    static constexpr float START_WAIT = 1;  // seconds of play after start-up before the first stroke

    // Once at start-up, by the play controller.
    void GameStart();
    void Update() override;
    // At every level start: every drawn object goes and the stroke state is reset.
    void ClearAllDrawObject();

    // Called by drawn objects.
    void OnShowWarningObjectFrom(engine::Vec2 pos1);
    void OnShowWarningObjectFromToPoint(engine::Vec2 pos1, engine::Vec2 pos2);
    void OnHideWarningObject();
    // Freezes input until the next CheckCompleteDrawingAnObject and points the warning line at
    // the finger.
    void OnWaitingWarningTime();
    // The end of a completion: true placed it, false removes the object. The reporting object
    // is the one removed (the last one when none is named), so that a stroke started during
    // another shape's check is not the one that goes.
    void CheckCompleteDrawingAnObject(bool isThroughAnotherObject, DrawnShape* reporter = nullptr);

    int TotalDrawingObjects() const { return _listDrawObjects ? static_cast<int>(_listDrawObjects->size()) : 0; }
    DrawnShape* CurrentDrawObject() const;
    // The drawn objects of the level that have not been removed, in creation order.
    std::vector<DrawnShape*> DrawObjects() const;
    bool IsTouch() const { return _isTouch; }
    bool IsWaitingCheckedFinish() const { return _isWaitingCheckedFinish; }

protected:
    // One frame of drawing, on the frames the level lets the player draw. Virtual so that the
    // gate can be watched.
    virtual void GameUpdate(float dt);

private:
    // The finger in world units; false (and a log line) when it cannot be read or lies beyond
    // what a level may hold.
    bool ReadFinger(engine::Vec2& world) const;
    DrawnShape* LastDrawObject() const;
    void AddPointToDraw(engine::Vec2 pos, bool isNew);
    void CompleteDraw();
    void MoveTheCircle(engine::Vec2 pos);
    void AddCircle(engine::Vec2 pos);
    void ResetWarningAndBall();

    engine::Ref<DrawnShape> _currentDrawObject;
    engine::Vec2 _lastTouch{};
    bool _isTouch = false;
    mutable bool _fingerOutOfReach = false;  // logged once per stretch out there
    bool _isShowWarning = false;
    engine::Vec2 _startWarningPoint{};  // (0, 0): no warning line
    bool _isWaitingCheckedFinish = false;
    float _startWait = START_WAIT;                                         // counts down once, on played frames
    std::optional<std::vector<engine::Ref<DrawnShape>>> _listDrawObjects;  // made by GameStart
};

}  // namespace drawing
