#pragma once
// Timed input for scripted runs, read from JSON:
// {"events":[{"t":0.5,"type":"down","x":1.0,"y":2.0},{"t":0.9,"type":"up"},
//            {"t":1.0,"type":"key","key":"Return"}]}
// x, y are world units unless the event says "space":"screen" (pixels); "space" is "world" or
// "screen", and x, y fit a float.
#include <optional>
#include <string>
#include <vector>

namespace app {

struct ScriptEvent {
    enum class Type { Down, Move, Up, Key };
    double t = 0;
    Type type = Type::Down;
    float x = 0, y = 0;
    bool screenSpace = false;
    std::string key;
};

struct InputScript {
    std::vector<ScriptEvent> events;  // sorted by time, stable

    // Empty, with `error` set, when the text is not a valid script.
    static std::optional<InputScript> Parse(const std::string& text, std::string& error);

    // The events due by `now` that were not handed out yet, in order.
    std::vector<ScriptEvent> TakeDue(double now);
    // Every event handed out.
    bool Finished() const { return next_ == events.size(); }

private:
    size_t next_ = 0;
};

}  // namespace app
