/*
 * Walks the scene depth first from its roots and folds each object's name, own active flag, local
 * position and local rotation into one running 64-bit hash.
 */
#include "app/SceneDigest.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "engine/scene/Scene.h"

namespace app {

namespace {
struct Fnv1a {
    uint64_t h = 1469598103934665603ull;
    void Bytes(const void* data, size_t n) {
        auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    }
    // Hashes the raw bits, so the smallest drift changes the digest, and 0 and -0 count as
    // different.
    void Float(float f) { Bytes(&f, sizeof f); }
};

void Visit(Fnv1a& hash, const engine::GameObject& o) {
    hash.Bytes(o.Name().data(), o.Name().size());
    bool active = o.ActiveSelf();
    hash.Bytes(&active, 1);
    const engine::Transform& t = o.transform();
    hash.Float(t.localPosition.x);
    hash.Float(t.localPosition.y);
    hash.Float(t.localRotation);
    for (const engine::Transform* child : t.Children()) Visit(hash, *child->gameObject());
}
}  // namespace

std::string SceneDigest(const engine::Scene& scene) {
    Fnv1a hash;
    for (const engine::GameObject* root : scene.Roots()) Visit(hash, *root);
    // Sixteen hex digits, zero-padded, plus the terminator.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash.h));
    return text;
}

}  // namespace app
