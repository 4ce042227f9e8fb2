// Draws a small screen through the real renderer and checks its pixels. Needs a display
// (xvfb-run in CI); skips without one. The picture stays in the build folder for a look.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/Collage.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UI.h"
#include "engine/ui/UICanvas.h"
#include "support/ScreenShot.h"

using namespace engine;

namespace {

constexpr Color kStar = {1, 0.8f, 0.1f, 1};
constexpr Color kFill = {0.2f, 0.8f, 0.3f, 1};
constexpr Color kTrack = {0.3f, 0.3f, 0.3f, 1};
constexpr Color kButton = {1, 0.55f, 0.1f, 1};

// A five-pointed star on a clear square.
void RegisterStar() {
    const int n = 64;
    std::vector<uint8_t> rgba(n * n * 4, 0);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            float dx = (x + 0.5f) / n * 2 - 1, dy = 1 - (y + 0.5f) / n * 2;
            float angle = std::atan2(dx, dy), r = std::hypot(dx, dy);
            float sector = std::fmod(angle + 2 * 3.14159265f, 2 * 3.14159265f / 5) / (2 * 3.14159265f / 5);
            float edge = 0.45f + 0.5f * std::fabs(sector - 0.5f) * 2;  // 0.45 between points, 0.95 at them
            if (r > edge) continue;
            uint8_t* p = &rgba[(y * n + x) * 4];
            p[0] = uint8_t(kStar.r * 255), p[1] = uint8_t(kStar.g * 255), p[2] = uint8_t(kStar.b * 255), p[3] = 255;
        }
    TextureCache::Main().Register("star", n, n, rgba);
}

struct Pixel {
    int r, g, b;
    bool Near(Color c) const {
        return std::abs(r - c.r * 255) < 12 && std::abs(g - c.g * 255) < 12 && std::abs(b - c.b * 255) < 12;
    }
};

class UiRender : public ::testing::Test {
protected:
    void SetUp() override {
        SetStderrLogging(false);
        renderer = Renderer::Create(scene, RendererDef{.width = 540, .height = 960, .hidden = true, .vsync = false});
        SetStderrLogging(true);
        if (!renderer) GTEST_SKIP() << "no display";
        ui = std::make_unique<UI>(scene, input);
        renderer->AddScreenLayer(ui.get());
        RegisterStar();
        root = scene.CreateObject("Canvas");
        root->AddComponent<UICanvas>();
    }
    void TearDown() override {
        if (renderer) renderer->RemoveScreenLayer(ui.get());
    }

    GameObject* Box(const char* name, Vec2 position, Vec2 size, GameObject* parent = nullptr) {
        GameObject* o = scene.CreateObject(name, &(parent ? parent : root)->transform());
        o->AddComponent<RectTransform>()->Anchor({0.5f, 0.5f}, position, size);
        return o;
    }
    Image* Panel(const char* name, Vec2 position, Vec2 size, Color color, GameObject* parent = nullptr) {
        auto* image = Box(name, position, size, parent)->AddComponent<Image>();
        image->color = color;
        return image;
    }
    Label* Text(const char* name, std::string text, Vec2 position, Vec2 size, float fontSize, Color color,
                GameObject* parent = nullptr) {
        auto* label = Box(name, position, size, parent)->AddComponent<Label>();
        label->text = std::move(text);
        label->fontSize = fontSize;
        label->color = color;
        return label;
    }

    void Shoot() {
        // One file a test: ctest runs the cases side by side.
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        ASSERT_TRUE(shot.Take(*renderer, NUBBO_BINARY_DIR "/ui_render_" + name + ".png"));
    }
    Pixel At(int x, int y) const {
        Color c = shot.At({float(x), float(y)});
        return {int(std::lround(c.r * 255)), int(std::lround(c.g * 255)), int(std::lround(c.b * 255))};
    }
    int CountNear(Rect area, Color c) const {
        int n = 0;
        for (int y = int(area.y); y < int(area.y + area.height); ++y)
            for (int x = int(area.x); x < int(area.x + area.width); ++x) n += At(x, y).Near(c);
        return n;
    }

    Scene scene;
    Input input;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<UI> ui;
    GameObject* root = nullptr;
    testsupport::ScreenShot shot;
};

}  // namespace

