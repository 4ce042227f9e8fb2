/*
 * Turns hint lines into timed pointer events, with one running clock for all strokes, so the
 * events come out already in time order.
 */
#include "app/HintScript.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kFrame = 1.0 / 60;
constexpr float kStep = 0.1f;           // world units a finger moves in a frame, at most
constexpr double kBetweenLines = 1.0;   // a placed shape settles before the next is drawn
}  // namespace

InputScript HintStrokes(const LevelHintData& hint, double startAt) {
    InputScript script;
    double t = startAt;
    auto add = [&](ScriptEvent::Type type, float x, float y) {
        ScriptEvent e;
        e.t = t;
        e.type = type;
        e.x = x;
        e.y = y;
        script.events.push_back(e);
        t += kFrame;
    };
    for (const LevelHintLineData& line : hint.listLine) {
        if (line.listPoints.empty()) continue;
        const Vector3& first = line.listPoints.front();
        add(ScriptEvent::Type::Down, first.x, first.y);
        for (size_t i = 1; i < line.listPoints.size(); ++i) {
            const Vector3& a = line.listPoints[i - 1];
            const Vector3& b = line.listPoints[i];
            const float length = std::hypot(b.x - a.x, b.y - a.y);
            // A segment 0.25 long gives ceil(2.5) = 3 moves of about 0.083 each. Two equal points
            // still give one move, which also keeps the division by steps valid.
            const int steps = std::max(1, static_cast<int>(std::ceil(length / kStep)));
            for (int s = 1; s <= steps; ++s) {
                const float k = static_cast<float>(s) / steps;
                add(ScriptEvent::Type::Move, a.x + (b.x - a.x) * k, a.y + (b.y - a.y) * k);
            }
        }
        // The lift carries no position. The next press comes one frame and kBetweenLines later.
        add(ScriptEvent::Type::Up, 0, 0);
        t += kBetweenLines;
    }
    return script;
}
