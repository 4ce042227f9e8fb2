#pragma once
// A play session playing the item fixture levels.
#include <string_view>

#include "drawing/DrawnShape.h"
#include "items/HeroBody.h"
#include "support/SessionFixture.h"

class ItemsFixture : public SessionFixture {
protected:
    ItemsFixture() : SessionFixture("items") { UntilScreensAreMade(); }

    void Play(int level, bool destructive = false) {
        PlayUntilLoaded(level, destructive);
        Seconds(1);  // the first drawing waits a second after start-up
    }

    // A square stroke of side `side` centred on `at`, drawn and let go; the shape it made.
    drawing::DrawnShape* DrawSquare(engine::Vec2 at, float side) {
        const size_t before = draw->DrawObjects().size();
        Stroke(Square(at - engine::Vec2{side / 2, side / 2}, side));
        const auto shapes = draw->DrawObjects();
        return shapes.size() > before ? shapes.back() : nullptr;
    }

    // The outline of a square centred on `at`, drawn with the finger still down at the end.
    drawing::DrawnShape* HoldSquare(engine::Vec2 at, float side) {
        const std::vector<engine::Vec2> points = Square(at - engine::Vec2{side / 2, side / 2}, side);
        input.InjectPointerDown(camera->WorldToScreen(points.front()));
        Frame();
        for (size_t i = 1; i < points.size(); ++i) {
            input.InjectPointerMove(camera->WorldToScreen(points[i]));
            Frame();
        }
        return draw->CurrentDrawObject();
    }
    void Lift() {
        input.InjectPointerUp();
        Frame();
    }

    // The first live object of a kind, and a component on it or below it.
    engine::GameObject* First(std::string_view kind) const {
        const auto& objects = loader->Objects(kind);
        return objects.empty() ? nullptr : objects.front().Get();
    }
    template <class T>
    T* Find(std::string_view kind, size_t index = 0) const {
        const auto& objects = loader->Objects(kind);
        return index < objects.size() && objects[index] ? objects[index]->GetComponentInChildren<T>(true) : nullptr;
    }
    engine::GameObject* HeroBody() const {
        return loader->_LevelNubbo ? items::FindTagged(*loader->_LevelNubbo, "Nubbo") : nullptr;
    }
    bool Ended() const { return game->GameStatus() == core::GameController::STATUS_ENDED; }
};
