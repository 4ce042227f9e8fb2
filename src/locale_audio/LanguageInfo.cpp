/*
 * Turns a size class into points, finds a language by its code and builds the list of shipped
 * languages that Localization starts from.
 */
#include "locale_audio/LanguageInfo.h"

#include "foundation/Logger.h"

int LanguageInfo::GetSize(FONT_SIZE size) const {
    switch (size) {
        case FONT_SIZE::VERY_LARGE: return VeryLargeFontSize;
        case FONT_SIZE::LARGE: return LargeFontSize;
        case FONT_SIZE::SMALL: return SmallFontSize;
        case FONT_SIZE::VERY_SMALL: return VerySmallFontSize;
        case FONT_SIZE::MEDIUM_SMALL: return MediumSmallFontSize;
        default: return MediumFontSize;
    }
}

// The result points into infos and Localization keeps it as curLanguageInfo, so adding or removing
// infos after a load can leave that pointer dangling.
LanguageInfo* LanguageData::GetLanguageInfo(const std::string& language) {
    for (LanguageInfo& info : infos)
        if (info.Name == language) return &info;
    Zentrik::Logger::Error("Language " + language + " has not supported yet", "[Localization]");
    return nullptr;
}

LanguageData LanguageData::Shipped() {
    LanguageData data;
    for (const char* code : {"EN", "ZH", "DK", "FR", "JP", "KO", "PT", "RU", "SP", "VN"}) {
        const std::string name = code;
        const bool cjk = name == "ZH" || name == "JP" || name == "KO";
        LanguageInfo info;
        info.Name = name;
        info.fontPath = cjk ? "wqy-microhei.ttc" : "DejaVuSans.ttf";
        // The font name is set from the start; for "JP" it is wqy-microhei.ttc, for "RU"
        // DejaVuSans.ttf.
        info.RegularFont = info.fontPath;
        data.infos.push_back(info);
    }
    return data;
}