TEST_F(UiRender, DrawsPanelsFilledImagesSpriteTagsAndButtons) {
    GameObject* card = Panel("Card", {0, 0}, {960, 1600}, Color::Hex(0xFFF4DC))->gameObject();
    Text("Title", "Episode 1", {0, 680}, {900, 120}, 80, Color::Hex(0x3A2E5C), card);
    Label* stars = Text("Stars", "40 <sprite name=\"star\">", {0, 520}, {900, 140}, 110, Color::Hex(0x3A2E5C), card);
    Text("Cjk", "\xE5\x85\xB3\xE5\x8D\xA1 \xE6\x98\x9F", {0, 380}, {900, 100}, 70, Color::Hex(0x3A2E5C), card);

    Panel("Track", {0, 220}, {800, 80}, kTrack, card);
    Image* bar = Panel("Bar", {0, 220}, {800, 80}, kFill, card);
    bar->fillMethod = FillMethod::Horizontal;
    bar->fillAmount = 0.6f;

    Image* clock = Panel("Clock", {-250, -40}, {260, 260}, kFill, card);
    clock->fillMethod = FillMethod::Radial360;
    clock->fillOrigin = FillOrigin::Top;
    clock->fillAmount = 0.6f;

    // An off-screen picture shown through a raw image.
    Texture target = renderer->GetCanvas().CreateTarget(64, 64, "billboard");
    renderer->GetCanvas().PushTarget(target, Color::Hex(0x2050C0));
    renderer->GetCanvas().FillRect({16, 16, 32, 32}, Color::Red());
    renderer->GetCanvas().PopTarget();
    auto* raw = Box("Billboard", {250, -40}, {260, 260}, card)->AddComponent<RawImage>();
    raw->texture = target;

    Image* play = Panel("Play", {0, -360}, {520, 170}, kButton, card);
    play->gameObject()->AddComponent<Button>();
    Text("PlayText", "PLAY", {0, 0}, {520, 170}, 80, Color::White(), play->gameObject());
    Image* locked = Panel("Locked", {0, -600}, {520, 170}, kButton, card);
    locked->gameObject()->AddComponent<Button>()->interactable = false;
    Text("LockedText", "LOCKED", {0, 0}, {520, 170}, 80, Color::White(), locked->gameObject());

    Panel("Hidden", {0, 0}, {1080, 1920}, Color::Red())->gameObject()->SetActive(false);

    scene.Tick(1.f / 60);
    Shoot();

    // The bar (canvas x 140..940 at half scale: screen x 70..470) is green to 60%, then track.
    EXPECT_TRUE(At(290, 370).Near(kFill));
    EXPECT_TRUE(At(330, 370).Near(kTrack));
    // The clock's first 60% turn: right half filled, lower left filled, upper left not.
    EXPECT_TRUE(At(185, 500).Near(kFill));   // right of its centre (145, 500)
    EXPECT_TRUE(At(131, 538).Near(kFill));   // 200 degrees round
    EXPECT_FALSE(At(110, 480).Near(kFill));  // 300 degrees: past the sweep
    // The render target: red middle on blue.
    EXPECT_TRUE(At(395, 500).Near(Color::Red()));
    EXPECT_TRUE(At(340, 445).Near(Color::Hex(0x2050C0)));
    // The star tag is drawn as the star sprite, inside the label's line.
    std::optional<Rect> starLine = root->GetComponent<UICanvas>()->ScreenRectOf(*stars->gameObject());
    ASSERT_TRUE(starLine);
    EXPECT_GT(CountNear(*starLine, kStar), 300);
    // The not-interactable button is greyed: faded and with much less colour than the live one.
    Pixel live = At(160, 660), grey = At(160, 780);
    EXPECT_TRUE(live.Near(kButton));
    auto colourfulness = [](Pixel p) { return std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b}); };
    EXPECT_LT(colourfulness(grey), colourfulness(live) / 2);
}

TEST_F(UiRender, ACollageFitsItsTurnedPiecesIntoItsRectangle) {
    const std::vector<uint8_t> white(4 * 4 * 4, 255);
    Texture blank = TextureCache::Main().Register("test/white", 4, 4, white);
    // 2 x 1 pieces: red lying at the origin, green standing on it.
    auto* collage = Box("Figure", {0, 0}, {400, 400})->AddComponent<Collage>();
    collage->pieces = {{blank, {0, 0}, {2, 1}, 0, Color::Red()}, {blank, {0, 2}, {2, 1}, 90, kFill}};
    EXPECT_NEAR(collage->Bounds().height, 3.5f, 1e-4);
    scene.Tick(1.f / 60);
    Shoot();
    // 3.5 units tall in 200 pixels, centred on (270, 480).
    const float k = 200 / 3.5f;
    EXPECT_TRUE(At(270, int(480 + 1.25f * k)).Near(Color::Red()));
    EXPECT_TRUE(At(int(270 + 0.9f * k), int(480 + 1.25f * k)).Near(Color::Red())) << "lying: wide";
    EXPECT_TRUE(At(270, int(480 - 1.5f * k)).Near(kFill));
    EXPECT_FALSE(At(int(270 + 0.9f * k), int(480 - 1.5f * k)).Near(kFill)) << "turned: narrow";

    // A piece with no picture takes its room: the rest shrink to make space for it.
    collage->pieces.push_back({{}, {0, 4}, {1, 1}});
    scene.Tick(1.f / 60);
    Shoot();
    const float small = 200 / 5.f;
    EXPECT_TRUE(At(270, int(480 + 2.f * small)).Near(Color::Red()));
    EXPECT_FALSE(At(270, int(480 - 2.f * small)).Near(kFill)) << "nothing drawn in its room";
}
