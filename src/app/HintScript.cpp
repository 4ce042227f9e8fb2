/*
 * Turns a level's hint into timed input events. The hint is loaded by level and mode, can be
 * shaken a little to resemble a real finger, and is then laid out as strokes along one running
 * clock, which yields events already in the time order that InputScript relies on.
 */
#include "app/HintScript.h"

#include <random>

#include "engine/platform/Log.h"
#include "engine/platform/Resources.h"
#include "hints/FingerStroke.h"

namespace app {

namespace {
constexpr double kFrame = 1.0 / 60;
constexpr double kBetweenLines = 1.0;  // a placed shape settles before the next is drawn
}  // namespace

std::optional<leveldata::LevelHintData> LoadLevelHint(int level, bool destructive) {
    const std::string name = leveldata::HintResourceName(level, destructive);
    const std::optional<std::string> text = engine::Resources::LoadText(name);
    std::optional<leveldata::LevelHintData> hint = text ? leveldata::ParseLevelHint(*text, name) : std::nullopt;
    if (!hint) engine::Log(engine::LogLevel::Error, "no hint " + name + " to play");
    return hint;
}

// With a start at 1.6 s, a stroke of three points goes down at 1.6, moves at about 1.617 and
// 1.633, and lifts at 1.65. The clock then stands one frame later, and the pause puts the next
// stroke at about 2.667.
InputScript HintStrokes(const leveldata::LevelHintData& hint, double startAt) {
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
    for (const leveldata::LevelHintLineData& line : hint.listLine) {
        const std::vector<engine::Vec2> stroke = hints::FingerStroke(line);
        // An empty stroke adds no events and costs no pause.
        if (stroke.empty()) continue;
        add(ScriptEvent::Type::Down, stroke.front());
        for (size_t i = 1; i < stroke.size(); ++i) add(ScriptEvent::Type::Move, stroke[i]);
        add(ScriptEvent::Type::Up, {});
        t += kBetweenLines;
    }
    return script;
}

leveldata::LevelHintData TracedByFinger(const leveldata::LevelHintData& hint, unsigned seed, float reach) {
    // Our own draw from the generator's raw output: the same on every standard library.
    std::mt19937 random(seed);
    // Maps the generator's lowest output to -reach and its highest to +reach.
    auto stray = [&] {
        return reach * (2.f * static_cast<float>(random()) / static_cast<float>(std::mt19937::max()) - 1.f);
    };
    leveldata::LevelHintData traced = hint;
    for (leveldata::LevelHintLineData& line : traced.listLine)
        for (foundation::Vector3& p : line.listPoints) {
            // Two statements fix the order of the draws, x before y, which the same seed needs to
            // give the same points.
            p.x += stray();
            p.y += stray();
        }
    return traced;
}

}  // namespace app
