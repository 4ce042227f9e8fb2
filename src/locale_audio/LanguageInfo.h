#pragma once
// One supported language: its code, its fonts and its point sizes per size class.
#include <string>
#include <vector>

namespace locale_audio {

enum class FONT_SIZE : int { VERY_LARGE = 0, LARGE = 1, MEDIUM = 2, SMALL = 3, VERY_SMALL = 4, MEDIUM_SMALL = 5 };

struct LanguageInfo {
    std::string Name;        // the language code ("EN", "VN", ...)
    std::string nativeName;  // its own name for itself, as the player picks it
    // The language's own font package: the font file that becomes RegularFont when the language
    // is loaded. Only the CJK languages let go of it when they are left.
    std::string fontPath;
    std::string RegularFont;  // font file of text labels; empty: the labels' default font
    int VeryLargeFontSize = 80, LargeFontSize = 64, MediumFontSize = 48, MediumSmallFontSize = 40, SmallFontSize = 32,
        VerySmallFontSize = 24;

    // MEDIUM and any unlisted class give the medium size.
    int GetSize(FONT_SIZE size) const;
};

// The languages the game supports, in menu order.
struct LanguageData {
    std::vector<LanguageInfo> infos;

    // The first info named `language`; none (and an error line) when the game lacks it.
    LanguageInfo* GetLanguageInfo(const std::string& language);

    // The ten languages the game ships: Latin and Cyrillic ones in DejaVu Sans, Chinese,
    // Japanese and Korean in WenQuanYi Micro Hei.
    static LanguageData Shipped();
};

}  // namespace locale_audio
