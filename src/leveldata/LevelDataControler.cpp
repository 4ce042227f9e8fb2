/*
 * Creates, hands out and writes the shared level record; GetLevelData points into the optional
 * itself, so the next load overwrites what a held pointer shows.
 */
#include "leveldata/LevelDataControler.h"

#include "leveldata/LevelDataJson.h"
#include "foundation/Logger.h"

void LevelDataControler::LoadData() {
    if (!levelData) levelData.emplace();
}

LevelData* LevelDataControler::GetLevelData() { return levelData ? &*levelData : nullptr; }

std::optional<std::string> LevelDataControler::GetLevelJsonData() {
    if (!levelData) {
        Zentrik::Logger::Error("LevelDataControler: no current level to write");
        return std::nullopt;
    }
    return LevelDataToJson(*levelData);
}
