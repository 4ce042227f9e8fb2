#include "drawing/DrawObjectPrefab.h"

#include <algorithm>

#include "drawing/DrawMaterials.h"
#include "drawing/DrawnShape.h"
#include "drawing/LineStyles.h"
#include "drawing/StyledLine.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/GameObject.h"
#include "play/PlayState.h"
#include "progress/Constant.h"

namespace drawing {

namespace {

// A slot per material; the level's own is painted when first needed, the others are filled only
// once something else has painted them (painting a tile takes milliseconds).
std::vector<engine::Texture> FillMaterials() {
    engine::TextureCache& cache = engine::TextureCache::Main();
    int count = std::max(progress::Constant::MAX_DRAW, 1);
    int style = play::PlayState::Current().drawStyle;
    int own = ((style % count) + count) % count;
    std::vector<engine::Texture> materials;
    for (int i = 0; i < count; ++i) {
        bool painted = cache.Contains(DrawMaterials::TextureName(i));
        materials.push_back(i == own || painted ? DrawMaterials::Tile(cache, i) : engine::Texture{});
    }
    return materials;
}

}  // namespace

engine::Prefab DrawObjectPrefab() {
    return {DrawnShape::kObjectName, [](engine::GameObject& root) {
                root.tag = DrawnShape::kTag;
                root.layer = engine::PhysicsLayer::Drawing;
                auto* line = root.AddComponent<engine::LineRenderer>();
                line->useWorldSpace = false;  // the points are the object's own: the line moves with it
                line->sortingOrder = DrawSorting::kStroke;
                ApplyLineStyle(*line, LineStyles::Stroke(play::PlayState::Current().drawStyle));
                root.AddComponent<DrawnShape>()->_listMaterial = FillMaterials();
            }};
}

}  // namespace drawing
