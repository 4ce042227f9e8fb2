#include "app/LevelFraming.h"

#include <algorithm>
#include <optional>

#include "core/CameraScale.h"
#include "core/StickmanController.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UICanvas.h"
#include "hints/TutorialController.h"
#include "items/platform/PlatformScale.h"
#include "loader/LevelManager.h"
#include "play/PlayEvents.h"
#include "play/PlayState.h"
#include "ui/MenuController.h"
#include "ui/MenuInGame.h"
#include "ui/TutorialOverlays.h"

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

// Where a picture is drawn: stars and other markers have no shape, and pictures may reach past
// their shapes.
void AddPicture(Box& box, const engine::SpriteRenderer& sprite) {
    const engine::Affine toWorld = sprite.transform().LocalToWorld();
    const engine::Vec2 low = engine::Vec2{-sprite.pivot.x * sprite.size.x, -sprite.pivot.y * sprite.size.y};
    const engine::Vec2 high = low + sprite.size;
    for (engine::Vec2 corner : {low, high, engine::Vec2{low.x, high.y}, engine::Vec2{high.x, low.y}})
        box.Add(toWorld.Apply(corner));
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
        for (const engine::SpriteRenderer* sprite : object.GetComponentsInChildren<engine::SpriteRenderer>())
            if (sprite->Enabled()) AddPicture(shapes, *sprite);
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
    if (!camera || !loader || !loader->_containerTransform) return;
    const engine::Rect box = LevelBox(*loader->_containerTransform);
    const ui::MenuInGame* menu = screens ? screens->InGame() : nullptr;
    std::vector<engine::Rect> covered = menu ? menu->CoveredOnScreen() : std::vector<engine::Rect>{};
    // A lesson's note takes one of its places: the one that leaves the level the largest, the
    // first of equals, which is where the note then finds the level clear of it.
    const engine::UICanvas* notes = tutorial ? engine::UICanvas::Of(*tutorial->gameObject()) : nullptr;
    if (notes && tutorial->ShowsLesson(play::PlayState::Current().level)) {
        std::optional<engine::Rect> best;
        float bestSize = 0;
        for (const engine::Rect& slot : ui::LessonNoteSlots(*notes)) {
            covered.push_back(slot);
            if (const float size = camera->FrameSize(box, covered); !best || size < bestSize) {
                best = slot;
                bestSize = size;
            }
            covered.pop_back();
        }
        if (best) covered.push_back(*best);
    }
    camera->Frame(box, covered);
}

}  // namespace app
