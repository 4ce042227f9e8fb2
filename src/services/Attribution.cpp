/*
 * Counts and logs a connection at Init and at each resume; a resume before Init is ignored because
 * initialized is unset.
 */
#include "services/Attribution.h"

#include "foundation/Logger.h"

namespace Zentrik::SDK {

void Attribution::Init(const std::string& apiKey) {
    key = apiKey;
    initialized = true;
    ConnectTenjin();
}

void Attribution::ConnectTenjin() {
    ++connections;
    Logger::Info("attribution connect");
}

void Attribution::OnApplicationPause(bool paused) {
    if (!paused && initialized) ConnectTenjin();
}

}  // namespace Zentrik::SDK
