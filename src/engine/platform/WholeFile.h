#pragma once
// Reads a whole file into memory, within a bound. A file over it is refused with an error line
// naming `who` before anything is read: no file the game keeps or ships comes near its
// caller's bound, and reading and parsing one that large would hold every start up.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Nothing (and no line) when `file` is missing or not a regular file; nothing with an error
// line when it is larger than `mostBytes` or cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file, uintmax_t mostBytes, std::string_view who);

}  // namespace engine
