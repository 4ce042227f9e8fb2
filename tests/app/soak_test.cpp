// Many levels played in one process, a shape drawn in each: what the game holds must not grow
// with the number of levels played.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <optional>

#include "app/PlaySession.h"
#include "core/GameController.h"
#include "drawing/StrokeController.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Resources.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "foundation/OfflineData.h"
#include "loader/LevelManager.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "ui/MenuInGame.h"

using namespace app;
using namespace foundation;
using namespace play;
using namespace ui;

namespace {

constexpr float kFrame = 1.f / 60;
#ifdef __SANITIZE_ADDRESS__
// AddressSanitizer keeps freed blocks resident for a while, so resident memory says nothing
// there; its leak check at exit covers the same ground.
constexpr bool kResidentMemoryTells = false;
#else
constexpr bool kResidentMemoryTells = true;
#endif
constexpr int kShippedLevels = 5;

// The process's resident memory in bytes.
long ResidentBytes() {
    long pages = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return resident * ::sysconf(_SC_PAGESIZE);
}

class Soak : public ::testing::Test {
protected:
    Soak() : store(dir / "prefs.db") {
        foundation::OfflineData::Use(&store);
        engine::Resources::SetRoots({std::string(NUBBO_SOURCE_DIR) + "/assets/Resources"});
        scene.AddSystem(&input);
        session.emplace(scene);
    }
    ~Soak() override {
        session.reset();
        engine::Resources::SetRoots({});
        foundation::OfflineData::Use(nullptr);
    }

    void Frame() { scene.Tick(kFrame); }
    void Seconds(double s) {
        for (double t = 0; t < s; t += kFrame) Frame();
    }
    engine::Vec2 Screen(engine::Vec2 world) const { return session->camera->WorldToScreen(world); }

    void Play(int level) {
        session->game->OnPlayGame(level);
        for (int i = 0; i < 120 && !session->loader->isLoadingDone; ++i) Frame();
        ASSERT_TRUE(session->loader->isLoadingDone) << "level " << level;
        // A box above the middle of the field, then a while for it to fall and the level to play.
        const engine::Vec2 corners[] = {{-1, 1}, {1, 1}, {1, 2}, {-1, 2}, {-1, 1.1f}};
        input.InjectPointerDown(Screen(corners[0]));
        Frame();
        for (engine::Vec2 p : corners) {
            for (int step = 1; step <= 6; ++step) {
                input.InjectPointerMove(Screen(p));
                Frame();
            }
        }
        input.InjectPointerUp();
        Seconds(2.5);
    }

    testsupport::TempDir dir;
    engine::KeyValueStore store;
    testsupport::LogCapture log;  // keeps the many log lines off the console
    engine::Input input;
    engine::Scene scene;
    engine::PhysicsWorld physics{scene};
    std::optional<PlaySession> session;
};

}  // namespace

TEST_F(Soak, PlayingManyLevelsWithShapesDoesNotGrowMemory) {
    for (int i = 0; i < 60 && !MenuInGame::Instance(); ++i) Frame();
    ASSERT_NE(MenuInGame::Instance(), nullptr);
    // Warm up: every level once, so pools and caches have their size.
    for (int level = 1; level <= 2 * kShippedLevels; ++level) Play((level - 1) % kShippedLevels + 1);
    log.lines.clear();
    const long before = ResidentBytes();

    constexpr int kLevels = 150;
    int shapes = 0;
    for (int i = 0; i < kLevels; ++i) {
        Play(i % kShippedLevels + 1);
        shapes += session->draw->TotalDrawingObjects() > 0;
        log.lines.clear();
    }
    const long grown = ResidentBytes() - before;
    std::printf("soak: %d levels, %d with a shape, resident memory grew by %ld KiB\n", kLevels, shapes, grown / 1024);
    EXPECT_GT(shapes, kLevels / 2);  // the shapes were drawn, not refused
    if (kResidentMemoryTells) {
        EXPECT_LT(grown, 2L << 20);  // under 14 KiB a level
    }
}
