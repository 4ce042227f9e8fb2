#pragma once
// Read-only text resources by name. "Levels/Level3" is the file Levels/Level3.json under a
// resource root; roots are searched in order and the first that holds the file wins (the app
// puts a --resources folder before the shipped assets/Resources, so tests can replace levels).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Resources {
public:
    // Empty paths are dropped, so an unset command-line folder can be passed as it is.
    static void SetRoots(std::vector<std::filesystem::path> roots);
    static const std::vector<std::filesystem::path>& Roots();

    // The resource's text; none when no root holds it. A name that is absolute or climbs with
    // ".." is refused with a log line: names never reach outside the roots.
    static std::optional<std::string> LoadText(std::string_view name);
    // Whether some root holds something by that name, readable or not: tells a file that cannot
    // be read (no permission, a folder in its place) from one that is not there.
    static bool Exists(std::string_view name);

    static constexpr std::string_view kExtension = ".json";

    // The shipped streaming assets (assets/StreamingAssets): files read by their full relative
    // name, extension included ("Localizations/EN.txt"), under the same name rules.
    static void SetStreamingRoot(std::filesystem::path root);
    static const std::filesystem::path& StreamingRoot();
    // The file's text; empty when it is missing, unreadable or its name is refused (logged).
    static std::string GetStreamingAssetText(std::string_view name);
};

}  // namespace engine
