#pragma once
// Where the program's own files are: the folder of its binary, as SDL finds it on each system.
#include <filesystem>

namespace engine::platform {

// Empty where the system gives no such folder (Android keeps shipped files inside the package).
std::filesystem::path BasePath();

}  // namespace engine::platform
