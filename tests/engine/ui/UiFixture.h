#pragma once
// A scene with input, the UI system and one canvas at a chosen screen size, and helpers
// that add widgets and press the pointer like a player would.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "engine/ui/UICanvas.h"

class UiFixture : public ::testing::Test {
protected:
    explicit UiFixture(engine::Vec2 screen = {540, 960}) : ui(scene, input) {
        scene.AddSystem(&input);
        ui.SetScreenSize(screen);
        root = scene.CreateObject("Canvas");
        canvas = root->AddComponent<engine::UICanvas>();
    }

    // An object with a RectTransform at a fixed anchor (canvas units), under `parent`.
    engine::GameObject* Box(const char* name, engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size,
                            engine::GameObject* parent = nullptr) {
        engine::GameObject* o = scene.CreateObject(name, &(parent ? parent : root)->transform());
        o->AddComponent<engine::RectTransform>()->Anchor(anchor, position, size);
        return o;
    }
    engine::Image* Panel(const char* name, engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size,
                         engine::GameObject* parent = nullptr) {
        return Box(name, anchor, position, size, parent)->AddComponent<engine::Image>();
    }

    void Frame() { scene.Tick(1.f / 60); }
    void Down(engine::Vec2 screen) {
        input.InjectPointerDown(screen);
        Frame();
    }
    void Move(engine::Vec2 screen) {
        input.InjectPointerMove(screen);
        Frame();
    }
    void Up(engine::Vec2 screen) {
        input.InjectPointerUp(screen);
        Frame();
    }
    void Tap(engine::Vec2 screen) {
        Down(screen);
        Up(screen);
    }

    engine::Input input;  // outlives the scene, whose widgets let go of it as they are destroyed
    engine::Scene scene;
    engine::UI ui;
    engine::GameObject* root;
    engine::UICanvas* canvas;
};
