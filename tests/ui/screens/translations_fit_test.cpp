// Every text of every screen and panel, in every language the game ships, measured with the
// real fonts in the box it is drawn in, on the smallest phone: it must fit there, shrunk at
// most as far as a label shrinks.
#include <cmath>

#include "ScreensFixture.h"
#include "engine/render/Canvas.h"
#include "engine/ui/UICanvas.h"
#include "ui/Roulette.h"

using namespace ui;

namespace {

class TranslatedTexts : public ScreensFixture, public ::testing::WithParamInterface<const char*> {
protected:
    TranslatedTexts() : ScreensFixture(false, GetParam()) {
        engine::Canvas::SetFontDirectory(NUBBO_BINARY_DIR "/assets/fonts");
    }

    // Each label under a canvas whose text does not fit its box, with what it needed.
    std::vector<std::string> Overflowing(const std::string& step) {
        std::vector<std::string> faults;
        for (engine::Label* label : scene.FindObjectsOfType<engine::Label>(true)) {
            engine::UICanvas* canvas = label->text.empty() ? nullptr : engine::UICanvas::Of(*label->gameObject());
            if (!canvas) continue;
            canvas->SetScreenSize({540, 960});
            const std::optional<engine::UIPose> pose = canvas->PoseOf(*label->gameObject());
            const engine::Affine& m = pose->toCanvas;
            const float ppu = std::sqrt(std::fabs(m.a * m.d - m.b * m.c)) * canvas->ScaleFactor();
            const engine::Vec2 box{pose->rect.width, pose->rect.height};
            const engine::Label::Fit& fit = label->FitIn(box, ppu);
            if (fit.fits) continue;
            faults.push_back(step + ": " + label->gameObject()->Name() + " \"" + label->text + "\" needs " +
                             std::to_string(int(fit.used.x)) + "x" + std::to_string(int(fit.used.y)) + " in " +
                             std::to_string(int(box.x)) + "x" + std::to_string(int(box.y)));
        }
        return faults;
    }
    void ExpectAllFit(const std::string& step) {
        Seconds(1);  // what just opened has come in at its full size
        for (const std::string& fault : Overflowing(step)) ADD_FAILURE() << GetParam() << " " << fault;
    }
};

TEST_P(TranslatedTexts, FitTheirBoxesOnEveryScreen) {
    game->OnHome();
    ExpectAllFit("home");
    game->OnEpisode();
    ExpectAllFit("episodes");
    game->OpenEpisode(0);
    ExpectAllFit("levels");
    game->OnPlayGame(1);
    UntilPlaying();
    ExpectAllFit("level");  // the heads-up, and every lesson's note, shown or not
    menu->OnSetting();
    ExpectAllFit("settings");
    menu->OnSettingOff();
    menu->OnExitShow();
    ExpectAllFit("exit");
    menu->OnExitHide();
    Decide(false);
    ExpectAllFit("lose");
    RestartAndWinTheRouletteLevel();
    ExpectAllFit("win");
    menu->OnGacha();
    Seconds(Roulette::SPIN_SECONDS + 0.2);
    ExpectAllFit("roulette");
    menu->OnShowRate();
    ExpectAllFit("rate");
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedTexts,
                         ::testing::Values("EN", "ZH", "DK", "FR", "JP", "KO", "PT", "RU", "SP", "VN"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
