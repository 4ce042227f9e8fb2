#pragma once
// The game configuration the backend names, cached on the device, with a shipped default.
// Keys are the field names; a received text keeps the defaults for missing keys.
#include <string>
#include <vector>

namespace Zentrik {

struct StarConfig {
    int position = 0;
    int LevelName = 0;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("position", self.position);
        visit("LevelName", self.LevelName);
    }
};

// A colour or a skin on sale.
struct ColorData {
    int id = 0;
    std::string name;
    int price = 0;
    bool isUnlock = false;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("id", self.id);
        visit("name", self.name);
        visit("price", self.price);
        visit("isUnlock", self.isUnlock);
    }
};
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

}  // namespace Zentrik
