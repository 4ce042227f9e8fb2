#pragma once
// A play session playing the item fixture levels.
#include <string_view>

#include "drawing/ZentrikDrawObject.h"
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
    Zentrik::UI::ZentrikDrawObject* DrawSquare(engine::Vec2 at, float side) {
        const size_t before = draw->DrawObjects().size();
        Stroke(Square(at - engine::Vec2{side / 2, side / 2}, side));
        const auto shapes = draw->DrawObjects();
        return shapes.size() > before ? shapes.back() : nullptr;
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
    bool Ended() const { return game->GameStatus() == GameController::STATUS_ENDED; }

};
