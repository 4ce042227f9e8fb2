/*
 * Runs a stroke from press to placement. Update decides whether the frame may draw, and GameUpdate
 * then reads the finger, handles a release or a press, and feeds points, moves the ball or counts
 * down the hold. A release passes the newest shape to its own CompleteDraw, and the result returns
 * through CheckCompleteDrawingAnObject, which also lifts the freeze set by OnWaitingWarningTime.
 * GameStart has to come first, because without the list AddPointToDraw does nothing.
 */
#include "drawing/StrokeController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "drawing/DrawnShape.h"
#include "drawing/StrokeWarningLine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UI.h"
#include "foundation/Logger.h"
#include "leveldata/LevelLimits.h"
#include "locale_audio/SoundCues.h"
#include "play/PlayState.h"
#include "progress/DefineString.h"

namespace drawing {

using engine::Vec2;

namespace {

constexpr float kHoldStillDistance = 50;   // finger travel that still counts as holding still
constexpr Vec2 kOriginStandIn{0, 0.001f};  // (0, 0) means "no warning line"

Vec2 NotOrigin(Vec2 p) { return p == Vec2{} ? kOriginStandIn : p; }

}  // namespace

void StrokeController::GameStart() { _listDrawObjects.emplace(); }

bool StrokeController::ReadFinger(Vec2& world) const {
    const auto* input = scene().System<engine::Input>();
    const engine::Camera* camera = engine::Camera::Main();
    if (!input || !camera) {
        foundation::Logger::Important(std::string("Can't get touch data:") + (input ? "no main camera" : "no input"));
        return false;
    }
    const Vec2 finger = camera->ScreenToWorld(input->PointerPosition());
    // Shapes far beyond anything a level may place break the physics (a script can put the
    // finger anywhere): out there the finger is not read.
    const bool inReach = std::fabs(finger.x) <= leveldata::level_limits::kFarthest &&
                         std::fabs(finger.y) <= leveldata::level_limits::kFarthest;
    // The flag still holds the previous reading here, so only the step from in reach to out of
    // reach is logged. A NaN coordinate fails the comparisons above and counts as out of reach.
    if (!inReach && !_fingerOutOfReach) {
        char where[64];
        std::snprintf(where, sizeof where, "(%g, %g)", finger.x, finger.y);
        foundation::Logger::Error(std::string("the finger at ") + where +
                                  " is out of the level's reach; not drawing there");
    }
    _fingerOutOfReach = !inReach;
    if (!inReach) return false;
    world = finger;
    return true;
}

void StrokeController::Update() {
    const play::PlayState& state = play::PlayState::Current();
    if (!state.PartsRun()) return;
    const float dt = scene().time.deltaTime;
    if (state.hasPlayController) {
        // The frame that uses up the wait still returns, so drawing begins on the next one.
        // Without a play controller neither the wait nor the screen check applies.
        if (_startWait > 0) {
            _startWait -= dt;
            return;
        }
        // A missing callback counts as a refusal.
        if (!state.screenAllowsDrawing || !state.screenAllowsDrawing()) return;
    }
    GameUpdate(dt);
}

void StrokeController::GameUpdate(float dt) {
    // While a finished shape is being checked, presses, releases and the hold timer are all left
    // alone.
    if (_isWaitingCheckedFinish) return;

    ReadFinger(touchPos);  // keeps the last position when the finger cannot be read

    StrokeWarningLine* warning = _warningClass.Get();
    // A stroke gets a line from the stuck point to the finger; a ball is coloured red instead.
    if (_isShowWarning && warning && _startWarningPoint != Vec2{}) {
        if (!isPerfectCircle)
            warning->ShowWarningFromPointToPoint(_startWarningPoint, touchPos);
        else if (DrawnShape* ball = _currentDrawObject.Get())
            ball->MakeMeRed(true);
    }

    const auto* input = scene().System<engine::Input>();
    // A release that came while input was frozen still ends the stroke, once input resumes.
    bool lifted = input && (input->PointerUp() || (_isTouch && !input->PointerHeld()));
    if (lifted) {
        // Must come before _isTouch is cleared: CompleteDraw reads it to tell the end of a stroke
        // from a release that drew nothing.
        CompleteDraw();
        _isTouch = false;
        locale_audio::sound::Stop("draw");
    } else if (input && input->PointerDown() && !engine::UI::IsPointerOverWidget()) {
        _isTouch = true;
        AddPointToDraw(touchPos, true);
        locale_audio::sound::Play("draw", true);
    }
    if (!_isTouch) return;

    float d = Vec2::Distance(touchPos, _lastTouch);
    // _lastTouch moves only when a point is fed, so slow travel adds up: with a limit of 0.05, a
    // first step of 0.03 feeds nothing, and a second one in the same direction makes 0.06 and
    // feeds a point.
    if (d > _drawDistain && !isPerfectCircle) {
        AddPointToDraw(touchPos, false);
        _lastTouch = touchPos;
    }
    if (isPerfectCircle) MoveTheCircle(touchPos);

    DrawnShape* current = _currentDrawObject.Get();
    // Only a stroke that still has its single first point can become a ball. The time left is not
    // refilled between frames: 0.8 seconds at 0.02 per frame gives about 40 frames.
    if (std::fabs(d) <= kHoldStillDistance && !isPerfectCircle && current && current->TotalPoint() == 1) {
        waitingHold -= dt;
        if (waitingHold <= 0) {
            isPerfectCircle = true;
            waitingHold = progress::DefineString::WAITING_PERFECT_CIRCLE;
            AddCircle(touchPos);
            locale_audio::sound::Stop("draw");
        }
    }
}

DrawnShape* StrokeController::CurrentDrawObject() const { return _currentDrawObject.Get(); }

// The newest entry, which may itself be null if its object is already gone.
DrawnShape* StrokeController::LastDrawObject() const {
    if (!_listDrawObjects || _listDrawObjects->empty()) return nullptr;
    return _listDrawObjects->back().Get();
}

// Skips entries whose object is gone, so the result can be shorter than TotalDrawingObjects says.
std::vector<DrawnShape*> StrokeController::DrawObjects() const {
    std::vector<DrawnShape*> out;
    if (_listDrawObjects)
        for (const auto& object : *_listDrawObjects)
            if (object) out.push_back(object.Get());
    return out;
}

void StrokeController::AddPointToDraw(Vec2 pos, bool isNew) {
    if (!_listDrawObjects) return;
    DrawnShape* target = nullptr;
    if (isNew) {
        engine::GameObject* container = _tfDrawObjectContainer.Get();
        // Parented to the container because ClearAllDrawObject finds the shapes to destroy among
        // its children.
        engine::GameObject* made = scene().Instantiate(_objDrawPrefab, container ? &container->transform() : nullptr);
        target = made->GetComponent<DrawnShape>();
        if (!target) {
            foundation::Logger::Error("the drawn-object template carries no ZentrikDrawObject");
            scene().Destroy(made);
            return;
        }
        // Set before the first point is added, so the shape knows its controller from the start.
        target->owner = this;
        _listDrawObjects->emplace_back(target);
        _currentDrawObject = target;
    } else {
        target = LastDrawObject();
    }
    if (target) target->AddPoint(pos, false);
}

void StrokeController::MoveTheCircle(Vec2 pos) {
    if (DrawnShape* ball = _currentDrawObject.Get()) ball->MoveObject(pos);
}

void StrokeController::AddCircle(Vec2 pos) {
    DrawnShape* current = _currentDrawObject.Get();
    if (current && current->gameObject()->ActiveInHierarchy()) current->AddCircle(pos);
}

// Only lets go of the current shape; it stays in the list and in the scene. _isTouch is left as it
// is, since CompleteDraw checks it after this call.
void StrokeController::ResetWarningAndBall() {
    _startWarningPoint = {};
    _isShowWarning = false;
    _currentDrawObject = nullptr;
    isPerfectCircle = false;
    waitingHold = progress::DefineString::WAITING_PERFECT_CIRCLE;
}

void StrokeController::CompleteDraw() {
    ResetWarningAndBall();
    // The reset has just cleared _currentDrawObject, so the shape is taken from the list.
    DrawnShape* last = LastDrawObject();
    if (!last || !_isTouch) return;
    // Set before the shape completes, so that a line already updated during the drag no longer
    // follows the finger.
    if (StrokeWarningLine* warning = _warningClass.Get()) warning->IsLastUpdate = true;
    last->CompleteDraw(_isDropObject);
}

void StrokeController::CheckCompleteDrawingAnObject(bool isThroughAnotherObject, DrawnShape* reporter) {
    if (!reporter) reporter = LastDrawObject();
    if (isThroughAnotherObject) {
        isStartFailing = true;
        ++placedShapeCount;
    } else {
        if (_listDrawObjects) {
            auto& list = *_listDrawObjects;
            // Searches from the newest entry back. A reverse iterator's base is one element
            // further on, hence the step before it: for index 1 of 3, next(found).base() points at
            // index 1 again.
            auto found = std::find_if(list.rbegin(), list.rend(), [&](const auto& o) { return o == reporter; });
            if (found != list.rend()) list.erase(std::next(found).base());
        }
        if (reporter) scene().Destroy(reporter->gameObject());
        _isShowWarning = false;
    }
    // Another shape that has become current in the meantime is kept.
    if (_currentDrawObject == reporter) _currentDrawObject = nullptr;
    _isWaitingCheckedFinish = false;
}

void StrokeController::ClearAllDrawObject() {
    locale_audio::sound::Stop("draw");
    // Emptied but not discarded, so GameStart need not run again for the next level. _startWait is
    // not refilled either.
    if (_listDrawObjects) _listDrawObjects->clear();
    _isTouch = false;
    isStartFailing = false;
    placedShapeCount = 0;
    _isWaitingCheckedFinish = false;
    if (engine::GameObject* container = _tfDrawObjectContainer.Get()) {
        std::vector<engine::Transform*> children = container->transform().Children();
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            (*child)->gameObject()->SetActive(false);
            scene().Destroy((*child)->gameObject());
        }
    }
    if (StrokeWarningLine* warning = _warningClass.Get()) warning->OnHideWarningObject();
    ResetWarningAndBall();
}

