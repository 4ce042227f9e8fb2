#pragma once
// During play: the teaching overlay of the first levels, chosen by level number and mode, and
// the hint: the level's solution outline drawn again and again on one line until it is
// cleared. Bought hints start it through OnHint; a few levels start it by themselves. Also
// records hint lines for the design tool.
#include <map>
#include <vector>

#include "engine/render/LineRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/sequence/Sequence.h"
#include "hints/HintFile.h"

// A destructive-mode overlay: made from `objPrefab` at `vPosition` (screen-canvas units from the
// middle) on level `LevelID`.
namespace drawing {
class StrokeController;
}

namespace hints {

struct HintData {
    int LevelID = 0;
    const engine::Prefab* objPrefab = nullptr;
    engine::Vec2 vPosition;
};

class TutorialController : public engine::Component {
public:
    static constexpr float START_DELAY = 0.1f;
    static constexpr float TIP_STEP = 0.1f;     // world units the hint's tip moves a frame
    static constexpr float POINT_PAUSE = 0.2f;  // seconds at each point
    static constexpr float LINE_PAUSE = 2;      // seconds a finished line stays

    void Awake() override;
    void Update() override;

    // Hides everything, then shows level `levelID`'s overlay (or its self-playing hint).
    void ShowTutorial(int levelID, bool isShow);
    // Hides every overlay and clears the hint.
    void HideTutorial();
    // The level plays its hint by itself in the current mode.
    bool IsShowHintAtBegin() const;
    // Level `levelID` opens with a lesson or a note in the current mode.
    bool ShowsLesson(int levelID) const;
    // A hint can be bought: not self-playing and its file exists.
    bool IsHintAvailable() const;
    // Clears and starts the hint animation of the current level.
    void OnHint();
    void OnClearAll();
    void ClearDraw();
    void StartNewLine() { ClearDraw(); }
    void AddPoint(engine::Vec2 point);
    void AddPoints(const std::vector<engine::Vec2>& points);
    void CompleteDraw();

    // Whose placed shapes end a lesson; without it a lesson stays until the level ends.
    engine::Ref<drawing::StrokeController> draw;
    // Overlays by level number (normal mode), set by the scene.
    std::map<int, engine::Ref<engine::GameObject>> overlays;
    std::vector<int> listLevelShowHintNormal{11};
    std::vector<int> listLevelShowHintDes{11, 12};
    std::vector<HintData> listTutorialDes;
    engine::Ref<engine::GameObject> tfTut;  // parent of the destructive overlays
    engine::Ref<engine::LineRenderer> lineRendererHint;
    std::vector<engine::Vec2> _listHintPoint;  // drawn so far
    leveldata::LevelHintData LevelHintData;    // loaded, or being recorded

private:
    engine::Sequence NormalSequence(int level, bool isShow);
    engine::Sequence DestructiveSequence(int level);
    engine::Sequence HintAnimation(int level);
    engine::Sequence MoveToPoint(engine::Vec2 target);
    void ShowLine(const std::vector<engine::Vec2>& points, bool closed);
    void StopAll();
    void HideOverlays();

    std::vector<engine::SequenceHandle> running_;
    int placedSeen_ = 0;     // shapes placed in the level as last seen
    int lessonStrokes_ = 1;  // shapes that end the lesson shown
};

}  // namespace hints
