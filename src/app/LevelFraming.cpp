#include "app/LevelFraming.h"

#include <algorithm>
#include <optional>

#include "core/CameraScale.h"
#include "core/StickmanController.h"
#include "engine/physics/Collider2D.h"
#include "items/platform/PlatformScale.h"
#include "loader/LevelManager.h"
#include "play/PlayEvents.h"
#include "ui/MenuInGame.h"

namespace app {

namespace {

// Steps a swing is sampled at, ends included: enough that a long platform's corners are met.
constexpr int kSwingSteps = 8;

class Box {
public:
    void Add(engine::Vec2 p) {
        lo_ = {std::min(lo_.x, p.x), std::min(lo_.y, p.y)};
        hi_ = {std::max(hi_.x, p.x), std::max(hi_.y, p.y)};
        empty_ = false;
    }
    void Add(const engine::Rect& r, engine::Vec2 shift = {}) {
        Add(engine::Vec2{r.x, r.y} + shift);
        Add(engine::Vec2{r.x + r.width, r.y + r.height} + shift);
    }
    std::optional<engine::Rect> Rect() const {
        if (empty_) return std::nullopt;
        return engine::Rect{lo_.x, lo_.y, hi_.x - lo_.x, hi_.y - lo_.y};
    }

private:
    engine::Vec2 lo_{}, hi_{};
    bool empty_ = true;
};

// The shapes' box turned about `pivot` from `from` degrees to every angle up to `to`.
void AddSwing(Box& box, const engine::Rect& shapes, engine::Vec2 pivot, float from, float to) {
    for (int i = 0; i <= kSwingSteps; ++i) {
        const float turn = (to - from) * float(i) / kSwingSteps;
        for (engine::Vec2 corner : {engine::Vec2{shapes.x, shapes.y}, engine::Vec2{shapes.x + shapes.width, shapes.y},
                                    engine::Vec2{shapes.x, shapes.y + shapes.height},
                                    engine::Vec2{shapes.x + shapes.width, shapes.y + shapes.height}})
            box.Add(pivot + engine::Rotate(corner - pivot, turn));
    }
}

}  // namespace

void LevelFraming::Awake() {
    play::Listen<>(*gameObject(), play::Events().levelPlaced, [this] { Frame(); });
}

engine::Rect LevelFraming::LevelBox(const engine::GameObject& container) {
    Box box;
    for (const engine::Transform* child : container.transform().Children()) {
        const engine::GameObject& object = *child->gameObject();
        if (!object.ActiveInHierarchy()) continue;
        Box shapes;
        // Measured without building the shapes: the simulation meets them as it always has.
        for (const engine::Collider2D* collider : object.GetComponentsInChildren<engine::Collider2D>())
            if (const std::optional<engine::Rect> bounds = collider->ShapeBounds()) shapes.Add(*bounds);
        const std::optional<engine::Rect> own = shapes.Rect();
        if (!own) continue;
        box.Add(*own);
        // What moves by itself reaches the other end of its leg, or of its swing.
        if (const auto* platform = object.GetComponent<items::PlatformScale>()) {
            box.Add(*own, platform->speed);
            if (platform->maxRotate != 0)
                AddSwing(box, *own, child->Position(), child->Rotation(), platform->maxRotate);
        }
        if (const auto* hero = object.GetComponentInChildren<core::StickmanController>(true);
            hero && hero->timeMoving > 0)
            box.Add(*own, hero->speed);
    }
    return box.Rect().value_or(engine::Rect{});
}

void LevelFraming::Frame() {
    auto* camera = GetComponent<core::CameraScale>();
    const ::loader::LevelManager* loader = ::loader::LevelManager::Instance();
    const ui::MenuInGame* menu = ui::MenuInGame::Instance();
    if (!camera || !loader || !loader->_containerTransform) return;
    camera->Frame(LevelBox(*loader->_containerTransform), menu ? menu->CoveredOnScreen() : std::vector<engine::Rect>{});
}

}  // namespace app
