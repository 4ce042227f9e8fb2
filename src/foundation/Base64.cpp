/*
 * Packs three bytes into a 24-bit group and cuts it into four 6-bit alphabet indexes, or does the
 * reverse. Decoding looks characters up in an inverse table built at compile time. It gives up at
 * the first bad group, so a caller gets the whole result or none.
 */
#include "foundation/Base64.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace foundation {

namespace {
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kNotInAlphabet = -1;

constexpr std::array<int, 256> MakeDecodeTable() {
    std::array<int, 256> table{};
    table.fill(kNotInAlphabet);
    // The index is cast to unsigned because a plain char may be negative.
    for (int i = 0; i < static_cast<int>(kAlphabet.size()); ++i) table[static_cast<unsigned char>(kAlphabet[i])] = i;
    return table;
}
constexpr std::array<int, 256> kDecodeTable = MakeDecodeTable();
}  // namespace

std::string Base64Encode(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t count = std::min<size_t>(3, bytes.size() - i);
        uint32_t group = 0;
        for (size_t k = 0; k < 3; ++k)
            group = (group << 8) | (k < count ? static_cast<unsigned char>(bytes[i + k]) : 0u);
        // A group of n bytes yields n + 1 characters, then padding. The single byte 0x4D makes the
        // group 0x4D0000, with indexes 19 and 16, so "TQ==".
        for (size_t k = 0; k < 4; ++k) out += k <= count ? kAlphabet[(group >> (18 - 6 * k)) & 0x3f] : '=';
    }
    return out;
}

std::optional<std::string> Base64Decode(std::string_view text) {
    // Empty text passes and decodes to an empty string, not to none.
    if (text.size() % 4 != 0) return std::nullopt;
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        const bool lastGroup = i + 4 == text.size();
        size_t padding = 0;
        uint32_t group = 0;
        for (size_t k = 0; k < 4; ++k) {
            const char c = text[i + k];
            // Elsewhere "=" falls through to the table and is refused there. The shift below keeps
            // the real bits aligned as if four characters had been read.
            if (c == '=' && lastGroup && k >= 2) {
                ++padding;
                group <<= 6;
                continue;
            }
            const int value = kDecodeTable[static_cast<unsigned char>(c)];
            if (value == kNotInAlphabet || padding > 0) return std::nullopt;  // padding only at the very end
            group = (group << 6) | static_cast<uint32_t>(value);
        }
        // Bits below the last whole byte must be zero, so each byte string has one accepted
        // spelling. "TR==" gives 0x4D1000, whose low 16 bits are not zero, and is refused.
        const uint32_t unusedBits = padding == 0 ? 0 : padding == 1 ? 0xffu : 0xffffu;
        if (group & unusedBits) return std::nullopt;
        for (size_t k = 0; k < 3 - padding; ++k) out += static_cast<char>((group >> (16 - 8 * k)) & 0xff);
    }
    return out;
}

}  // namespace foundation
