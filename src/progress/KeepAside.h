#pragma once
// Keeps a stored text that could not be read before a save of defaults replaces it.
#include <string>
#include <string_view>

// Copies `text` to "<key>_CORRUPT" (or "_CORRUPT_2", "_CORRUPT_3", ... when that already holds
// an earlier text; the key already holding the same text is reused) and logs an error naming
// `problem` and the copy's key. Returns that key.
namespace progress {

std::string KeepAside(const std::string& key, const std::string& text, std::string_view problem);

}  // namespace progress
