// The settings panel: a switched-off sound shows one label, and the language picked there is
// what every screen says at once, and what later runs start in.
#include <algorithm>

#include "ScreensFixture.h"
#include "engine/ui/UICanvas.h"
#include "locale_audio/AutoLoadLocalization.h"
#include "ui/SettingController.h"
#include "ui/SoundSettings.h"

using namespace foundation;
using namespace locale_audio;
using namespace ui;

namespace {

class SettingsTest : public ScreensFixture {
protected:
    SettingController& Settings() { return *menu->objSetting->GetComponent<SettingController>(); }
    engine::Button& LanguageButton() { return *Settings().lbLanguage->GetComponent<engine::Button>(); }
};

TEST_F(SettingsTest, ASwitchedOffSoundCoversItsSwitchWithItsOwnLabel) {
    game->OnPlayGame(1);
    UntilPlaying();
    menu->OnSetting();
    for (auto [off, press] : {std::pair{Settings().objSFX, &SettingController::OnSound},
                              std::pair{Settings().objSound, &SettingController::OnSfx}}) {
        EXPECT_FALSE(Shown(off));
        (Settings().*press)();
        ASSERT_TRUE(Shown(off));
        // Opaque and as large as the switch: the switch's own caption cannot show through.
        EXPECT_EQ(off->GetComponent<engine::Image>()->color.a, 1);
        engine::UICanvas* canvas = engine::UICanvas::Of(*off);
        const engine::Rect cover = *canvas->ScreenRectOf(*off);
        const engine::Rect button = *canvas->ScreenRectOf(*off->transform().Parent()->gameObject());
        EXPECT_EQ(cover.width, button.width);
        EXPECT_EQ(cover.height, button.height);
        (Settings().*press)();
        EXPECT_FALSE(Shown(off));
    }
}

TEST_F(SettingsTest, ThePickedLanguageIsShownEverywhereAtOnceAndKept) {
    game->OnPlayGame(1);
    UntilPlaying();
    menu->OnSetting();
    EXPECT_EQ(Settings().lbLanguage->text, "Language: English");
    auto next = engine::Ref<engine::Label>(menu->_btnNext->GetComponent<engine::Label>());
    // On through the list to Russian: every press shows the next language's own name.
    for (int i = 0; i < 10 && Localization::Instance()->CurrentLanguage() != "RU"; ++i) LanguageButton().Click();
    ASSERT_EQ(Localization::Instance()->CurrentLanguage(), "RU");
    EXPECT_EQ(Settings().lbLanguage->text, "Язык: Русский");
    EXPECT_EQ(next->text, "Дальше") << "a hidden panel's caption";
    EXPECT_EQ(menu->_lbLevelName->text, "Уровень 1") << "a text made with a number";
    EXPECT_EQ(foundation::OfflineData::GetString(Localization::LANGUAGE_CHOICE, ""), "RU");
    // The lesson notes, shown or not, without waiting for their lesson to start again.
    int notes = 0;
    for (engine::Label* label : scene.FindObjectsOfType<engine::Label>(true)) {
        if (!label->transform().Parent() || label->transform().Parent()->gameObject()->Name() != "Note") continue;
        ++notes;
        const AutoLoadLocalization* local = label->GetComponent<AutoLoadLocalization>();
        ASSERT_TRUE(local);
        EXPECT_EQ(label->text, Localization::GetTextWithID(local->String_ID));
    }
    EXPECT_GT(notes, 0);

    menu->OnSettingOff();
    game->OnHome();
    EXPECT_EQ(MenuHome::Instance()->_btnPlay->GetComponent<engine::Label>()->text, "Играть");
    // The banner, up all along, follows too.
    std::vector<std::string> banner;
    for (engine::Label* label : scene.FindObjectsOfType<engine::Label>())
        if (label->transform().Parent() && label->transform().Parent()->gameObject()->Name() == "HouseBanner")
            banner.push_back(label->text);
    EXPECT_TRUE(std::ranges::any_of(banner, [](const std::string& text) {
        return text == Localization::GetTextWithID("ADS_LOOKS_TITLE") ||
               text == Localization::GetTextWithID("ADS_DESTROY_TITLE");
    })) << testing::PrintToString(banner);
}

}  // namespace
