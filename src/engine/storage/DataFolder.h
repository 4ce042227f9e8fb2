#pragma once
// The game's persistent data folder: the --data-dir option when given, else the XDG data home
// ($XDG_DATA_HOME, or ~/.local/share) plus "/nubbo". Callers name files relative to the
// folder; a name that would leave it (absolute, "..", empty parts) is refused with an error line.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class DataFolder {
public:
    // Uses `dir` when given, else DefaultPath(); makes the folder if missing. A folder that
    // cannot be made is logged, and writes into it then fail.
    explicit DataFolder(std::filesystem::path dir = {});

    static std::filesystem::path DefaultPath();

    const std::filesystem::path& Path() const { return path_; }
    // Full path of `name` inside the folder, or nothing when the name is refused.
    std::optional<std::filesystem::path> PathOf(std::string_view name) const;

    // Replaces the file as a whole: the bytes go to a temporary file in the same folder, are
    // synced, and the temporary file is renamed over the target. A reader (or the next run
    // after a crash) sees the old contents or the new ones, never a part.
    bool WriteFile(std::string_view name, std::string_view bytes) const;
    // The file's bytes; nothing when it is missing, unreadable, larger than `mostBytes` (an
    // error line) or the name is refused.
    static constexpr uintmax_t kMostFileBytes = 64 << 20;
    std::optional<std::string> ReadFile(std::string_view name, uintmax_t mostBytes = kMostFileBytes) const;
    bool Exists(std::string_view name) const;
    // True when no file of that name is left afterwards.
    bool Remove(std::string_view name) const;

private:
    std::filesystem::path path_;
};

}  // namespace engine
