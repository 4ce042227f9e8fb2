/*
 * Reads the settings file into a record, lets the environment replace the token, and decodes the
 * API base on request.
 */
#include "services/GameInfo.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "foundation/Base64.h"
#include "foundation/Logger.h"
#include "foundation/RecordJson.h"

namespace services {

std::optional<GameInfo> GameInfo::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        foundation::Logger::Error("the settings file " + file.string() + " cannot be read");
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    auto parsed = foundation::ParseRecord<GameInfo>(text.str());
    if (!parsed.record) {
        foundation::Logger::Error("the settings file " + file.string() + ": " + parsed.problem);
        return std::nullopt;
    }
    // A variable that is set but empty does not count, so it cannot wipe the file's token.
    if (const char* token = std::getenv("NUBBO_ZENTRIK_TOKEN"); token && *token) parsed.record->backendToken = token;
    return parsed.record;
}

std::string GameInfo::ApiBase() const {
    if (apiURL.empty()) return {};
    // Text that does not decode gives the same empty result as no address at all.
    return foundation::Base64Decode(apiURL).value_or("");
}

}  // namespace services
