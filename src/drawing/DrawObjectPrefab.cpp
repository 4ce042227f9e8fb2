#include "drawing/DrawObjectPrefab.h"

#include <algorithm>

#include "drawing/DrawMaterials.h"
#include "drawing/LineStyles.h"
#include "drawing/StyledLine.h"
#include "drawing/ZentrikDrawObject.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/GameObject.h"
#include "play/PlayState.h"
#include "progress/Constant.h"

namespace {

std::vector<engine::Texture> FillMaterials() {
    engine::TextureCache& cache = engine::TextureCache::Main();
    if (!cache.Contains(DrawMaterials::TextureName(0))) DrawMaterials::Register(cache);
    std::vector<engine::Texture> materials;
    int count = std::max(Constant::MAX_DRAW, 1);
    for (int i = 0; i < count; ++i) materials.push_back(cache.Get(DrawMaterials::TextureName(i)));
    return materials;
}

}  // namespace

engine::Prefab DrawObjectPrefab() {
    return {Zentrik::UI::ZentrikDrawObject::kObjectName, [](engine::GameObject& root) {
                root.tag = Zentrik::UI::ZentrikDrawObject::kTag;
                root.layer = engine::PhysicsLayer::Drawing;
                auto* line = root.AddComponent<engine::LineRenderer>();
                line->useWorldSpace = false;  // the points are the object's own: the line moves with it
                line->sortingOrder = DrawSorting::kStroke;
                ApplyLineStyle(*line, LineStyles::Stroke(play::PlayState::Current().drawStyle));
                root.AddComponent<Zentrik::UI::ZentrikDrawObject>()->_listMaterial = FillMaterials();
            }};
}
