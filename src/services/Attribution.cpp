/*
 * Connects once on Init and again on each resume after it; a resume before Init does nothing.
 */
#include "services/Attribution.h"

#include "foundation/Logger.h"

namespace services {

void Attribution::Init(const std::string& apiKey) {
    key = apiKey;
    initialized = true;
    ConnectTenjin();
}

void Attribution::ConnectTenjin() {
    ++connections;
    foundation::Logger::Info("attribution connect");
}

void Attribution::OnApplicationPause(bool paused) {
    if (!paused && initialized) ConnectTenjin();
}

}  // namespace services
