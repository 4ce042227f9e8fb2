/*
 * Turns the argument list into a CommandLine, or into a message saying why it was refused. One
 * pass reads the options left to right, the small number parsers above it check each value as it
 * comes, and the rules that tie options together wait until the pass is over, so the order in
 * which options are given does not matter to them. The options are handed out only after
 * everything has passed; a refusal leaves them empty, and so does a request for help, which
 * carries no error.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>

namespace app {

namespace {

// Accepts the text only when the number uses all of it: "12" passes, while "12x", " 12", "+12" and
// an empty text fail. An unsigned target also refuses a minus sign, and a number too large for its
// type is refused instead of wrapping.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// Splits at the first x, so "540x960" gives 540 and 960, while "540x960x2" fails because "960x2"
// is no number. Both sides must lie within 64 to 8192. The outputs may already be written when
// this returns false, so use them only on true.
bool ParseSize(const std::string& text, int& w, int& h) {
    auto x = text.find('x');
    if (x == std::string::npos) return false;
    return ParseNumber(text.substr(0, x), w) && ParseNumber(text.substr(x + 1), h) && w >= 64 && h >= 64 && w <= 8192 &&
           h <= 8192;
}

}  // namespace

std::string CommandLineUsage() {
    return "usage: nubbo [--headless] [--data-dir DIR] [--assets DIR] [--resources DIR]\n"
           "             [--level N] [--mode save|destroy] [--seed N] [--size WxH]\n"
           "             [--script FILE | --play-hint] [--seconds S] [--report FILE]\n"
           "             [--screenshot FILE --at S] [--demo NAME] [--language CODE]\n"
           "             [--record-audio FILE] [--game-info FILE]\n"
           "       nubbo --check-levels [--jobs N] [--from A --to B] [--mode save|destroy]\n"
           "             [--resources DIR] [--figures-json FILE]\n";
}

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args) {
    ParsedCommandLine result;
    CommandLine cl;
    // Keeps the last such option seen, for the message after the loop.
    std::string checkerOnly;  // an option that only the level checker takes
    auto fail = [&](std::string why) {
        result.error = std::move(why);
        return result;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument, whatever it looks like, and moves the index past it so that the
        // loop does not read it as an option. The name in a was bound before that step, so
        // messages still show the option itself.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            cl.headless = true;
        } else if (a == "--play-hint") {
            cl.playHint = true;
        } else if (a == "--check-levels") {
            cl.checkLevels = true;
        } else if (a == "--help" || a == "-h") {
            result.helpRequested = true;
            return result;
        } else if (a == "--data-dir" || a == "--assets" || a == "--resources" || a == "--script" || a == "--report" ||
                   a == "--screenshot" || a == "--demo" || a == "--language" || a == "--record-audio" ||
                   a == "--game-info" || a == "--figures-json") {
            if (!value(v) || v.empty()) return fail(a + " needs a value");
            if (a == "--data-dir")
                cl.dataDir = v;
            else if (a == "--assets")
                cl.assetsDir = v;
            else if (a == "--resources")
                cl.resourcesDir = v;
            else if (a == "--script")
                cl.scriptFile = v;
            else if (a == "--report")
                cl.reportFile = v;
            else if (a == "--screenshot")
                cl.screenshotFile = v;
            else if (a == "--language")
                cl.language = v;
            else if (a == "--record-audio")
                cl.recordAudio = v;
            else if (a == "--game-info")
                cl.gameInfoFile = v;
            else if (a == "--figures-json") {
                cl.figuresJson = v;
                checkerOnly = a;
            } else
                cl.demo = v;
        } else if (a == "--level") {
            int n;
            if (!value(v) || !ParseNumber(v, n)) return fail("--level needs a whole number");
            cl.level = n;
        } else if (a == "--jobs" || a == "--from" || a == "--to") {
            int n;
            if (!value(v) || !ParseNumber(v, n) || n < 1) return fail(a + " needs a whole number from 1");
            if (a == "--jobs")
                cl.jobs = n;
            else if (a == "--from")
                cl.fromLevel = n;
            else
                cl.toLevel = n;
            checkerOnly = a;
        } else if (a == "--mode") {
            if (!value(v) || (v != "save" && v != "destroy")) return fail("--mode is save or destroy");
            // Without --mode the optional stays empty, which GameContent reads as keeping the
            // stored mode.
            cl.destructive = v == "destroy";
        } else if (a == "--seed") {
            if (!value(v) || !ParseNumber(v, cl.seed)) return fail("--seed needs a whole number");
        } else if (a == "--size") {
            if (!value(v) || !ParseSize(v, cl.width, cl.height)) return fail("--size is WxH, for example 540x960");
        } else if (a == "--seconds" || a == "--at") {
            double s;
            // "nan" and "inf" parse as numbers, but a run must end and a screenshot come.
            if (!value(v) || !ParseNumber(v, s) || !std::isfinite(s) || s < 0)
                return fail(a + " needs a number of seconds");
            if (a == "--seconds")
                cl.seconds = s;
            else
                cl.screenshotAt = s;
        } else {
            return fail("unknown option " + a);
        }
    }
    // Checked after the loop because --check-levels may come later than the option that needs it.
    if (!checkerOnly.empty() && !cl.checkLevels) return fail(checkerOnly + " goes with --check-levels");
    // The defaults take part: --from 120 alone is refused, since the range would end at 100.
    if (cl.fromLevel > cl.toLevel) return fail("--from is after --to");
#ifdef __EMSCRIPTEN__
    if (cl.checkLevels) return fail("--check-levels runs on the desktop only");
#endif
    // Tests whether a level was given, not its value, so --level 0 counts as given.
    if (cl.playHint && !cl.level) return fail("--play-hint needs --level");
    if (cl.playHint && !cl.scriptFile.empty()) return fail("--play-hint and --script cannot go together");
    result.options = cl;
    return result;
}

}  // namespace app
