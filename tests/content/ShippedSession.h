/*
 * Puts the process-wide state in place first (saved data, mode, resource folder, screen size),
 * then builds the UI and the session on one scene, since the session starts from what is set
 * there. Time moves only through Frame and Seconds, which tick that scene in fixed steps. The
 * destructor unsets the data store and the resource roots, but leaves the mode and screen size for
 * the next user to set.
 */
#pragma once
// The game over its shipped levels on a screen of a given size, with the screens and their
// input, as a player has it; and where things of the level land on that screen.
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "app/PlaySession.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Resources.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/UI.h"
#include "foundation/OfflineData.h"
#include "progress/Constant.h"
#include "support/TempDir.h"
#include "ui/MenuInGame.h"

class ShippedSession {
public:
    static constexpr float kFrame = 1.f / 60;

    ShippedSession(engine::Vec2 screen, bool destructive) : store(dir / "prefs.db") {
        foundation::OfflineData::Use(&store);
        progress::Constant::SetIS_DESTRUCTIVE(destructive);
        engine::Resources::SetRoots({std::string(NUBBO_SOURCE_DIR) + "/assets/Resources"});
        engine::Camera::SetScreenSize(screen);
        scene.AddSystem(&input);
        ui = std::make_unique<engine::UI>(scene, input);
        ui->SetScreenSize(screen);
        session.emplace(scene);
        // Gives the in-game screen up to 60 frames, one second of play, to come into being.
        for (int i = 0; i < 60 && !ui::MenuInGame::Instance(); ++i) Frame();
    }
    ~ShippedSession() {
        // The session goes while the store and resource roots are still set; left to member
        // destruction, it would go after both were cleared.
        session.reset();
        engine::Resources::SetRoots({});
        foundation::OfflineData::Use(nullptr);
    }
    ShippedSession(const ShippedSession&) = delete;
    ShippedSession& operator=(const ShippedSession&) = delete;

    void Frame() { scene.Tick(kFrame); }
    void Seconds(double seconds) {
        // Rounds to whole frames: 0.3 seconds is 18 ticks.
        for (int i = 0, n = static_cast<int>(std::lround(seconds / kFrame)); i < n; ++i) Frame();
    }

    // A world box on screen, in pixels.
    engine::Rect OnScreen(const engine::Rect& world) const {
        const engine::Vec2 a = session->camera->WorldToScreen({world.x, world.y});
        const engine::Vec2 b = session->camera->WorldToScreen({world.x + world.width, world.y + world.height});
        // Two opposite corners are enough for an upright box. World y grows upward and pixel y
        // downward, so the smaller coordinates and absolute differences restore a positive size.
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    }
    static bool Overlaps(const engine::Rect& a, const engine::Rect& b) {
        // Strict comparisons: boxes that merely share an edge do not overlap.
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    }

    testsupport::TempDir dir;
    engine::KeyValueStore store;
    engine::Input input;
    engine::Scene scene;
    engine::PhysicsWorld physics{scene};
    std::unique_ptr<engine::UI> ui;
    std::optional<app::PlaySession> session;
};
