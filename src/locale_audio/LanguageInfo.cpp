/*
 * Maps size classes to point sizes, looks languages up by code and builds the built-in language
 * list. Localization holds that list and keeps a pointer to the entry of the language in use.
 */
#include "locale_audio/LanguageInfo.h"

#include <utility>

#include "foundation/Logger.h"

namespace locale_audio {

int LanguageInfo::GetSize(FONT_SIZE size) const {
    switch (size) {
        case FONT_SIZE::VERY_LARGE:
            return VeryLargeFontSize;
        case FONT_SIZE::LARGE:
            return LargeFontSize;
        case FONT_SIZE::SMALL:
            return SmallFontSize;
        case FONT_SIZE::VERY_SMALL:
            return VerySmallFontSize;
        case FONT_SIZE::MEDIUM_SMALL:
            return MediumSmallFontSize;
        default:
            return MediumFontSize;
    }
}

// The match is exact, so "en" does not find "EN". The result points into infos: adding or removing
// entries while Localization still holds it can leave it dangling.
LanguageInfo* LanguageData::GetLanguageInfo(const std::string& language) {
    for (LanguageInfo& info : infos)
        if (info.Name == language) return &info;
    foundation::Logger::Error("Language " + language + " has not supported yet", "[Localization]");
    return nullptr;
}

LanguageData LanguageData::Shipped() {
    LanguageData data;
    const std::pair<const char*, const char*> languages[] = {{"EN", "English"},
                                                             {"ZH", "\u4e2d\u6587"},
                                                             {"DK", "Dansk"},
                                                             {"FR", "Fran\u00e7ais"},
                                                             {"JP", "\u65e5\u672c\u8a9e"},
                                                             {"KO", "\ud55c\uad6d\uc5b4"},
                                                             {"PT", "Portugu\u00eas"},
                                                             {"RU", "\u0420\u0443\u0441\u0441\u043a\u0438\u0439"},
                                                             {"SP", "Espa\u00f1ol"},
                                                             {"VN", "Ti\u1ebfng Vi\u1ec7t"}};
    for (const auto& [code, nativeName] : languages) {
        const std::string name = code;
        // Localization's IsCjk lists the same three codes to decide whose font is let go, so the
        // two must change together. "KO" gets wqy-microhei.ttc here and "RU" gets DejaVuSans.ttf.
        const bool cjk = name == "ZH" || name == "JP" || name == "KO";
        LanguageInfo info;
        info.Name = name;
        info.nativeName = nativeName;
        info.fontPath = cjk ? "wqy-microhei.ttc" : "DejaVuSans.ttf";
        // Filled from the start; LoadLanguage sets it again only after CleanCurrentLanguage has
        // emptied it.
        info.RegularFont = info.fontPath;
        data.infos.push_back(info);
    }
    return data;
}

}  // namespace locale_audio
