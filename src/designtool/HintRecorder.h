#pragma once
// The hint lines a level designer records: points added one by one, a line closed and kept
// when it has more than two points, then a new line. The line under way is shown as a dashed
// trail of the points so far.
#include "engine/render/LineRenderer.h"
#include "engine/scene/GameObject.h"
#include "leveldata/LevelHintData.h"

class HintRecorder : public engine::Component {
public:
    static constexpr size_t kMinPoints = 3;  // fewer is no line to draw

    void AddPoint(engine::Vec2 point);
    // Closes the line under way: kept with more than two points, dropped otherwise.
    void CompleteDraw();
    // Starts showing a fresh line.
    void StartNewLine();
    // Drops every recorded line.
    void OnClearAll();

    const LevelHintData& Hint() const { return hint_; }
    size_t LineCount() const { return hint_.listLine.size(); }

    engine::Ref<engine::LineRenderer> current;  // the line under way
    engine::Ref<engine::LineRenderer> kept;     // the last kept line, closed

private:
    void Show();

    LevelHintData hint_;
    LevelHintLineData line_;
};
