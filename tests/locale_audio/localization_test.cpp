/*
 * Checks how text tables are read, how a language is chosen and stored, and how labels pick up the
 * result. The table tests call the static functions directly, while the fixture tests write small
 * tables into a temporary directory and drive a component in a scene. The loaded table, the
 * resource root and the preference store are shared by the whole process, so the fixture sets them
 * up before each test and puts them back after it. Tests that depend on the system language change
 * the environment for one scope only.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Label.h"
#include "foundation/OfflineData.h"
#include "locale_audio/AutoLoadFont.h"
#include "locale_audio/AutoLoadLocalization.h"
#include "locale_audio/Localization.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace foundation;
using namespace locale_audio;

// The system language SDL reads on this platform (LANG, then LANGUAGE), for one scope.
class SystemLanguage {
public:
    // Saves both variables before touching either. LANGUAGE is then removed so that LANG alone
    // decides the language.
    explicit SystemLanguage(const char* lang) {
        // A variable that is not set is not saved, so the destructor leaves it unset and does not
        // turn it into an empty one.
        for (const char* name : {"LANG", "LANGUAGE"})
            if (const char* value = std::getenv(name)) saved_.emplace_back(name, value);
        unsetenv("LANGUAGE");
        setenv("LANG", lang, 1);
    }
    // Removes LANG first, so a LANG that did not exist before is gone again; whatever was saved is
    // then written back.
    ~SystemLanguage() {
        unsetenv("LANG");
        for (const auto& [name, value] : saved_) setenv(name.c_str(), value.c_str(), 1);
    }

private:
    // Holds copies, because the pointers from getenv may stop being valid once setenv or unsetenv
    // runs.
    std::vector<std::pair<std::string, std::string>> saved_;
};

// The text mixes good entries with blank lines, a repeated id, a second bar, a carriage return and
// a last line without a line feed. One bad line must not stop the lines after it from loading.
TEST(Localization, ReadsATableByItsRules) {
    testsupport::LogCapture log;
    Localization::LoadTable(
        "UI_LEVEL|Level\n"
        "\n"
        "   \n"
        "TWO|Line one\\nline two\n"
        "UI_LEVEL|Stage\n"
        "BAR|kept|dropped\n"
        "CR|ends with a return\r\n"
        "NOBAR\n"
        "COUNT|Solved with {0} shapes\n"
        "LAST|no line feed");
    EXPECT_EQ(Localization::GetTextWithID("UI_LEVEL"), "Level");  // the first entry wins
    // The table holds a backslash and an n, two characters; loading turns them into one real line
    // feed.
    EXPECT_EQ(Localization::GetTextWithID("TWO"), "Line one\nline two");
    EXPECT_EQ(Localization::GetTextWithID("BAR"), "kept");
    // Lines are split at the line feed alone, so a carriage return stays in the text.
    EXPECT_EQ(Localization::GetTextWithID("CR"), "ends with a return\r");
    EXPECT_EQ(Localization::GetTextWithID("LAST"), "no line feed");
    EXPECT_EQ(Localization::GetTextWithID("COUNT", "3"), "Solved with 3 shapes");
    // An id without an entry is returned as it is, so the gap shows on screen.
    EXPECT_EQ(Localization::GetTextWithID("MISSING"), "MISSING");
    // The line without a bar is logged with its first piece and skipped.
    EXPECT_EQ(Localization::GetTextWithID("NOBAR"), "NOBAR");
    EXPECT_EQ(log.ErrorsContaining("NOBAR - "), 1);
}

TEST(Localization, LeavesOutATextTooLongForAnyLabel) {
    testsupport::LogCapture log;
    // 10 << 20 is 10 * 1,048,576 = 10,485,760 characters, the size named in the logged error. Only
    // that entry is dropped; those before and after it are kept.
    Localization::LoadTable("BEFORE|kept\nHUGE|" + std::string(10 << 20, 'x') + "\nAFTER|kept too");
    EXPECT_EQ(Localization::GetTextWithID("HUGE"), "HUGE");
    EXPECT_EQ(Localization::GetTextWithID("BEFORE"), "kept");
    EXPECT_EQ(Localization::GetTextWithID("AFTER"), "kept too");
    EXPECT_EQ(log.ErrorsContaining("HUGE - its text is 10485760 bytes"), 1);
}

// The codes are the game's own and not always the language code in capitals: "da" gives "DK" and
// "ja" gives "JP". A language without a table, and an empty one, give "EN".
TEST(Localization, MapsSystemLanguagesToCodes) {
    const std::pair<const char*, const char*> cases[] = {{"zh", "ZH"}, {"da", "DK"}, {"fr", "FR"}, {"ja", "JP"},
                                                         {"ko", "KO"}, {"pt", "PT"}, {"ru", "RU"}, {"es", "SP"},
                                                         {"vi", "VN"}, {"en", "EN"}, {"de", "EN"}, {"", "EN"}};
    for (auto [language, code] : cases) EXPECT_EQ(Localization::CodeForLanguage(language), code) << language;

    // Read from the platform: Chinese (Traditional) is Chinese, German has no table.
    for (auto [lang, code] : {std::pair{"zh_TW.UTF-8", "ZH"}, std::pair{"de_DE.UTF-8", "EN"}}) {
        // Lives for one pass of the loop, so the environment is restored before the next language
        // is set.
        SystemLanguage system(lang);
        EXPECT_EQ(Localization::GetSystemLanguage(), code) << lang;
    }
}

// The member order matters: the directory is made before the store that opens a file in it, and
// goes last. The scene, declared after the store, is destroyed before it.
class LocalizationFixture : public ::testing::Test {
protected:
    LocalizationFixture() : store(dir / "prefs.db") {
        foundation::OfflineData::Use(&store);
        std::filesystem::create_directories(dir / "Localizations");
        // Only these three languages get a table. FR is a supported code without a file here,
        // which the test for a missing table relies on.
        Write("EN", "UI_NEXT|Next\n");
        Write("ZH", "UI_NEXT|下一关\n");
        Write("RU", "UI_NEXT|Дальше\n");
        engine::Resources::SetStreamingRoot(dir.Path());
        localization = scene.CreateObject("Localization")->AddComponent<Localization>();
    }
    // Runs while the members still exist, so the global pointer to the store is cleared before the
    // store is destroyed.
    ~LocalizationFixture() override {
        engine::Resources::SetStreamingRoot("assets/StreamingAssets");
        foundation::OfflineData::Use(nullptr);
        Localization::content.clear();
    }
    void Write(const std::string& code, const std::string& text) {
        // The stream is a temporary, closed at the end of the statement, so the text is in the
        // file before a load reads it. A second write for a code replaces the first.
        std::ofstream(dir / ("Localizations/" + code + ".txt"), std::ios::binary) << text;
    }

    testsupport::TempDir dir;
    engine::KeyValueStore store;
    engine::Scene scene;
    Localization* localization = nullptr;
};

TEST_F(LocalizationFixture, LoadsALanguageAndStoresIt) {
    int done = 0;
    EXPECT_TRUE(localization->LoadLanguage("RU", false, [&] { ++done; }));
    EXPECT_EQ(Localization::GetTextWithID("UI_NEXT"), "Дальше");
    EXPECT_EQ(localization->CurrentLanguage(), "RU");
    EXPECT_EQ(foundation::OfflineData::GetString(Localization::LANGUAGE), "RU");
    EXPECT_EQ(done, 0) << "the callback waits for the end of the frame";
    scene.Tick(1.f / 60);
    EXPECT_EQ(done, 1);

    // The current code again, not forced: only the callback.
    Write("RU", "UI_NEXT|Changed\n");
    // With nothing to load the callback runs inside the call: the count is 2 without another tick.
    // The changed file is not read, so the old text stays.
    localization->LoadLanguage("RU", false, [&] { ++done; });
    EXPECT_EQ(done, 2);
    EXPECT_EQ(Localization::GetTextWithID("UI_NEXT"), "Дальше");
}

// Tells two failures apart: a supported code without a table still becomes the current language
// and returns true, while an unknown code returns false and leaves all as it was.
TEST_F(LocalizationFixture, KeepsWhatItHasForAMissingTableOrAnUnknownCode) {
    testsupport::LogCapture log;
    localization->LoadLanguage("EN", true);
    // A supported language without a table: logged, the previous table stays.
    EXPECT_TRUE(localization->LoadLanguage("FR", true));
    EXPECT_EQ(log.ErrorsContaining("Cannot find language FR"), 1);
    EXPECT_EQ(Localization::GetTextWithID("UI_NEXT"), "Next");
    // An unknown code changes nothing, not even the stored code.
    EXPECT_FALSE(localization->LoadLanguage("XX", true));
    EXPECT_EQ(log.ErrorsContaining("Language XX has not supported yet"), 1);
    EXPECT_EQ(localization->CurrentLanguage(), "FR");
    EXPECT_EQ(foundation::OfflineData::GetString(Localization::LANGUAGE), "FR");
}

TEST_F(LocalizationFixture, StartsInTheSystemLanguageWithItsFont) {
    {
        // Needed only during Initialize, which reads the system language; the checks below run
        // with the environment restored.
        SystemLanguage system("zh_CN.UTF-8");
        localization->Initialize();
    }
    EXPECT_EQ(localization->CurrentLanguage(), "ZH");
    EXPECT_EQ(Localization::GetTextWithID("UI_NEXT"), "下一关");
    // The clean-up acted on no language: Chinese keeps its font.
    ASSERT_NE(localization->CurrentLanguageInfo(), nullptr);
    EXPECT_EQ(localization->CurrentLanguageInfo()->RegularFont, "wqy-microhei.ttc");

    // Leaving Chinese lets go of its font; coming back takes it up again.
    localization->LoadLanguage("EN", false);
    EXPECT_EQ(localization->languageData.GetLanguageInfo("ZH")->RegularFont, "");
    localization->LoadLanguage("ZH", false);
    EXPECT_EQ(localization->CurrentLanguageInfo()->RegularFont, "wqy-microhei.ttc");
}

// A code given to Initialize comes before the stored choice, and the stored choice before the
// system language.
TEST_F(LocalizationFixture, TheStoredChoiceWinsOverTheSystem) {
    foundation::OfflineData::SetString(Localization::LANGUAGE_CHOICE, "RU");
    localization->Initialize();
    EXPECT_EQ(localization->CurrentLanguage(), "RU");
    localization->Initialize("EN");  // asked for by the command line
    EXPECT_EQ(localization->CurrentLanguage(), "EN");
    {
        testsupport::LogCapture log;
        SystemLanguage system("ru_RU.UTF-8");
        localization->Initialize("XX");  // unknown: logged, the system's language instead
        EXPECT_EQ(log.ErrorsContaining("Language XX has not supported yet"), 1);
    }
    EXPECT_EQ(localization->CurrentLanguage(), "RU");
}

// The label is added first, because the two loaders fill it as soon as they are added: text and
// font are checked without a tick.
TEST_F(LocalizationFixture, LabelsTakeTextAndFontWhenEnabled) {
    localization->LoadLanguage("ZH", true);
    engine::GameObject* object = scene.CreateObject("Next");
    auto* label = object->AddComponent<engine::Label>();
    label->text = "before";
    object->AddComponent<AutoLoadLocalization>("UI_NEXT");
    object->AddComponent<AutoLoadFont>();
    EXPECT_EQ(label->text, "下一关");
    EXPECT_EQ(label->font, "wqy-microhei.ttc");

    // A blank entry leaves the label as it was; a missing one shows its id.
    Localization::LoadTable("UI_NEXT|  \n");
    // Off and on again repeats the enabling step, in which the label takes its text from the
    // table.
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(label->text, "下一关");
    // The id is read again at each enabling, so a change made while the object exists takes effect
    // then.
    object->GetComponent<AutoLoadLocalization>()->String_ID = "UI_UNKNOWN";
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(label->text, "UI_UNKNOWN");
}

TEST(LanguageData, ShipsEverySystemLanguageAndSizes) {
    LanguageData data = LanguageData::Shipped();
    for (const char* code : {"EN", "ZH", "DK", "FR", "JP", "KO", "PT", "RU", "SP", "VN"})
        EXPECT_NE(data.GetLanguageInfo(code), nullptr) << code;
    LanguageInfo info;
    info.SmallFontSize = 11;
    EXPECT_EQ(info.GetSize(FONT_SIZE::SMALL), 11);
    // A value that is no known size falls back to the medium size.
    EXPECT_EQ(info.GetSize(static_cast<FONT_SIZE>(42)), info.MediumFontSize);
}
