/*
 * Turns a resource name into text: the name is checked, joined to each root in turn, and the first
 * copy that can be read is returned. Resource names get the extension added here, while streaming
 * assets carry their own and have a single root. Both kinds of root are shared by the whole
 * process and replaced as a whole by their setters, so they are set before the first load.
 */
#include "engine/platform/Resources.h"

#include "engine/platform/Log.h"
#include "engine/platform/WholeFile.h"

namespace engine {
namespace {

std::vector<std::filesystem::path>& TheRoots() {
    static std::vector<std::filesystem::path> roots;
    return roots;
}

// Relative, '/'-separated, no ".." step. Backslashes and NULs are refused too: they would mean
// different files on different systems.
bool IsSafeName(std::string_view name) {
    if (name.empty() || name.front() == '/') return false;
    // The explicit length 2 keeps the NUL in the set; a plain literal would end at it and search
    // for the backslash alone.
    if (name.find_first_of(std::string_view("\\\0", 2)) != std::string_view::npos) return false;
    // Catches drive names such as "C:" on Windows, which would replace the root when joined to it.
    if (std::filesystem::path(name).has_root_name()) return false;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        // Whole steps are compared: "a/../b" is refused at its second step, while "a..b" passes.
        if (name.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

std::filesystem::path& TheStreamingRoot() {
    static std::filesystem::path root = "assets/StreamingAssets";
    return root;
}

// Level files, hints and language tables are a few kilobytes each.
constexpr uintmax_t kMostResourceBytes = 4 << 20;

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    return ReadWholeFile(file, kMostResourceBytes, "Resources");
}

}  // namespace

void Resources::SetRoots(std::vector<std::filesystem::path> roots) {
    std::erase_if(roots, [](const std::filesystem::path& root) { return root.empty(); });
    TheRoots() = std::move(roots);
}

// This is the live list, not a copy, so a later SetRoots changes what the reference shows.
const std::vector<std::filesystem::path>& Resources::Roots() { return TheRoots(); }

std::optional<std::string> Resources::LoadText(std::string_view name) {
    if (!IsSafeName(name)) {
        Log(LogLevel::Error,
            "Resources: refused the name \"" + std::string(name) + "\" (it must stay inside the resource folders)");
        return std::nullopt;
    }
    std::string relative = std::string(name) + std::string(kExtension);
    // An unreadable copy does not hide the next root's.
    for (const auto& root : TheRoots())
        if (auto text = ReadFile(root / relative)) return text;
    return std::nullopt;
}

void Resources::SetStreamingRoot(std::filesystem::path root) { TheStreamingRoot() = std::move(root); }

const std::filesystem::path& Resources::StreamingRoot() { return TheStreamingRoot(); }

std::string Resources::GetStreamingAssetText(std::string_view name) {
    if (!IsSafeName(name)) {
        Log(LogLevel::Error, "Resources: refused the streaming asset name \"" + std::string(name) + "\"");
        return "";
    }
    return ReadFile(TheStreamingRoot() / std::string(name)).value_or("");
}

bool Resources::Exists(std::string_view name) {
    if (!IsSafeName(name)) return false;
    const std::string relative = std::string(name) + std::string(kExtension);
    for (const auto& root : TheRoots()) {
        std::error_code error;
        // A status that cannot be read (no permission on the folder) counts as there.
        if (std::filesystem::status(root / relative, error).type() != std::filesystem::file_type::not_found)
            return true;
    }
    return false;
}

}  // namespace engine
