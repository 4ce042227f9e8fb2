/*
 * Shows a level's lesson or plays its hint as an animated line, driven by the level events and by
 * the count of placed shapes. Loading a level starts a delayed sequence that either hands over to
 * OnHint or brings up the lesson's overlay. The sequences started here are kept in running_, so
 * that clearing the level or starting a hint can stop them before the shared line and point list
 * are emptied. HintAnimation then loops over the hint's lines, growing _listHintPoint through
 * MoveToPoint, until it is stopped.
 */
#include "hints/TutorialController.h"

#include <algorithm>

#include "drawing/StrokeController.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "play/PlayEvents.h"
#include "play/PlayState.h"
#include "progress/GameDataController.h"

namespace hints {

namespace {
bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}
}  // namespace

void TutorialController::Awake() {
    play::Channels& events = play::Events();
    play::Listen<int>(*gameObject(), events.levelLoaded, [this](int level) { ShowTutorial(level, true); });
    play::Listen<>(*gameObject(), events.clearLevel, [this] { HideTutorial(); });
}

void TutorialController::Update() {
    // The lesson ends once the player has placed as many shapes as it shows (the first shape
    // where there is no lesson).
    const int placed = draw ? draw->placedShapeCount : 0;
    // Fires on the frame the count reaches lessonStrokes_: with 2, going from 0 to 1 does nothing
    // and 1 to 2 hides the lesson. Going on from 2 to 3 does not fire again, so a hint started
    // after the lesson is left running.
    if (placed > placedSeen_ && placedSeen_ < lessonStrokes_ && placed >= lessonStrokes_) HideTutorial();
    placedSeen_ = placed;
}

void TutorialController::ShowTutorial(int levelID, bool isShow) {
    // Also stops a sequence still waiting out its START_DELAY, which would otherwise bring up the
    // previous level's lesson over this one.
    HideTutorial();
    if (play::PlayState::Current().destructive)
        running_.push_back(StartSequence(DestructiveSequence(levelID)));
    else
        running_.push_back(StartSequence(NormalSequence(levelID, isShow)));
}

engine::Sequence TutorialController::NormalSequence(int level, bool isShow) {
    co_await engine::WaitSeconds(START_DELAY);
    if (IsShowHintAtBegin()) {
        // OnHint stops the handles in running_, this sequence's own among them, and starts
        // HintAnimation instead, so nothing is left to do here.
        OnHint();
        co_return;
    }
    // A level with no overlay, or a null one, has no lesson and keeps the lessonStrokes_ of 1 that
    // HideTutorial set. So does a lesson whose hint is missing or has no lines.
    if (auto found = overlays.find(level); found != overlays.end() && found->second) {
        found->second->SetActive(isShow);
        // A lesson shows the hint's lines one after the other.
        if (const auto hint = LoadHint(level, false); hint && isShow)
            lessonStrokes_ = std::max(1, static_cast<int>(hint->listLine.size()));
    }
}

engine::Sequence TutorialController::DestructiveSequence(int level) {
    co_await engine::WaitSeconds(START_DELAY);
    if (IsShowHintAtBegin()) {
        OnHint();
        co_return;
    }
    if (!tfTut) co_return;
    // Several entries may name the same level; each one with a prefab gets its own overlay under
    // tfTut. lessonStrokes_ stays 1 here, so the first placed shape ends the lesson.
    for (const HintData& entry : listTutorialDes) {
        if (entry.LevelID != level || !entry.objPrefab) continue;
        engine::GameObject* overlay = scene().Instantiate(*entry.objPrefab, &tfTut->transform());
        if (auto* rect = overlay->GetComponent<engine::RectTransform>()) rect->anchoredPosition = entry.vPosition;
        overlay->SetActive(true);
    }
}

void TutorialController::HideTutorial() {
    HideOverlays();
    lessonStrokes_ = 1;
    OnClearAll();
}

void TutorialController::HideOverlays() {
    for (auto& [level, overlay] : overlays)
        if (overlay) overlay->SetActive(false);
    if (tfTut) {
        const auto children = tfTut->transform().Children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            (*it)->gameObject()->SetActive(false);
            // The child was deactivated first, so it is out of sight whenever the destruction
            // takes effect.
            scene().Destroy((*it)->gameObject());
        }
    }
}

bool TutorialController::IsShowHintAtBegin() const {
    const int level = progress::GameDataController::CurrentLevelID();
    return Contains(play::PlayState::Current().destructive ? listLevelShowHintDes : listLevelShowHintNormal, level);
}

// Follows the same choice as the two sequences: a level listed to open with its hint counts as
// having no lesson, even if an overlay exists for it. A change to their conditions belongs here
// too.
bool TutorialController::ShowsLesson(int levelID) const {
    if (!play::PlayState::Current().destructive) {
        const auto found = overlays.find(levelID);
        return !Contains(listLevelShowHintNormal, levelID) && found != overlays.end() && found->second;
    }
    return !Contains(listLevelShowHintDes, levelID) &&
           std::any_of(listTutorialDes.begin(), listTutorialDes.end(),
                       [levelID](const HintData& entry) { return entry.LevelID == levelID && entry.objPrefab; });
}

