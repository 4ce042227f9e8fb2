// A level played headless through SDL's disk driver: the mix holds the stroke's drawing sound,
// the shape's landing and the win jingle, in that order and at the moments they happened.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/storage/KeyValueStore.h"
#include "foundation/OfflineData.h"
#include "locale_audio/SoundManager.h"
#include "support/TempDir.h"

using namespace foundation;
using namespace locale_audio;

namespace {

constexpr int kRate = 44100;
constexpr int kWindow = kRate / 100;  // 10 ms

// The loudest left-channel sample of each 10 ms, 0 to 1.
std::vector<float> Peaks(const std::filesystem::path& raw) {
    std::ifstream in(raw, std::ios::binary);
    std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    const auto* samples = reinterpret_cast<const int16_t*>(bytes.data());
    const size_t frames = bytes.size() / 4;
    std::vector<float> peaks(frames / kWindow, 0.f);
    for (size_t f = 0; f < peaks.size() * kWindow; ++f)
        peaks[f / kWindow] = std::max(peaks[f / kWindow], std::abs(samples[2 * f] / 32768.f));
    return peaks;
}

// The first time from `after` (seconds) at which the peak passes `level`; -1 when never.
double Onset(const std::vector<float>& peaks, double after, float level) {
    for (size_t i = size_t(after * 100); i < peaks.size(); ++i)
        if (peaks[i] > level) return double(i) / 100;
    return -1;
}

}  // namespace

TEST(SoundRecording, APlayedLevelSoundsItsStrokeLandingAndWin) {
    testsupport::TempDir dir;
    std::filesystem::create_directories(dir / "data");
    {
        // Music off: what is left in the mix is the level's effects.
        engine::KeyValueStore store(dir / "data" / "prefs.db");
        foundation::OfflineData::Use(&store);
        foundation::OfflineData::SetBool(SoundManager::IS_MUSIC_BACKGROUND_ON, false);
        foundation::OfflineData::Use(nullptr);
    }
    const std::filesystem::path raw = dir / "mix.raw";
    const std::string cmd = std::string(NUBBO_BINARY_DIR) + "/nubbo --headless --data-dir " + (dir / "data").string() +
                            " --level 1 --seed 42 --seconds 8 --record-audio " + raw.string() + " --script " +
                            NUBBO_SOURCE_DIR + "/tests/fixtures/runner/level1_win_then_next.json 2>/dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    const std::vector<float> peaks = Peaks(raw);
    ASSERT_GT(peaks.size(), 700u) << "the recording covers the run";

    // The mix follows the wall clock, which a loaded machine lets run ahead of the game's
    // frames, so only the order and loudness of what sounds are checked, not its timing.
    // The stroke, from two seconds in (the hero's landing at the level's start comes before it):
    // a quiet, steady scratch.
    const double draw = Onset(peaks, 1.9, 0.02f);
    ASSERT_GT(draw, 0) << "no drawing sound";
    EXPECT_LT(peaks[size_t((draw + 0.2) * 100)], 0.3f) << "the drawing sound is quiet";
    // Lifted, the shape falls and lands with a knock.
    const double land = Onset(peaks, draw + 0.5, 0.3f);
    ASSERT_GT(land, 0) << "no landing";
    // After the win, the jingle: louder than any knock, and it rings on.
    const double win = Onset(peaks, land + 0.5, 0.65f);
    ASSERT_GT(win, 0) << "no jingle";
    EXPECT_GT(Onset(peaks, win + 0.3, 0.1f), 0) << "the jingle rings on";
}
