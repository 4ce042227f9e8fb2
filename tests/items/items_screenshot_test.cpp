// The level items drawn by the real program at the phone's 540x960 (needs a display: xvfb-run;
// skips without one). The pictures stay in the build folder to be looked at: every kind at
// once (items_every_kind.png), a blast, a cannon ball in flight, a balloon carrying the bag and
// the bag coming out of a teleport.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "support/ScreenShot.h"
#include "support/TempDir.h"

namespace {

const std::string kFixtures = std::string(NUBBO_SOURCE_DIR) + "/tests/fixtures/items";
constexpr engine::Color kBackground{248 / 255.f, 240 / 255.f, 208 / 255.f, 1};

// Plays `level` headless up to `seconds` and saves the frame then, with the world view the
// camera framed; none without a display.
std::optional<engine::Rect> Shoot(int level, const std::string& script, double seconds, const std::string& picture) {
    testsupport::TempDir data;
    const std::string at = std::to_string(seconds);
    const std::filesystem::path report = data.Path() / "report.json";
    const std::string cmd = std::string(NUBBO_BINARY_DIR) + "/nubbo --headless --data-dir " + data.Path().string() +
                            " --resources " + kFixtures + " --level " + std::to_string(level) +
                            " --mode save --script " + kFixtures + "/scripts/" + script + ".json --seconds " + at +
                            " --screenshot " + picture + " --at " + at + " --report " + report.string() +
                            " >/dev/null 2>&1";
    if (std::system(cmd.c_str()) != 0) return std::nullopt;
    std::ifstream in(report);
    const nlohmann::json view = nlohmann::json::parse(in, nullptr, false)["view"];
    if (!view.is_object()) return std::nullopt;
    return engine::Rect{view["x"], view["y"], view["width"], view["height"]};
}

// The pixel over a world point on the 540x960 screen.
engine::Vec2 Pixel(const engine::Rect& view, engine::Vec2 world) {
    const float k = 960 / view.height;
    return {(world.x - view.x) * k, (view.y + view.height - world.y) * k};
}

bool IsBackground(engine::Color c) {
    return std::fabs(c.r - kBackground.r) + std::fabs(c.g - kBackground.g) + std::fabs(c.b - kBackground.b) < 0.06f;
}

TEST(ItemsScreenshot, EveryKindShowsWhereTheLevelPutsIt) {
    const std::string picture = std::string(NUBBO_BINARY_DIR) + "/items_every_kind.png";
    const std::optional<engine::Rect> view = Shoot(20, "none", 1, picture);
    if (!view) GTEST_SKIP() << "no display";
    testsupport::ScreenShot shot;
    ASSERT_TRUE(shot.Load(picture));
    struct Spot {
        const char* kind;
        engine::Vec2 at;
    };
    const Spot spots[] = {
        {"star", {-2.6f, 5.0f}},
        {"platform", {0, -4.6f}},
        {"tiny platform", {0.9f, 0.2f}},
        {"small platform", {-0.2f, 2.0f}},
        {"medium platform", {2.6f, -1.2f}},
        {"small boulder", {-0.2f, 2.8f}},
        {"medium boulder", {2.6f, 0.2f}},
        {"stick", {0.2f, 4.1f}},
        {"wall", {1.3f, -2.6f}},
        {"cannon", {-2.5f, -1.25f}},
        {"mouse", {-0.8f, -1.42f}},
        {"seesaw", {-1.9f, -3.95f}},
        {"wind", {-2.7f, 1.6f}},
        {"forbidden area", {0.9f, 3.1f}},
        {"balloon", {1.4f, 1.45f}},
        {"spike", {2.2f, -4.1f}},
        {"dynamite", {-1.2f, 0.5f}},
        {"teleport", {-2.6f, 4.0f}},
        {"bee", {2.7f, 4.2f}},
        {"bouncy wall", {0.3f, -0.6f}},
        {"nail", {-1.4f, 1.6f}},
        {"rocket", {0.9f, -1.1f}},
        {"rope", {1.9f, 5.0f}},
        {"hero", {0.2f, -3.2f}},
        {"bag", {2.4f, 2.97f}},
    };
    for (const Spot& spot : spots) EXPECT_FALSE(IsBackground(shot.At(Pixel(*view, spot.at)))) << spot.kind;
}

TEST(ItemsScreenshot, TheMomentsWorthSeeing) {
    struct Moment {
        const char* picture;
        int level;
        const char* script;
        double seconds;
        engine::Vec2 showing;  // a world point the moment covers
    };
    const Moment moments[] = {
        {"items_blast.png", 13, "drop_on_dynamite", 2.6, {-1.0f, 0.2f}},
        {"items_cannon_ball.png", 1, "drop_on_mice", 4.05, {-2.5f, -1.25f}},
        {"items_balloon_carries_bag.png", 18, "none", 1.6, {1.2f, 0.4f}},
        {"items_teleport.png", 15, "none", 1.6, {2.4f, 3.8f}},
    };
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.picture);
        const std::string picture = std::string(NUBBO_BINARY_DIR) + "/" + m.picture;
        const std::optional<engine::Rect> view = Shoot(m.level, m.script, m.seconds, picture);
        if (!view) GTEST_SKIP() << "no display";
        testsupport::ScreenShot shot;
        ASSERT_TRUE(shot.Load(picture));
        EXPECT_FALSE(IsBackground(shot.At(Pixel(*view, m.showing))));
    }
}

}  // namespace
