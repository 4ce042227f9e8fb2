#pragma once
// A scene with a physics world and a level loader, fixture levels as the resources, and a fresh
// progression record on a temp store.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/GameController.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "foundation/OfflineData.h"
#include "loader/LevelManager.h"
#include "progress/GameDataController.h"
#include "support/TempDir.h"

class LoaderTest : public ::testing::Test {
protected:
    LoaderTest() : store(dir / "prefs.db") {
        foundation::OfflineData::Use(&store);
        engine::Resources::SetRoots({NUBBO_SOURCE_DIR "/tests/fixtures/levels"});
        progress::GameDataController::LoadData();
        world = std::make_unique<engine::PhysicsWorld>(scene);
        loader = scene.CreateObject("Loader")->AddComponent<::loader::LevelManager>();
    }
    ~LoaderTest() override {
        world.reset();
        foundation::OfflineData::Use(nullptr);
    }

    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) scene.Tick(1 / 60.f);
    }
    // Runs frames until the load under way is done; at most five seconds.
    void FinishLoad() {
        for (int i = 0; i < 300 && !loader->isLoadingDone; ++i) Tick();
        ASSERT_TRUE(loader->isLoadingDone);
    }
    // A play controller beside the loader, told when a level plays, as in a session.
    core::GameController* AddPlayController() {
        auto* game = scene.CreateObject("Game")->AddComponent<core::GameController>();
        loader->game = game;
        return game;
    }
    void Load(int lid) {
        loader->LevelDesignLoadLevel(lid);
        FinishLoad();
    }
    int CountNamed(const std::string& name) const {
        int count = 0;
        for (engine::Transform* child : loader->_containerTransform->transform().Children())
            count += child->gameObject()->Name() == name;
        return count;
    }

    testsupport::TempDir dir;
    engine::KeyValueStore store;
    engine::Scene scene;
    std::unique_ptr<engine::PhysicsWorld> world;
    ::loader::LevelManager* loader = nullptr;
};
