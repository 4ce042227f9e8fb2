// nubbo: the game in a window, or headless and scripted for tests and tools.
#include <cstdio>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/CommandLine.h"
#include "app/LevelChecker.h"

int main(int argc, char** argv) {
    // Skips argv[0], the program's own name.
    std::vector<std::string> args(argv + 1, argv + argc);
    ::app::ParsedCommandLine parsed = ::app::ParseCommandLine(args);
    if (parsed.helpRequested) {
        std::fputs(::app::CommandLineUsage().c_str(), stdout);
        return 0;
    }
    // Bad arguments print to stderr and exit with 2, whereas requested help goes to stdout and
    // exits with 0.
    if (!parsed.options) {
        std::fprintf(stderr, "nubbo: %s\n%s", parsed.error.c_str(), ::app::CommandLineUsage().c_str());
        return 2;
    }
#ifndef __EMSCRIPTEN__
    // The checker's result becomes the exit code, and no App is made.
    if (parsed.options->checkLevels) return ::app::RunLevelChecker(*parsed.options);
#endif
    ::app::App app(*parsed.options);
    return app.Run();
}
