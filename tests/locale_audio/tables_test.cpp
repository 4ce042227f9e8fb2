// The shipped tables: every language holds every English text, cleanly, in glyphs its font has.
#include <gtest/gtest.h>

#include <SDL2/SDL_ttf.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "engine/ui/Utf8.h"
#include "locale_audio/LanguageInfo.h"
#include "locale_audio/Localization.h"
#include "support/LogCapture.h"

using namespace locale_audio;

namespace {

// Returns a copy of the shared table, so the English texts stay available while other languages
// are loaded. The file is read as binary so that carriage returns reach the check for them.
std::map<std::string, std::string> Table(const std::string& code) {
    std::ifstream in(std::string(NUBBO_SOURCE_DIR) + "/assets/StreamingAssets/Localizations/" + code + ".txt",
                     std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    Localization::LoadTable(text.str());
    return Localization::content;
}

}  // namespace

TEST(Tables, EveryLanguageTranslatesEveryText) {
    const std::map<std::string, std::string> english = Table("EN");
    // An empty English table would leave nothing to compare, and the loop over its texts would
    // pass without checking anything.
    ASSERT_FALSE(english.empty());
    for (const LanguageInfo& info : LanguageData::Shipped().infos) {
        // Made anew before each load, so errors are counted for one language at a time.
        testsupport::LogCapture log;
        const std::map<std::string, std::string> table = Table(info.Name);
        // An empty search text is contained in every message, so this counts all errors.
        EXPECT_EQ(log.ErrorsContaining(""), 0) << info.Name << ": malformed lines";
        for (const auto& [id, text] : english) {
            auto found = table.find(id);
            if (found == table.end()) {
                ADD_FAILURE() << info.Name << " lacks " << id;
                continue;
            }
            // A blank entry would leave a label with its old text, so it counts as missing.
            EXPECT_NE(found->second.find_first_not_of(" \t"), std::string::npos) << info.Name << " " << id;
            EXPECT_EQ(found->second.find('\r'), std::string::npos) << info.Name << " " << id;
            // Either both texts have the placeholder or neither has; otherwise a number would be
            // lost or a raw {0} shown.
            EXPECT_EQ(text.find("{0}") != std::string::npos, found->second.find("{0}") != std::string::npos)
                << info.Name << " " << id << ": the number's place";
        }
        // The other direction: an id that English lacks is most likely misspelt or left over.
        for (const auto& entry : table)
            EXPECT_TRUE(english.count(entry.first)) << info.Name << " has an unknown id " << entry.first;
    }
    Localization::content.clear();
}

TEST(Tables, TheLanguagesFontsDrawEveryGlyph) {
    ASSERT_EQ(TTF_Init(), 0);
    for (const LanguageInfo& info : LanguageData::Shipped().infos) {
        const std::string path = std::string(NUBBO_BINARY_DIR) + "/assets/fonts/" + info.fontPath;
        // The size does not matter here, as it does not change which characters a font provides.
        TTF_Font* font = TTF_OpenFont(path.c_str(), 24);
        ASSERT_NE(font, nullptr) << path;
        for (const auto& [id, text] : Table(info.Name))
            for (size_t i = 0; i < text.size();) {
                // Next moves i past the character it reads, which is why the loop has no step of
                // its own.
                const char32_t c = engine::utf8::Next(text, i);
                // Codes below 0x20 are control characters, such as the line feed inside a text,
                // and need no glyph.
                EXPECT_TRUE(c < 0x20 || TTF_GlyphIsProvided32(font, c))
                    << info.Name << " " << id << ": U+" << std::hex << uint32_t(c) << " missing from " << info.fontPath;
            }
        // Each font is closed before TTF_Quit shuts the library down.
        TTF_CloseFont(font);
    }
    Localization::content.clear();
    TTF_Quit();
}