// Only remembers the start; GameUpdate draws the line on later frames, with its end at the finger.
void StrokeController::OnShowWarningObjectFrom(Vec2 pos1) {
    _startWarningPoint = NotOrigin(pos1);
    _isShowWarning = true;
}

void StrokeController::OnShowWarningObjectFromToPoint(Vec2 pos1, Vec2 pos2) {
    // Drawn at once and not remembered, so GameUpdate does not go on moving it.
    if (StrokeWarningLine* warning = _warningClass.Get()) warning->ShowWarningFromPointToPoint(NotOrigin(pos1), pos2);
}

void StrokeController::OnHideWarningObject() {
    StrokeWarningLine* warning = _warningClass.Get();
    if (!warning) return;
    warning->OnHideWarningObject();
    // _isShowWarning stays set; the zero start point is what stops GameUpdate from drawing the
    // line again.
    _startWarningPoint = {};
    if (DrawnShape* ball = _currentDrawObject.Get(); ball && isPerfectCircle) ball->MakeMeRed(false);
}

void StrokeController::OnWaitingWarningTime() {
    _isWaitingCheckedFinish = true;
    // Starts from the last known position, which remains the line's end if the finger cannot be
    // read. The line is drawn here because GameUpdate returns early from now on.
    Vec2 finger = touchPos;
    ReadFinger(finger);
    if (StrokeWarningLine* warning = _warningClass.Get())
        warning->ShowWarningFromPointToPoint(_startWarningPoint, finger);
}

}  // namespace drawing
