/*
 * Reads a file in three stages: it must be a regular file, its size is held against the caller's
 * bound, and then its bytes are read unconverted. A missing file returns quietly; the later
 * failures each leave an error line.
 */
#include "engine/platform/WholeFile.h"

#include <fstream>
#include <iterator>

#include "engine/platform/Log.h"

namespace engine {

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file, uintmax_t mostBytes, std::string_view who) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    const uintmax_t size = std::filesystem::file_size(file, error);
    // A size that cannot be had does not end the read: the length check after reading still keeps
    // the bound.
    if (!error && size > mostBytes) {
        Log(LogLevel::Error, std::string(who) + ": " + file.string() + " is " + std::to_string(size) +
                                 " bytes, more than the " + std::to_string(mostBytes) +
                                 " such a file may have: not read");
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (in) {
        std::string text{std::istreambuf_iterator<char>(in), {}};
        // A file that grew since its size was taken is cut at the bound, never read on.
        if (!in.bad() && text.size() <= mostBytes) return text;
    }
    Log(LogLevel::Error, std::string(who) + ": could not read " + file.string());
    return std::nullopt;
}

}  // namespace engine
