/*
 * Reads, writes and removes files by name inside one data folder. Each of these operations first
 * sends the name through PathOf, which refuses names that are not plain paths below the folder.
 * WriteFile builds the new contents in a temporary file and renames it into place only after a
 * successful sync and close. Failures are logged and returned, not thrown.
 */
#include "engine/storage/DataFolder.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/platform/Log.h"
#include "engine/platform/PersistSaves.h"
#include "engine/platform/WholeFile.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

void LogError(const std::string& text) { Log(LogLevel::Error, "DataFolder: " + text); }

std::string ErrnoText() { return std::strerror(errno); }

// A single write may take only part of the bytes, so the rest is offered again until none is left;
// a call interrupted by a signal is repeated.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// Makes a finished rename itself durable.
void SyncFolder(const fs::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Best effort: the rename has already happened, so a failure here is not reported.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

fs::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir) return user->pw_dir;
    return fs::current_path();
}
}  // namespace

DataFolder::DataFolder(fs::path dir) : path_(dir.empty() ? DefaultPath() : std::move(dir)) {
    std::error_code ec;
    fs::create_directories(path_, ec);
    // When the first call failed, the second is skipped and ec keeps the original reason.
    if (ec || !fs::is_directory(path_, ec))
        LogError("could not make the data folder " + path_.string() + ": " + (ec ? ec.message() : "not a folder"));
}

fs::path DataFolder::DefaultPath() {
    // The XDG rules ignore a relative XDG_DATA_HOME.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // With XDG_DATA_HOME=/data this ends as /data/nubbo; when unset and HOME is /home/player, as
    // /home/player/.local/share/nubbo.
    fs::path base = xdg && fs::path(xdg).is_absolute() ? fs::path(xdg) : HomeFolder() / ".local" / "share";
    return base / "nubbo";
}

std::optional<fs::path> DataFolder::PathOf(std::string_view name) const {
    fs::path relative(name);
    // A NUL would cut the path short in the C calls, which would then open another file than the
    // one checked.
    bool refused = name.empty() || name.find('\0') != std::string_view::npos || relative.is_absolute();
    // Running up to start == size catches a trailing slash: "saves/" gives "saves", then an empty
    // part at 6, and is refused.
    for (size_t start = 0; !refused && start <= name.size();) {
        size_t end = std::min(name.find('/', start), name.size());
        std::string_view part = name.substr(start, end - start);
        refused = part.empty() || part == "." || part == "..";
        start = end + 1;
    }
    if (refused) {
        LogError("refused file name \"" + std::string(name) + "\": it must name a file inside the data folder");
        return std::nullopt;
    }
    return path_ / relative;
}

bool DataFolder::WriteFile(std::string_view name, std::string_view bytes) const {
    auto target = PathOf(name);
    if (!target) return false;
    fs::path folder = target->parent_path();
    std::error_code ec;
    fs::create_directories(folder, ec);

    // For "slot1.dat" the pattern is ".slot1.dat.XXXXXX"; mkostemp overwrites the X's in temp with
    // the name it created.
    fs::path tempName = ".";
    tempName += target->filename();
    tempName += ".XXXXXX";
    std::string temp = (folder / tempName).string();
    int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        LogError("could not write " + target->string() + ": " + ErrnoText());
        return false;
    }
    // Synced before the rename, or a crash could leave the target name on data that never reached
    // the disk.
    bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    // Taken now, because close may overwrite errno.
    std::string why = written ? "" : ErrnoText();
    if (::close(fd) != 0 && written) {
        written = false;
        why = ErrnoText();
    }
    if (written && ::rename(temp.c_str(), target->c_str()) == 0) {
        SyncFolder(folder);
        platform::PersistSaves();
        return true;
    }
    // Still true here means the rename itself failed; its errno must be read before unlink.
    if (written) why = ErrnoText();
    ::unlink(temp.c_str());
    LogError("could not write " + target->string() + ": " + why + "; the previous file is unchanged");
    return false;
}

std::optional<std::string> DataFolder::ReadFile(std::string_view name, uintmax_t mostBytes) const {
    auto path = PathOf(name);
    return path ? ReadWholeFile(*path, mostBytes, "DataFolder") : std::nullopt;
}

bool DataFolder::Exists(std::string_view name) const {
    auto path = PathOf(name);
    std::error_code ec;
    return path && fs::exists(*path, ec);
}

bool DataFolder::Remove(std::string_view name) const {
    auto path = PathOf(name);
    if (!path) return false;
    std::error_code ec;
    fs::remove(*path, ec);
    if (ec) LogError("could not remove " + path->string() + ": " + ec.message());
    // Removing a file that was already missing sets no error, so it counts as success.
    return !ec;
}

}  // namespace engine
