/*
 * Finds the folder that designed levels are saved to and writes the files there. Save asks Folder
 * afresh each time, so a changed setting counts from the next save, and a refused folder ends the
 * save before anything is written. Folder judges resolved paths, not the text of the setting.
 */
#include "designtool/DesignerFolder.h"

#include <system_error>

#include "engine/storage/DataFolder.h"
#include "foundation/Logger.h"
#include "foundation/OfflineData.h"

namespace designtool {

namespace {
// The path made absolute and tidy, whether or not it exists yet.
std::filesystem::path Resolved(const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::path full = std::filesystem::weakly_canonical(std::filesystem::absolute(path, ec), ec);
    return ec ? path.lexically_normal() : full;
}

// Compares whole path parts, so /res2 is not inside /res, while a folder counts as inside itself.
bool Inside(const std::filesystem::path& path, const std::filesystem::path& folder) {
    auto p = path.begin();
    for (auto f = folder.begin(); f != folder.end(); ++f, ++p)
        if (p == path.end() || *p != *f) return false;
    return true;
}
}  // namespace

DesignerFolder::DesignerFolder(std::filesystem::path fallback, std::filesystem::path shipped)
    : fallback_(std::move(fallback)), shipped_(std::move(shipped)) {}

std::optional<std::filesystem::path> DesignerFolder::Folder() const {
    const std::string set = foundation::OfflineData::GetString(SETTING, "");
    const std::filesystem::path folder = Resolved(set.empty() ? fallback_ : std::filesystem::path(set));
    if (!shipped_.empty()) {
        const std::filesystem::path shipped = Resolved(shipped_);
        // Tested both ways: with /game/res shipped, /game/res/Levels is refused, and so is /game,
        // from which a subfolder could lead back into /game/res.
        if (Inside(folder, shipped) || Inside(shipped, folder)) {
            foundation::Logger::Error("The designer folder " + folder.string() +
                                      " holds shipped levels: not saving there");
            return std::nullopt;
        }
    }
    return folder;
}

bool DesignerFolder::Save(const std::string& subfolder, const std::string& file, const std::string& text) const {
    const std::optional<std::filesystem::path> folder = Folder();
    if (!folder) return false;
    const engine::DataFolder target(*folder / subfolder);
    if (!target.WriteFile(file, text)) return false;
    foundation::Logger::Important("Saved " + (target.Path() / file).string());
    return true;
}

}  // namespace designtool
