/*
 * Picks a language, reads its text table into the shared content map and answers lookups from it.
 * Initialize and ChooseLanguage both go through LoadLanguage, which lets go of the old language's
 * font, switches the current info and then replaces the table. Lookups are static and read only
 * content, so they need no instance. Completion callbacks of a real switch wait in doneAtFrameEnd_
 * until Update.
 */
#include "locale_audio/Localization.h"

#include <algorithm>
#include <cctype>

#include "engine/platform/Locales.h"
#include "engine/platform/Resources.h"
#include "engine/scene/Scene.h"
#include "foundation/Logger.h"
#include "foundation/OfflineData.h"
#include "locale_audio/AutoLoadLocalization.h"

namespace locale_audio {

namespace {

constexpr std::string_view kTag = "[Localization]";
// The longest shipped text is some 130 bytes; a label lays out every byte each frame it shows.
constexpr size_t kMostTextBytes = 4096;

bool Blank(std::string_view line) {
    return std::all_of(line.begin(), line.end(), [](unsigned char c) { return std::isspace(c); });
}

// Turns the two characters backslash and n into one newline; a backslash before anything else, or
// at the very end, is copied as it is.
std::string LineBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

bool IsCjk(const std::string& code) { return code == "JP" || code == "ZH" || code == "KO"; }

}  // namespace

std::string Localization::GetTextWithID(const std::string& textID) {
    auto found = content.find(textID);
    return found == content.end() ? textID : found->second;
}

std::string Localization::GetTextWithID(const std::string& textID, const std::string& value) {
    std::string text = GetTextWithID(textID);
    // Only the first "{0}" is replaced: "{0}/{0}" with "5" gives "5/{0}". A text without one comes
    // back unchanged.
    if (const size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
    return text;
}

bool Localization::LoadTable(std::string_view text) {
    // Returning before the clear keeps the previous table when the text is empty. A text of blank
    // lines alone does clear it and still returns true.
    if (text.empty()) return false;
    content.clear();
    size_t start = 0;
    // A text ending in a newline gets one more pass with an empty line, which Blank skips. For
    // "A|b\n" start goes 0, 4, 5 and the loop ends, as the size is 4.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (Blank(line)) continue;
        const size_t bar = line.find('|');
        if (bar == std::string_view::npos) {
            foundation::Logger::Error(std::string(line) + " - the line has no '|' between its id and its text", kTag);
            continue;
        }
        std::string_view value = line.substr(bar + 1);
        // Without a second bar, find gives npos and the whole rest is kept; "b|c" is cut to "b".
        value = value.substr(0, value.find('|'));
        // Measured before LineBreaks, which can only shorten the text, so a stored text never
        // exceeds the limit.
        if (value.size() > kMostTextBytes) {
            // Laid out in a label, such a text would take seconds every frame it shows.
            foundation::Logger::Error(std::string(line.substr(0, std::min<size_t>(bar, 64))) + " - its text is " +
                                          std::to_string(value.size()) + " bytes, more than the " +
                                          std::to_string(kMostTextBytes) + " a text may have: left out",
                                      kTag);
            continue;
        }
        // The id is not trimmed, so a space before the bar becomes part of the key. emplace leaves
        // an existing entry alone.
        content.emplace(std::string(line.substr(0, bar)), LineBreaks(value));
    }
    return true;
}

// Case is ignored, but the code must stand alone: "ES" becomes "es" and gives "SP", while "pt-BR"
// matches nothing and gives "EN". English needs no entry because it is the fallback.
std::string Localization::CodeForLanguage(std::string_view iso639) {
    static const std::map<std::string, std::string, std::less<>> codes = {{"zh", "ZH"}, {"da", "DK"}, {"fr", "FR"},
                                                                          {"ja", "JP"}, {"ko", "KO"}, {"pt", "PT"},
                                                                          {"ru", "RU"}, {"es", "SP"}, {"vi", "VN"}};
    std::string lower(iso639);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    auto found = codes.find(lower);
    return found == codes.end() ? "EN" : found->second;
}

std::string Localization::GetSystemLanguage() {
    const std::vector<std::string> languages = engine::platform::PreferredLanguages();
    // Only the first preference counts; a supported language further down the list is not tried.
    return languages.empty() ? "EN" : CodeForLanguage(languages.front());
}

void Localization::Initialize(const std::string& preferred) {
    // The choice is loaded straight away: the clean-up inside LoadLanguage must act on the
    // language being left (none yet), not on the one being loaded.
    std::string language =
        foundation::OfflineData::Store() ? foundation::OfflineData::GetString(LANGUAGE_CHOICE, "") : "";
    if (!preferred.empty()) language = preferred;
    if (language.empty() || !languageData.GetLanguageInfo(language)) language = GetSystemLanguage();
    // Forcing makes a repeated Initialize read the table again even when the language is already
    // current.
    LoadLanguage(language, true);
}

bool Localization::LoadLanguage(const std::string& language, bool forceLoad, std::function<void()> callbackDone) {
    if (language == curLanguage && !forceLoad) {
        // Nothing is loaded here, so the callback runs before the call returns instead of waiting
        // for Update.
        if (callbackDone) callbackDone();
        return true;
    }
    // Checked first: an unsupported code leaves the current language, its font and the stored
    // code as they were.
    LanguageInfo* info = languageData.GetLanguageInfo(language);
    if (!info) return false;
    // Reads curLanguage and curLanguageInfo, so it must run before both are reassigned; later it
    // would act on the new language and leave the old one's font held.
    CleanCurrentLanguage();
    if (foundation::OfflineData::Store()) foundation::OfflineData::SetString(LANGUAGE, language);
    curLanguage = language;
    curLanguageInfo = info;
    fontBundle = info->fontPath;
    // Refills what an earlier clean-up emptied, as when the player returns to "JP" or "JP" is
    // force-loaded over itself.
    if (info->RegularFont.empty()) info->RegularFont = fontBundle;

    const std::string text = engine::Resources::GetStreamingAssetText("Localizations/" + language + ".txt");
    if (!LoadTable(text)) foundation::Logger::Error("Cannot find language " + language, kTag);
    foundation::Logger::Info("Init language done", kTag);
    if (callbackDone) doneAtFrameEnd_.push_back(std::move(callbackDone));
    return true;
}

bool Localization::ChooseLanguage(const std::string& language) {
    if (!LoadLanguage(language, false)) return false;
    // Initialize reads this key, not LANGUAGE. It is written even when the language was already
    // current, so picking the system's language also sticks.
    if (foundation::OfflineData::Store()) foundation::OfflineData::SetString(LANGUAGE_CHOICE, language);
    for (AutoLoadLocalization* label : scene().FindObjectsOfType<AutoLoadLocalization>(true)) label->Apply();
    return true;
}

void Localization::CleanCurrentLanguage() {
    if (!IsCjk(curLanguage)) return;
    fontBundle.clear();
    if (curLanguageInfo) curLanguageInfo->RegularFont.clear();
}

void Localization::Update() {
    // The queue is emptied before anything runs: a callback may call LoadLanguage, which would
    // grow the vector being walked. What it adds runs at the next Update.
    std::vector<std::function<void()>> due;
    due.swap(doneAtFrameEnd_);
    for (auto& done : due) done();
}

}  // namespace locale_audio
