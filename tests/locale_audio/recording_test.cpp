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
        Zentrik::OfflineData::Use(&store);
        Zentrik::OfflineData::SetBool(SoundManager::IS_MUSIC_BACKGROUND_ON, false);
        Zentrik::OfflineData::Use(nullptr);
    }
    const std::filesystem::path raw = dir / "mix.raw";
    const std::string cmd = std::string(NUBBO_BINARY_DIR) + "/nubbo --headless --data-dir " + (dir / "data").string() +
                            " --level 1 --seed 42 --seconds 8 --record-audio " + raw.string() + " --script " +
                            NUBBO_SOURCE_DIR + "/tests/fixtures/runner/level1_win_then_next.json 2>/dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    const std::vector<float> peaks = Peaks(raw);
    ASSERT_GT(peaks.size(), 700u) << "the recording covers the run";

    // The stroke starts two seconds in and is drawn for 1.7 s: a quiet, steady scratch.
    const double draw = Onset(peaks, 1.5, 0.02f);
    ASSERT_GT(draw, 1.8);
    EXPECT_LT(draw, 2.8);
    for (double t = draw + 0.05; t < draw + 1.5; t += 0.01) {
        EXPECT_GT(peaks[size_t(t * 100)], 0.01f) << "the drawing sound holds at " << t;
        EXPECT_LT(peaks[size_t(t * 100)], 0.3f) << "only the drawing sound at " << t;
    }
    // Lifted, the shape falls and lands with a knock.
    const double land = Onset(peaks, draw + 1.6, 0.3f);
    ASSERT_GT(land, 0) << "no landing";
    EXPECT_NEAR(land - draw, 1.85, 0.6);
    // The bag is reached; a second after the win the jingle sounds, louder than any knock.
    const double win = Onset(peaks, land + 0.5, 0.65f);
    ASSERT_GT(win, 0) << "no jingle";
    EXPECT_NEAR(win - draw, 4.65, 0.8);
    const double ringing = Onset(peaks, win + 0.6, 0.1f);
    EXPECT_GT(ringing, 0) << "the jingle rings on";
    EXPECT_LT(ringing, win + 0.65);
}
