// The progression record as the store hands it back at start-up: whatever was stored, the
// loaded record holds every episode and level, so a win can be recorded and saved.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/platform/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "foundation/OfflineData.h"
#include "progress/DefineString.h"
#include "progress/GameDataController.h"

using namespace foundation;
using namespace progress;

namespace {
engine::KeyValueStore& Store() {
    // In memory-backed files: a committed set costs no disk sync.
    static const std::filesystem::path dir = "/dev/shm/nubbo-fuzz-" + std::to_string(::getpid());
    static engine::KeyValueStore store = [] {
        std::filesystem::create_directories(dir);
        return engine::KeyValueStore(dir / "prefs.db");
    }();
    return store;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::SetStderrLogging(false);
    foundation::OfflineData::Use(&Store());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    Store().SetString(DefineString::DEFINE_SAVE_GAME_DATA, text);
    GameDataController::LoadData();
    const GameData& loaded = GameDataController::gameData;
    if (loaded.listEpisodes.size() < size_t(DefineString::DEFINE_TOTAL_EPISODE)) std::abort();
    for (const EpisodeData& episode : loaded.listEpisodes)
        if (episode.listLevelItemData.size() < size_t(GameDataController::LEVELS_PER_EPISODE)) std::abort();
    if (!GameDataController::SetCompleteLevel(3, GameDataController::CurrentLevelID(),
                                              GameDataController::CurrentLevelID() / 20))
        std::abort();
    return 0;
}
