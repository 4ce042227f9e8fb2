#pragma once
// A running 64-bit hash of everything a frame sends to the GPU, so that a frame equal to the one
// on screen can be left undrawn. Not cryptographic: a collision costs one missed picture, and
// the renderer redraws now and then in any case.
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace engine {

class FrameFingerprint {
public:
    void Reset() { hash_ = kSeed; }
    uint64_t Value() const { return hash_; }

    void Bytes(const void* data, size_t size) {
        auto* bytes = static_cast<const unsigned char*>(data);
        size_t i = 0;
        for (; i + 8 <= size; i += 8) {
            uint64_t word;
            std::memcpy(&word, bytes + i, 8);
            Mix(word);
        }
        uint64_t tail = 0;
        std::memcpy(&tail, bytes + i, size - i);
        Mix(tail ^ (uint64_t(size) << 56));
    }
    // A pointer counts by its address: the same texture within a run.
    template <class T>
    void Value(const T& value) {
        Bytes(&value, sizeof value);  // NOLINT(bugprone-sizeof-expression)
    }

private:
    static constexpr uint64_t kSeed = 0x9e3779b97f4a7c15ull;
    void Mix(uint64_t word) {
        hash_ ^= word;
        hash_ *= 0xff51afd7ed558ccdull;
        hash_ ^= hash_ >> 32;
    }
    uint64_t hash_ = kSeed;
};

}  // namespace engine
