#pragma once
// The game configuration the backend names, cached on the device, with a shipped default.
// Keys are the field names; a received text keeps the defaults for missing keys.
#include <string>
#include <vector>

#include "progress/GameData.h"

namespace services {

struct StarConfig {
    int position = 0;
    int LevelName = 0;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("position", self.position);
        visit("LevelName", self.LevelName);
    }
};

// A colour or a skin on sale: the same four keys as a shop entry of the progression record.
using ColorData = progress::SkinData;
using SkinData = ColorData;

struct GameConfig {
    std::string cfgId = "localConfig";
    float AdsTimeFrequency = 30.f;  // least seconds between interstitials
    bool is_destructive = false;
    int MinLevelToShowAds = 5;
    std::vector<StarConfig> StarsConfig;
    std::vector<ColorData> Colors;
    std::vector<SkinData> Skins;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("cfgId", self.cfgId);
        visit("AdsTimeFrequency", self.AdsTimeFrequency);
        visit("is_destructive", self.is_destructive);
        visit("MinLevelToShowAds", self.MinLevelToShowAds);
        visit("StarsConfig", self.StarsConfig);
        visit("Colors", self.Colors);
        visit("Skins", self.Skins);
    }
};

}  // namespace services