// A level that already opens with its hint has none left to offer.
bool TutorialController::IsHintAvailable() const {
    return !IsShowHintAtBegin() &&
           HintExists(progress::GameDataController::CurrentLevelID(), play::PlayState::Current().destructive);
}

void TutorialController::OnHint() {
    // The bought hint takes the lesson's place: two moves shown at once would muddle both.
    HideOverlays();
    // Unlike HideTutorial, this leaves lessonStrokes_ alone, so a hint that replaces a two-line
    // lesson is still hidden when the second shape is placed.
    OnClearAll();
    running_.push_back(StartSequence(HintAnimation(progress::GameDataController::CurrentLevelID())));
}

// Handles of sequences that have already ended stay in running_ until this clears them.
void TutorialController::StopAll() {
    for (engine::SequenceHandle handle : running_) StopSequence(handle);
    running_.clear();
}

void TutorialController::OnClearAll() {
    // The sequences must stop before the points are cleared, or a running HintAnimation would go
    // on adding to them.
    StopAll();
    ClearDraw();
    LevelHintData.listLine.clear();
}

void TutorialController::ClearDraw() {
    _listHintPoint.clear();
    ShowLine({}, false);
}

void TutorialController::ShowLine(const std::vector<engine::Vec2>& points, bool closed) {
    if (!lineRendererHint) return;
    lineRendererHint->points = points;
    lineRendererHint->loop = closed;
}

engine::Sequence TutorialController::HintAnimation(int level) {
    auto hint = LoadHint(level, play::PlayState::Current().destructive);
    ClearDraw();
    if (!hint || hint->listLine.empty()) {
        co_await engine::NextFrame();
        co_return;
    }
    // The loop below reads the local hint, so clearing LevelHintData does not disturb it.
    LevelHintData = *hint;
    // Has no exit of its own; StopAll ends it. _listHintPoint is emptied only after the last line,
    // so a later line's stroke sets out from where the one before ended.
    for (size_t p = 0;;) {
        ShowLine(_listHintPoint, false);
        const auto& points = hint->listLine[p].listPoints;
        // A triangle A, B, C is drawn as moves to A, B and C, then back to A below.
        if (points.size() > 2)
            for (const foundation::Vector3& point : points) {
                co_await MoveToPoint(point.ToVec2());
                co_await engine::WaitSeconds(POINT_PAUSE);
            }
        // The closing stroke back to the start; a line of two points or fewer has only this one.
        if (!points.empty()) co_await MoveToPoint(points.front().ToVec2());
        ShowLine(_listHintPoint, true);
        // Awaited even for a line without points, so the endless loop gives up control on every
        // pass.
        co_await engine::WaitSeconds(LINE_PAUSE);
        if (++p >= hint->listLine.size()) {
            p = 0;
            ClearDraw();
        }
    }
}

engine::Sequence TutorialController::MoveToPoint(engine::Vec2 target) {
    co_await engine::NextFrame();
    if (!_listHintPoint.empty()) {
        engine::Vec2 tip = _listHintPoint.back();
        // The moving tip goes into a copy, so _listHintPoint holds just the points reached. A
        // distance of 2.5 times TIP_STEP takes two gliding frames, then the target itself is
        // added, which avoids overshooting. With no earlier point the target appears at once.
        while (engine::Vec2::Distance(tip, target) > TIP_STEP) {
            tip = engine::Vec2::MoveTowards(tip, target, TIP_STEP);
            std::vector<engine::Vec2> shown = _listHintPoint;
            shown.push_back(tip);
            ShowLine(shown, false);
            co_await engine::NextFrame();
        }
    }
    _listHintPoint.push_back(target);
    ShowLine(_listHintPoint, false);
}

void TutorialController::AddPoint(engine::Vec2 point) {
    // Refuses a point equal to any stored one, not just the last, so a path cannot be closed this
    // way; CompleteDraw closes it through the loop flag.
    if (std::find(_listHintPoint.begin(), _listHintPoint.end(), point) != _listHintPoint.end()) return;
    _listHintPoint.push_back(point);
    ShowLine(_listHintPoint, false);
}

// Draws these points without storing them, so the next drawing of _listHintPoint replaces them.
void TutorialController::AddPoints(const std::vector<engine::Vec2>& points) { ShowLine(points, false); }

void TutorialController::CompleteDraw() {
    ShowLine(_listHintPoint, true);
    // Two points or fewer enclose nothing and are shown but not recorded. The stored points get z
    // 0 from the Vec2 conversion.
    if (_listHintPoint.size() <= 2) return;
    leveldata::LevelHintLineData& line = LevelHintData.listLine.emplace_back();
    for (engine::Vec2 point : _listHintPoint) line.listPoints.emplace_back(point);
}

}  // namespace hints
