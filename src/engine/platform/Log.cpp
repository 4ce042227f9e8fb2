#include "engine/platform/Log.h"

#include <cstdio>
#include <map>

namespace engine {
namespace {
struct Sinks {
    std::map<int, LogSink> sinks;
    int nextId = 1;
    bool toStderr = true;
};
Sinks& TheSinks() {
    // Built on first use, so logging works even while other static objects are being set up.
    static Sinks s;
    return s;
}
}  // namespace

void Log(LogLevel level, std::string_view text) {
    Sinks& s = TheSinks();
    std::string line(text);
    if (s.toStderr) {
#ifdef __EMSCRIPTEN__
        // The page shows stdout as the console's info and stderr as its warnings.
        std::FILE* to = level == LogLevel::Info ? stdout : stderr;
#else
        std::FILE* to = stderr;
#endif
        std::fprintf(to, "%s%s\n",
                     level == LogLevel::Error     ? "E: "
                     : level == LogLevel::Warning ? "W: "
                                                  : "",
                     line.c_str());
    }
    // Copy first: a sink may add or remove sinks.
    auto sinks = s.sinks;
    for (auto& [id, sink] : sinks) sink(level, line);
}

int AddLogSink(LogSink sink) {
    Sinks& s = TheSinks();
    s.sinks[s.nextId] = std::move(sink);
    return s.nextId++;
}

void RemoveLogSink(int id) { TheSinks().sinks.erase(id); }

void SetStderrLogging(bool on) { TheSinks().toStderr = on; }

}  // namespace engine
