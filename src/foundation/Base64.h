#pragma once
// Standard Base64 (RFC 4648 alphabet, "=" padding) of raw bytes held in a std::string.
#include <optional>
#include <string>
#include <string_view>

namespace foundation {

std::string Base64Encode(std::string_view bytes);

// None for text that is not canonical padded Base64: a length that is not a multiple of 4,
// a character outside the alphabet, misplaced padding or non-zero bits in the padding.
std::optional<std::string> Base64Decode(std::string_view text);

}  // namespace foundation
