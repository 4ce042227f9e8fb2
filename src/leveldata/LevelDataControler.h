#pragma once
// The process-wide current level record. The loader replaces it with every level it parses;
// the design tool saves it as text.
#include <optional>
#include <string>

#include "leveldata/LevelData.h"

class LevelDataControler {
public:
    static inline std::optional<LevelData> levelData;  // none until LoadData or a load

    // Makes a default record current when there is none; otherwise leaves the current one.
    static void LoadData();
    // The current record, or nullptr when there is none.
    static LevelData* GetLevelData();
    // The current record as level-file text; none (with a log line) when there is no record,
    // so a caller never saves an empty file believing it wrote a level.
    static std::optional<std::string> GetLevelJsonData();
};
