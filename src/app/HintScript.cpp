#include "app/HintScript.h"

#include "hints/FingerStroke.h"

namespace {
constexpr double kFrame = 1.0 / 60;
constexpr double kBetweenLines = 1.0;  // a placed shape settles before the next is drawn
}  // namespace

InputScript HintStrokes(const LevelHintData& hint, double startAt) {
    InputScript script;
    double t = startAt;
    auto add = [&](ScriptEvent::Type type, engine::Vec2 at) {
        ScriptEvent e;
        e.t = t;
        e.type = type;
        e.x = at.x;
        e.y = at.y;
        script.events.push_back(e);
        t += kFrame;
    };
    for (const LevelHintLineData& line : hint.listLine) {
        const std::vector<engine::Vec2> stroke = hints::FingerStroke(line);
        if (stroke.empty()) continue;
        add(ScriptEvent::Type::Down, stroke.front());
        for (size_t i = 1; i < stroke.size(); ++i) add(ScriptEvent::Type::Move, stroke[i]);
        add(ScriptEvent::Type::Up, {});
        t += kBetweenLines;
    }
    return script;
}
