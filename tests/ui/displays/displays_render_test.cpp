// Draws a star and a gem display on a small panel through the real renderer. Needs a display
// (xvfb-run in CI); skips without one. The picture stays in the build folder for a look.

#include <memory>

#include "DisplayFixture.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/UI.h"
#include "engine/ui/UICanvas.h"
#include "support/ScreenShot.h"
#include "ui/GemAmount.h"
#include "ui/StarsAmount.h"

using namespace progress;
using namespace ui;

using namespace engine;

namespace {
class DisplaysRender : public DisplayFixture {
protected:
    // Log output is off only around the creation of the renderer, so a machine without a display
    // skips quietly. The skip returns at once and leaves renderer, ui and canvas null.
    void SetUp() override {
        SetStderrLogging(false);
        renderer = Renderer::Create(scene, RendererDef{.width = 540, .height = 960, .hidden = true, .vsync = false});
        SetStderrLogging(true);
        if (!renderer) GTEST_SKIP() << "no display";
        ui = std::make_unique<UI>(scene, input);
        renderer->AddScreenLayer(ui.get());
        canvas = scene.CreateObject("Canvas")->AddComponent<UICanvas>();
    }
    void TearDown() override {
        // TearDown runs after a skip as well, hence the null check. The layer has to come off here
        // because `ui` is declared after `renderer` and so is destroyed before it.
        if (renderer) renderer->RemoveScreenLayer(ui.get());
    }

    GameObject* Box(const char* name, Vec2 position, Vec2 size, GameObject* parent) {
        GameObject* o = scene.CreateObject(name, &parent->transform());
        o->AddComponent<RectTransform>()->Anchor({0.5f, 0.5f}, position, size);
        return o;
    }
    Label* Text(const char* name, const char* text, Vec2 position, Vec2 size, Color color, GameObject* parent) {
        auto* label = Box(name, position, size, parent)->AddComponent<Label>();
        label->text = text;
        label->fontSize = 72;
        label->color = color;
        label->horizontal = Label::Align::Start;
        return label;
    }
    // Dark pixels inside the object's rectangle on screen.
    int DarkPixelsIn(const GameObject& object) const {
        // An object without a screen rectangle counts as zero dark pixels, so the checks for more
        // than 100 fail instead of passing unseen.
        std::optional<Rect> area = canvas->ScreenRectOf(object);
        if (!area) return 0;
        int dark = 0;
        for (int y = int(area->y); y < int(area->y + area->height); ++y)
            for (int x = int(area->x); x < int(area->x + area->width); ++x) {
                // Reads straight from the picture without a bounds check, so the shot must have
                // been taken and the rectangle must lie inside it.
                Color c = shot.At({float(x), float(y)});
                // All three channels have to be below 40 of 255. Black text passes, while the
                // panel colour FFF4DC, the white set on the labels and the icon colours do not.
                dark += c.r < 40 / 255.f && c.g < 40 / 255.f && c.b < 40 / 255.f;
            }
        return dark;
    }

    Input input;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<UI> ui;
    UICanvas* canvas = nullptr;
    testsupport::ScreenShot shot;
};
}  // namespace

TEST_F(DisplaysRender, StarAndGemCountersOnAPanel) {
    SetTotalStars(12);
    SetCurrency(progress::CurrencyEnum::Type::BuyingStar, 1500);
    // The amounts are set before the displays exist, since the first frame is what fills the
    // labels.
    SetCurrency(progress::CurrencyEnum::Type::Gems, 23456);

    auto* panel = Box("Panel", {0, 0}, {640, 360}, canvas->gameObject())->AddComponent<Image>();
    panel->color = Color::Hex(0xFFF4DC);
    GameObject* card = panel->gameObject();

    Text("StarIcon", "\u2605", {-200, 80}, {100, 120}, Color::Hex(0xF5B82E), card);
    auto* stars = Box("Stars", {0, 80}, {400, 120}, card)->AddComponent<StarsAmount>();
    // The label starts white and empty, so dark pixels in its rectangle can only come from the
    // display writing the amount and turning it black.
    stars->_txtAmount = Text("Amount", "", {-50, 0}, {200, 120}, Color::White(), stars->gameObject());
    stars->_txtPlus = Text("Plus", "", {110, 0}, {180, 120}, Color::Hex(0x4CAF7A), stars->gameObject());

    Text("GemIcon", "\u25C6", {-200, -80}, {100, 120}, Color::Hex(0x3FA9F5), card);
    auto* gems = Box("Gems", {0, -80}, {400, 120}, card)->AddComponent<GemAmount>();
    gems->_txtAmount = Text("Amount", "", {-50, 0}, {200, 120}, Color::White(), gems->gameObject());

    // One frame is enough for both displays to fill their labels. Thousands are cut, not rounded:
    // 1500 reads +1K and 23456 reads 23K.
    Frame();
    EXPECT_EQ(stars->_txtAmount->text, "12");
    EXPECT_EQ(stars->_txtPlus->text, "+1K");
    EXPECT_EQ(gems->_txtAmount->text, "23K");

    // The picture is read back from the saved file, and the pixel counts below depend on it, so a
    // failed save or load ends the test here.
    ASSERT_TRUE(shot.Take(*renderer, NUBBO_BINARY_DIR "/displays_render_test.png"));
    // The amounts are drawn, in black, on the light panel.
    EXPECT_GT(DarkPixelsIn(*stars->_txtAmount->gameObject()), 100);
    EXPECT_GT(DarkPixelsIn(*gems->_txtAmount->gameObject()), 100);
}
