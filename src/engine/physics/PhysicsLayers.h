#pragma once
// Physics layers (GameObject::layer) and which of them collide. Layers outside 0..31 count as
// Default.
#include <array>
#include <cstdint>

namespace engine {

namespace PhysicsLayer {
constexpr int Default = 0;
constexpr int Drawing = 8;    // a stroke being drawn or checked
constexpr int Forbidden = 9;  // forbidden drawing areas: they stop strokes and nothing else
constexpr int Count = 32;
constexpr uint32_t AllLayers = 0xffffffffu;
constexpr uint32_t Mask(int layer) { return 1u << (layer >= 0 && layer < Count ? layer : Default); }
}  // namespace PhysicsLayer

// A symmetric matrix of "these two layers collide", queried for every new contact.
class LayerCollisionMatrix {
public:
    // Default with Default and Drawing; Drawing with Default and Forbidden; Forbidden with
    // Drawing only. Unnamed layers collide with each other, like a fresh engine's.
    LayerCollisionMatrix();

    bool Collide(int a, int b) const { return (rows_[Index(a)] >> Index(b)) & 1u; }
    void SetCollide(int a, int b, bool collide);

private:
    static int Index(int layer) { return layer >= 0 && layer < PhysicsLayer::Count ? layer : PhysicsLayer::Default; }
    void OnlyWith(int layer, uint32_t partners);

    std::array<uint32_t, PhysicsLayer::Count> rows_{};
};

}  // namespace engine
