#pragma once
// The game's texts by id, in the current language. An id without an entry shows as the id
// itself, also before any table is loaded, so a missing text is visible rather than blank.
//
// A table is the streaming asset "Localizations/{code}.txt": UTF-8 text, one entry a line,
// "ID|text". Empty and blank lines are skipped; a line without a bar is logged and skipped;
// pieces after a second bar are ignored; a backslash followed by n is a line break; the first
// entry for an id wins. Texts may hold "{0}" where the caller puts a number.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/SingletonPersistent.h"
#include "locale_audio/LanguageInfo.h"

namespace locale_audio {

class Localization final : public foundation::SingletonPersistent<Localization> {
public:
    // The code of the last language loaded.
    static constexpr const char* LANGUAGE = "LANGUAGE";
    // The player's own choice of language, when made; it wins over the system's.
    static constexpr const char* LANGUAGE_CHOICE = "LANGUAGE_CHOICE";

    LanguageData languageData = LanguageData::Shipped();

    // The loaded text for `textID`, or `textID` itself.
    static std::string GetTextWithID(const std::string& textID);
    // The text for `textID` with "{0}" replaced by `value`.
    static std::string GetTextWithID(const std::string& textID, const std::string& value);

    // Loads the stored choice (or `preferred`, when given and supported), else the system's.
    void Initialize(const std::string& preferred = "");

    // Switches to `language`; `callbackDone` runs at the end of the frame of the switch. An
    // unsupported code is logged and changes nothing.
    bool LoadLanguage(const std::string& language, bool forceLoad, std::function<void()> callbackDone = {});
    // The player's pick: kept for later runs, loaded, and put on every localised label at
    // once, shown or not. An unsupported code is logged and changes nothing.
    bool ChooseLanguage(const std::string& language);
    // Lets go of the font of the language being left (the CJK languages only).
    void CleanCurrentLanguage();

    const std::string& CurrentLanguage() const { return curLanguage; }
    const LanguageInfo* CurrentLanguageInfo() const { return curLanguageInfo; }

    // The code for the system's preferred language.
    static std::string GetSystemLanguage();
    // The code for an ISO 639 language ("zh", "pt"): "EN" for any the game has no table for.
    static std::string CodeForLanguage(std::string_view iso639);

    // Replaces the loaded table with the entries of `text`; false when it holds no line.
    static bool LoadTable(std::string_view text);

    static inline std::map<std::string, std::string> content;

protected:
    void Update() override;

private:
    std::string curLanguage;
    LanguageInfo* curLanguageInfo = nullptr;
    std::string fontBundle;  // the font package held for the current language
    std::vector<std::function<void()>> doneAtFrameEnd_;
};

}  // namespace locale_audio
