/*
 * Keeps record files in one data folder that is set once through Use and shared by the whole
 * program. While no folder is set, the methods report failure instead of touching the disk.
 */
#include "services/RecordFiles.h"

#include "engine/storage/DataFolder.h"
#include "foundation/Logger.h"

namespace services {

namespace {
// Only the pointer is held, not the folder itself, so the folder must outlive its use here, or Use
// must be called with null first.
const engine::DataFolder*& CurrentFolder() {
    static const engine::DataFolder* folder = nullptr;
    return folder;
}
}  // namespace

void RecordFiles::Use(const engine::DataFolder* folder) { CurrentFolder() = folder; }
const engine::DataFolder* RecordFiles::Folder() { return CurrentFolder(); }

bool RecordFiles::IsSaveFileExist(const std::string& fileName) { return Folder() && Folder()->Exists(fileName); }

bool RecordFiles::SaveBytes(const std::string& fileName, const std::string& bytes) {
    if (!Folder()) {
        foundation::Logger::Error("no data folder for " + fileName, "[Exception Catched]");
        return false;
    }
    if (!Folder()->WriteFile(fileName, bytes)) {
        foundation::Logger::Error("cannot write " + fileName, "[Exception Catched]");
        return false;
    }
    return true;
}

bool RecordFiles::DeleteSaveFile(const std::string& fileName) {
    if (!IsSaveFileExist(fileName)) return false;
    if (!Folder()->Remove(fileName)) {
        foundation::Logger::Error("cannot delete " + fileName);
        return false;
    }
    return true;
}

// Returns none without an error line, unlike SaveBytes; LoadFile turns that into a problem text
// for its caller to log. The limit passed on is 4 << 20, that is 4194304 bytes.
std::optional<std::string> RecordFiles::LoadBytes(const std::string& fileName) {
    // The configuration cache and the tracking queue (at most 3000 events) stay well under a
    // megabyte.
    constexpr uintmax_t kMostRecordBytes = 4 << 20;
    if (!Folder()) return std::nullopt;
    return Folder()->ReadFile(fileName, kMostRecordBytes);
}

}  // namespace services
