#pragma once
// Where the design tool saves: a resource root of the designer's own ("Levels/LevelN.json" and
// "Hints/HintN.json" under it), so that `--resources` on it plays what was made. It is a stored
// setting; a folder that is, or lies inside, a shipped resource folder is refused, so a shipped
// level can never be overwritten.
#include <filesystem>
#include <optional>
#include <string>

namespace designtool {

class DesignerFolder {
public:
    static constexpr const char* SETTING = "DESIGNER_FOLDER";

    // `fallback` is used while the setting is empty; `shipped` is the game's own resources.
    DesignerFolder(std::filesystem::path fallback, std::filesystem::path shipped);

    // The folder saves go to; none (with a log line) when it would reach a shipped file.
    std::optional<std::filesystem::path> Folder() const;

    // Writes `text` as `file` in `subfolder` ("Levels", "Level3.json"), whole or not at all.
    bool Save(const std::string& subfolder, const std::string& file, const std::string& text) const;

private:
    std::filesystem::path fallback_;
    std::filesystem::path shipped_;
};

}  // namespace designtool
