#pragma once
// A play field for drawing: input, physics, the main camera at the origin and the drawing objects
// as the game builds them; with no play controller the drawing controller draws every frame.
// The finger is moved in world units.
#include <gtest/gtest.h>

#include <vector>

#include "drawing/DrawingSetup.h"
#include "drawing/DrawnShape.h"
#include "drawing/StrokeController.h"
#include "drawing/StrokeWarningLine.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "play/PlayState.h"
#include "progress/Constant.h"

class DrawFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.f / 60;

    DrawFixture() {
        play::PlayState::Edit().drawStyle = 0;
        engine::Camera::SetScreenSize({540, 960});
        scene.AddSystem(&input);
        camera = scene.CreateObject("Main Camera")->AddComponent<engine::Camera>();
        drawing = ::drawing::BuildDrawing(scene);
        draw = drawing.controller;
        draw->GameStart();
        draw->ClearAllDrawObject();
        Frame();
    }

    void Frame() { scene.Tick(kFrame); }
    void Wait(float seconds) {
        for (float t = 0; t < seconds; t += kFrame) Frame();
    }
    engine::Vec2 Screen(engine::Vec2 world) const { return camera->WorldToScreen(world); }
    void Down(engine::Vec2 world) {
        input.InjectPointerDown(Screen(world));
        Frame();
    }
    void Move(engine::Vec2 world) {
        input.InjectPointerMove(Screen(world));
        Frame();
    }
    void Up() {
        input.InjectPointerUp();
        Frame();
    }
    // Press at the first point, a frame per further point, release at the last.
    void Stroke(const std::vector<engine::Vec2>& points) {
        Down(points.front());
        for (size_t i = 1; i < points.size(); ++i) Move(points[i]);
        Up();
    }

    // A static platform centred at `at`.
    engine::GameObject* Platform(engine::Vec2 at, engine::Vec2 size) {
        engine::GameObject* o = scene.CreateObject("platform_rect");
        o->tag = "Platform";
        o->transform().localPosition = at;
        o->AddComponent<engine::BoxCollider2D>()->SetSize(size);
        return o;
    }

    ::drawing::DrawnShape* OnlyShape() const {
        auto shapes = draw->DrawObjects();
        return shapes.size() == 1 ? shapes[0] : nullptr;
    }

    engine::Scene scene;
    engine::Input input;
    engine::PhysicsWorld physics{scene};
    engine::Camera* camera = nullptr;
    ::drawing::DrawingObjects drawing;
    ::drawing::StrokeController* draw = nullptr;
};
