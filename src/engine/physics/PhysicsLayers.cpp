/*
 * Keeps one 32-bit row per layer and writes each pair into both rows, so Collide answers the same
 * in either order.
 */
#include "engine/physics/PhysicsLayers.h"

namespace engine {

using namespace PhysicsLayer;

LayerCollisionMatrix::LayerCollisionMatrix() {
    rows_.fill(AllLayers);
    // Each call also rewrites the partners' rows, so these masks must agree: Drawing is in
    // Default's and Default in Drawing's.
    OnlyWith(Default, Mask(Default) | Mask(Drawing));
    OnlyWith(Drawing, Mask(Default) | Mask(Forbidden));
    OnlyWith(Forbidden, Mask(Drawing));
}

void LayerCollisionMatrix::OnlyWith(int layer, uint32_t partners) {
    for (int other = 0; other < Count; ++other) SetCollide(layer, other, (partners >> other) & 1u);
}

void LayerCollisionMatrix::SetCollide(int a, int b, bool collide) {
    int i = Index(a), j = Index(b);
    if (collide) {
        rows_[i] |= 1u << j;
        rows_[j] |= 1u << i;
    } else {
        rows_[i] &= ~(1u << j);
        rows_[j] &= ~(1u << i);
    }
}

}  // namespace engine
