#pragma once
// The command line that players, tests and tools share:
// nubbo [--headless] [--data-dir DIR] [--assets DIR] [--resources DIR] [--level N]
//       [--mode save|destroy] [--seed N] [--size WxH] [--script FILE | --play-hint] [--seconds S]
//       [--report FILE] [--screenshot FILE --at S] [--demo NAME] [--language CODE]
//       [--record-audio FILE] [--game-info FILE]
// nubbo --check-levels [--jobs N] [--from A --to B] [--mode save|destroy] [--resources DIR]
//                     [--figures-json FILE]
#include <optional>
#include <string>
#include <vector>

namespace app {

struct CommandLine {
    bool headless = false;
    std::string dataDir;    // empty: the XDG data home's folder
    std::string assetsDir;  // empty: "assets" next to the binary
    std::string resourcesDir;
    std::optional<int> level;
    std::optional<bool> destructive;  // --mode destroy / save
    uint32_t seed = 1;
    int width = 540, height = 960;
    std::string scriptFile;
    bool playHint = false;  // draws the level's own hint lines (needs --level)
    std::optional<double> seconds;
    std::string reportFile;
    std::string screenshotFile;
    double screenshotAt = 0;
    std::string demo;
    std::string language;      // empty: the stored choice, else the system's
    std::string recordAudio;   // a file that receives the mixed sound (raw 16-bit stereo 44.1 kHz)
    std::string gameInfoFile;  // empty: the shipped Settings/GameInfo.json
    // --check-levels: plays every level of the range headless (in both modes unless --mode
    // names one) and reports what is wrong with them, instead of running the game.
    bool checkLevels = false;
    int jobs = 0;  // worker processes at once; 0: one per core
    int fromLevel = 1, toLevel = 100;
    std::string figuresJson;  // the checker's figures, each mode's and each level's, as JSON
};

struct ParsedCommandLine {
    std::optional<CommandLine> options;  // empty when the line was refused
    std::string error;                   // why, for the user
    bool helpRequested = false;
};

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args);
std::string CommandLineUsage();

}  // namespace app
