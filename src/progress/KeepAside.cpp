/*
 * Copies a text to the first backup key that is free or already holds it, so no different earlier
 * copy is overwritten.
 */
#include "progress/KeepAside.h"

#include "foundation/Logger.h"
#include "foundation/OfflineData.h"

namespace progress {

using foundation::OfflineData;

std::string KeepAside(const std::string& key, const std::string& text, std::string_view problem) {
    std::string backupKey = key + "_CORRUPT";
    // If "_CORRUPT" holds another text and "_CORRUPT_2" is free, the loop stops at "_CORRUPT_2".
    for (int n = 2; OfflineData::ContainsKey(backupKey) && OfflineData::GetString(backupKey) != text; ++n)
        backupKey = key + "_CORRUPT_" + std::to_string(n);
    OfflineData::SetString(backupKey, text);
    foundation::Logger::Error("Stored \"" + key + "\" could not be read as it stands (" + std::string(problem) +
                              "); its text is kept under \"" + backupKey + "\"");
    return backupKey;
}

}  // namespace progress
