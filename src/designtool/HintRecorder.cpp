/*
 * Collects points into a line, copies long enough lines into the hint and refreshes the preview
 * after each change.
 */
#include "designtool/HintRecorder.h"

namespace {
std::vector<engine::Vec2> Points(const LevelHintLineData& line) {
    std::vector<engine::Vec2> points;
    for (const Vector3& p : line.listPoints) points.push_back({p.x, p.y});
    return points;
}
}  // namespace

void HintRecorder::AddPoint(engine::Vec2 point) {
    line_.listPoints.push_back({point.x, point.y, 0});
    Show();
}

void HintRecorder::CompleteDraw() {
    // Two points are dropped, three are kept. After a dropped line, `kept` still shows the line
    // before it.
    if (line_.listPoints.size() >= kMinPoints) {
        hint_.listLine.push_back(line_);
        if (kept) kept->points = Points(line_);
    }
    line_ = {};
    Show();
}

void HintRecorder::StartNewLine() {
    line_ = {};
    Show();
}

void HintRecorder::OnClearAll() {
    hint_ = {};
    line_ = {};
    if (kept) kept->points.clear();
    Show();
}

void HintRecorder::Show() {
    if (current) current->points = Points(line_);
}
