/*
 * Tests drawing from the scene down to the canvas, mostly by looking at the result. The fixture
 * opens a hidden 540 x 960 window on a scene with one camera; a test adds sprites, lines or screen
 * layers, calls Shoot() and then compares single pixels by world or screen position. Tests about
 * saved work count draw calls or presented frames instead, since the picture would look the same
 * either way. The plain TEST cases need no window and also run where the fixture skips.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>
#include <filesystem>
#include <functional>

#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RasterThreads.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

constexpr Color kBackground{0.2f, 0.2f, 0.2f, 1};

struct Pixel {
    int r, g, b;
};

// A texture of whole-colour texels, rows top first.
Texture Solid(const std::string& name, std::vector<Color> texels, int width) {
    // The bytes are four a texel, and the height follows from the count: four colours at width 2
    // make a 2 x 2 texture. The cast cuts off fractions, so 0.5 becomes 127.
    std::vector<uint8_t> rgba;
    for (Color c : texels)
        for (float v : {c.r, c.g, c.b, c.a}) rgba.push_back(static_cast<uint8_t>(v * 255));
    return TextureCache::Main().Register(name, width, int(texels.size()) / width, rgba);
}

// A skip in SetUp keeps the test body from running, so tests can use renderer and camera without
// checking them.
class RendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        renderer = Renderer::Create(scene, RendererDef{.width = 540, .height = 960, .hidden = true, .vsync = false});
        if (!renderer) GTEST_SKIP() << "no display";
        camera = scene.CreateObject("Main Camera")->AddComponent<Camera>();
        camera->backgroundColor = kBackground;
    }

    // The scene makes the object and component; the returned pointer is only for changing the
    // sprite afterwards.
    SpriteRenderer* Sprite(Vec2 at, Vec2 size, Color color, Texture texture = {}) {
        auto* s = scene.CreateObject("Sprite")->AddComponent<SpriteRenderer>();
        s->transform().localPosition = at;
        s->size = size;
        s->color = color;
        s->texture = std::move(texture);
        return s;
    }

    // Takes a screenshot through the PNG file and reads pixels of it in world coordinates.
    void Shoot() {
        // The process id keeps test processes that run side by side from overwriting each other's
        // picture.
        std::string path =
            (std::filesystem::temp_directory_path() / ("nubbo_render_test_" + std::to_string(::getpid()) + ".png"))
                .string();
        // ASSERT_ macros return without a value, so this function has to be void and leaves its
        // picture in shot.
        ASSERT_TRUE(renderer->SaveScreenshot(path));
        shot.reset(IMG_Load(path.c_str()));
        ASSERT_TRUE(shot);
        std::filesystem::remove(path);
    }
    // Takes pixels from the top left, y down, and cuts fractions off. Rows are pitch bytes apart,
    // which can be more than width times pixel size.
    Pixel AtScreen(Vec2 px) const {
        SDL_Surface* s = shot.get();
        Uint32 value = 0;
        // A pixel may be only three bytes and not aligned, so it is copied rather than read
        // through a Uint32 pointer; the zeroed value fills the rest.
        std::memcpy(&value,
                    static_cast<uint8_t*>(s->pixels) + int(px.y) * s->pitch + int(px.x) * s->format->BytesPerPixel,
                    s->format->BytesPerPixel);
        Uint8 r, g, b;
        SDL_GetRGB(value, s->format, &r, &g, &b);
        return {r, g, b};
    }
    // Uses the camera as it is now, so it must not have moved since Shoot().
    Pixel At(Vec2 world) const { return AtScreen(camera->WorldToScreen(world)); }

    struct SurfaceFree {
        void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    };

    // Members are destroyed from the last to the first, so the renderer goes before the scene it
    // was created on.
    Scene scene;
    std::unique_ptr<Renderer> renderer;
    Camera* camera = nullptr;
    std::unique_ptr<SDL_Surface, SurfaceFree> shot;
};

// The tolerance of 8 steps in 255 takes up rounding in blending and conversion, yet is far too
// small to confuse the colours used here.
void ExpectNear(Pixel p, Color c, const char* where) {
    EXPECT_NEAR(p.r, c.r * 255, 8) << where;
    EXPECT_NEAR(p.g, c.g * 255, 8) << where;
    EXPECT_NEAR(p.b, c.b * 255, 8) << where;
}

}  // namespace

TEST_F(RendererTest, ScreenshotShowsSpritesWhereTheCameraPutsThem) {
    Sprite({1, 2}, {1, 1}, Color::Red());
    // Corner texels tell the orientation: y up in the world, rows top first in the texture.
    Texture quadrants = Solid("test/quadrants", {Color::Red(), {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}}, 2);
    // It spans x -2.5 to -0.5 and y -3 to -1, so each texel is one unit wide and the four points
    // below are the texels' centres.
    Sprite({-1.5f, -2}, {2, 2}, Color::White(), quadrants);
    Shoot();
    ExpectNear(At({1, 2}), Color::Red(), "flat sprite's centre");
    ExpectNear(At({1, 3}), kBackground, "above the sprite");
    ExpectNear(At({-2, -1.5f}), Color::Red(), "top left texel");
    ExpectNear(At({-1, -1.5f}), {0, 1, 0, 1}, "top right texel");
    ExpectNear(At({-2, -2.5f}), {0, 0, 1, 1}, "bottom left texel");
    ExpectNear(At({-1, -2.5f}), {1, 1, 0, 1}, "bottom right texel");
}

TEST_F(RendererTest, ATextureFirstDrawnAmongTexturedDrawsLeavesThemTextured) {
    // Only textured draws, frame after frame, and a texture uploaded in the middle of one: the
    // GL renderer must not go on drawing them in their flat white tint.
    Sprite({-1, 0}, {1, 1}, Color::White(), Solid("test/first red", {Color::Red()}, 1));
    // This frame gets the red texture drawn once, so that in the next one the blue texture is the
    // only new one.
    scene.Tick(1.f / 60);
    Sprite({1, 0}, {1, 1}, Color::White(), Solid("test/later blue", {{0, 0, 1, 1}}, 1));
    scene.Tick(1.f / 60);
    Shoot();
    ExpectNear(At({-1, 0}), Color::Red(), "the texture drawn before");
    ExpectNear(At({1, 0}), {0, 0, 1, 1}, "the texture uploaded in this frame");
}

TEST_F(RendererTest, HalfTransparentFlatFillsBlendWithWhatIsBehind) {
    Sprite({0, 0}, {2, 2}, {0, 0, 0, 0.5f});
    Shoot();
    // Black at half alpha leaves half of the background: 0.2 * 0.5 = 0.1, about 26 of 255.
    ExpectNear(At({0, 0}), {kBackground.r * 0.5f, kBackground.g * 0.5f, kBackground.b * 0.5f, 1}, "dimmed background");
}

TEST_F(RendererTest, HigherSortingOrderCoversAndMirroringFlips) {
    SpriteRenderer* front = Sprite({0, 0}, {2, 2}, Color::Red());
    front->sortingOrder = 5;
    Sprite({0, 0}, {2, 2}, {0, 0, 1, 1});  // made later, drawn earlier
    Texture halves = Solid("test/halves", {Color::Red(), {0, 1, 0, 1}}, 2);
    SpriteRenderer* mirrored = Sprite({0, 4}, {2, 1}, Color::White(), halves);
    mirrored->transform().localScale = {-1, 1};
    Shoot();
    ExpectNear(At({0, 0}), Color::Red(), "sorting order wins over creation");
    ExpectNear(At({-0.5f, 4}), {0, 1, 0, 1}, "mirrored: the right half is on the left");
}

TEST_F(RendererTest, TiledMeshRepeatsItsTextureEveryWorldUnit) {
    // Left texel black, right white: each world unit shows black then white.
    Texture stripes = Solid("test/stripes", {Color::Black(), Color::White()}, 2);
    auto* mesh = scene.CreateObject("DrawHoder")->AddComponent<MeshRenderer>();
    Mesh m;
    m.vertices = {{-2, -1}, {2, -1}, {2, 1}, {-2, 1}};
    m.triangles = {0, 1, 2, 0, 2, 3};
    // Texture coordinates equal world positions, so they run from -2 to 2 and the two-texel
    // texture repeats once a unit. At x = -1.8 the fraction is 0.2, the black half; at x = -1.2 it
    // is 0.8, the white half.
    m.uv = m.vertices;
    mesh->SetMesh(m);
    mesh->texture = stripes;
    Shoot();
    for (float x : {-1.8f, -0.8f, 0.2f, 1.2f}) ExpectNear(At({x, 0.3f}), Color::Black(), "left of a tile");
    for (float x : {-1.2f, -0.2f, 0.8f, 1.8f}) ExpectNear(At({x, -0.3f}), Color::White(), "right of a tile");
}

TEST_F(RendererTest, SameTextureDrawsInARowBatchIntoOneCall) {
    Texture a = Solid("test/a", {Color::White()}, 1);
    Texture b = Solid("test/b", {Color::Red()}, 1);
    for (int i = 0; i < 200; ++i) Sprite({-3 + 0.03f * i, 0}, {0.2f, 0.2f}, Color::White(), a);
    // Sorting order 1 puts all of these after the 200 sprites with the other texture, so the
    // texture changes only once and two batches are enough.
    for (int i = 0; i < 20; ++i) Sprite({0, -3 + 0.3f * i}, {0.2f, 0.2f}, Color::White(), b)->sortingOrder = 1;
    renderer->DrawFrame();
    EXPECT_EQ(renderer->DrawCallsLastFrame(), 2);

    // The same frame without batching costs one call a sprite, 200 + 20, which shows that the 2
    // above came from merging and not from sprites left out.
    renderer->GetCanvas().SetBatching(false);
    renderer->DrawFrame();
    EXPECT_EQ(renderer->DrawCallsLastFrame(), 220);
}

TEST_F(RendererTest, ScreenLayersDrawOverTheWorldInsideTheirClip) {
    Sprite({0, 0}, {6, 10}, {0, 0, 1, 1});
    struct Overlay : ScreenLayer {
        Texture target;
        void DrawScreen(Canvas& canvas) override {
            canvas.PushClip({0, 0, 270, 960});  // the left half only
            canvas.FillRect({0, 100, 540, 100}, Color::Red());
            canvas.PopClip();
            // Made on the first draw only and then kept, as DrawScreen can run for more than one
            // frame.
            if (!target) target = canvas.CreateTarget(64, 64);
            canvas.PushTarget(target, Color::Clear());
            canvas.FillRect({0, 0, 64, 64}, {0, 1, 0, 1});
            canvas.PopTarget();
            canvas.DrawTexture(target, Rect{200, 500, 64, 64});
            Quad needle;  // a bar pointing right from its left end, turned a quarter counter-clockwise
            needle.dest = {400, 700, 100, 10};
            // The pivot is a fraction of dest, here the point (400, 705). After the quarter turn
            // the bar reaches from there up to y 605, which is why (400, 650) is red and (450,
            // 705) is not.
            needle.pivot = {0, 0.5f};
            needle.rotation = 90;
            needle.tint = Color::Red();
            canvas.DrawTexture(Texture{}, needle);
        }
    } overlay;
    renderer->AddScreenLayer(&overlay);
    Shoot();
    // The layer is a local of this test while the renderer lives on in the fixture, so its pointer
    // has to be taken back before the test ends.
    renderer->RemoveScreenLayer(&overlay);
    ExpectNear(AtScreen({100, 150}), Color::Red(), "inside the clip, over the world");
    ExpectNear(AtScreen({400, 150}), {0, 0, 1, 1}, "outside the clip");
    ExpectNear(AtScreen({232, 532}), {0, 1, 0, 1}, "render target drawn back");
    ExpectNear(AtScreen({400, 650}), Color::Red(), "counter-clockwise turns the bar upward");
    ExpectNear(AtScreen({450, 705}), {0, 0, 1, 1}, "nothing left where it lay");
}

TEST_F(RendererTest, AStillPictureIsNotDrawnAgainButEveryChangeIs) {
    SpriteRenderer* sprite = Sprite({0, 0}, {1, 1}, Color::Red());
    Texture checker = Solid("still_checker", {Color::White(), Color::Black()}, 2);
    // The first tick shows whatever is still pending from before, so the difference counts only
    // what the change itself caused.
    auto presentedAfter = [&](auto change) {
        scene.Tick(1.f / 60);
        uint64_t before = renderer->FramesPresented();
        change();
        scene.Tick(1.f / 60);
        return renderer->FramesPresented() - before;
    };
    EXPECT_EQ(presentedAfter([] {}), 0u) << "a still frame";
    const struct {
        const char* name;
        std::function<void()> change;
    } changes[] = {
        {"moved", [&] { sprite->transform().localPosition.x += 0.01f; }},
        {"turned", [&] { sprite->transform().localRotation += 1; }},
        {"faded", [&] { sprite->color.a = 0.5f; }},
        {"resized",
         [&] {
             sprite->size = {2, 1};
         }},
        {"textured", [&] { sprite->texture = checker; }},
        {"hidden", [&] { sprite->SetEnabled(false); }},
        {"shown", [&] { sprite->SetEnabled(true); }},
        {"another drawn",
         [&] {
             Sprite({2, 2}, {1, 1}, Color::White());
         }},
        {"background", [&] { camera->backgroundColor = Color::Black(); }},
        {"camera moved", [&] { camera->transform().localPosition.y += 0.5f; }},
    };
    // The changes build on each other and their order matters: "shown" is a change only because
    // "hidden" came before it.
    for (const auto& c : changes) EXPECT_EQ(presentedAfter(c.change), 1u) << c.name;

    // A drift too small to see is not drawn, however many frames it takes; once it adds up
    // to a visible step from the picture on screen, it is.
    const float pixel = 2 * camera->orthographicSize / 960;  // world units a pixel
    // One sixteenth of the smallest step the fingerprint tells apart. Three such moves make 3/16
    // of a step and must stay undrawn; up to 16 more make 19/16, which must cross one.
    const float drift = pixel / (16 * Canvas::kFingerprintSubpixels);
    sprite->transform().localPosition.x = 0;  // its corners on whole pixels
    sprite->transform().localRotation = 0;
    scene.Tick(1.f / 60);
    uint64_t drifting = renderer->FramesPresented();
    for (int frame = 0; frame < 3; ++frame) {
        sprite->transform().localPosition.x += drift;
        scene.Tick(1.f / 60);
    }
    EXPECT_EQ(renderer->FramesPresented(), drifting) << "a drift of under a fraction of a pixel";
    // Stops at the first new frame, so exactly one more is expected however soon the step is
    // crossed.
    for (int frame = 0; frame < 16 && renderer->FramesPresented() == drifting; ++frame) {
        sprite->transform().localPosition.x += drift;
        scene.Tick(1.f / 60);
    }
    EXPECT_EQ(renderer->FramesPresented(), drifting + 1) << "the drift added up";

    // Whatever stays unseen (a texture changed in place), it is drawn again before long.
    uint64_t before = renderer->FramesPresented();
    // The loop above ended on a presented frame, so this many still ticks must hold exactly one
    // forced redraw.
    for (int frame = 0; frame < Renderer::kMostFramesKept; ++frame) scene.Tick(1.f / 60);
    EXPECT_EQ(renderer->FramesPresented() - before, 1u);
}

TEST_F(RendererTest, AReplayedFrameOrAnExcerptDrawsWhatDrawingItDirectlyWould) {
    Texture checker = Solid("replay_checker", {Color::White(), Color::Black(), Color::Black(), Color::White()}, 2);
    Canvas& canvas = renderer->GetCanvas();
    const Color clearTo{0.1f, 0.2f, 0.3f, 1};
    auto paint = [&] {
        canvas.FillRect({4, 4, 40, 20}, {1, 0, 0, 0.5f});
        canvas.PushClip({0, 0, 32, 64});  // the left half only
        // The clip at x 32 cuts through this rectangle, which runs from 8.3 to 56.3, and its edges
        // lie between pixels. A lost clip or a rounded position would therefore show in the
        // comparison.
        canvas.DrawTexture(checker, Rect{8.3f, 28.6f, 48, 24});
        canvas.PopClip();
        Quad bar;
        bar.dest = {40, 40, 20, 6};
        bar.rotation = 30;
        bar.tint = {0, 1, 0, 1};
        canvas.DrawTexture(Texture{}, bar);
    };
    auto paintInto = [&](const Texture& into) {
        canvas.PushTarget(into, clearTo);
        paint();
        canvas.PopTarget();
    };
    Texture direct = canvas.CreateTarget(64, 64), replayed = canvas.CreateTarget(64, 64);
    Texture scratch = canvas.CreateTarget(64, 64), excerpted = canvas.CreateTarget(64, 64);
    paintInto(direct);
    // Sends out what is still batched for the first target before recording begins.
    canvas.Flush();
    canvas.SetFingerprinting(true);
    paintInto(replayed);
    canvas.SetFingerprinting(false);
    // Draws what was recorded while fingerprinting was on, the switch to its target and the clear
    // included.
    canvas.Replay();
    // Kept while drawn elsewhere, then drawn again into a target of its own.
    canvas.PushTarget(scratch, Color::Black());
    canvas.BeginExcerpt();
    paint();
    const CanvasExcerpt excerpt = canvas.EndExcerpt();
    canvas.PopTarget();
    canvas.PushTarget(excerpted, clearTo);
    canvas.DrawExcerpt(excerpt);
    canvas.PopTarget();

    // Three pictures of 180 fill the window's width of 540, so one screenshot holds all of them.
    constexpr float kSide = 180;
    struct SideBySide : ScreenLayer {
        std::vector<Texture> shown;
        void DrawScreen(Canvas& c) override {
            for (size_t i = 0; i < shown.size(); ++i) c.DrawTexture(shown[i], Rect{kSide * float(i), 0, kSide, kSide});
        }
    } side;
    side.shown = {direct, replayed, excerpted};
    renderer->AddScreenLayer(&side);
    Shoot();
    renderer->RemoveScreenLayer(&side);
    int differing = 0, painted = 0;
    for (float y = 0.5f; y < kSide; y += 2)
        for (float x = 0.5f; x < kSide; x += 2) {
            Pixel a = AtScreen({x, y});
            // Column 1 is the replayed picture and column 2 the excerpt, each compared with the
            // same spot of the direct one. No tolerance is given, as all three are scaled up in
            // the same way.
            for (float column : {1.f, 2.f}) {
                Pixel b = AtScreen({x + column * kSide, y});
                differing += a.r != b.r || a.g != b.g || a.b != b.b;
            }
            // The clear colour in bytes: 0.1, 0.2 and 0.3 times 255 are 25.5, 51 and 76.5, rounded
            // up to 26, 51 and 77. Without this count, three empty targets would pass as equal.
            painted += a.r != 26 || a.g != 51 || a.b != 77;  // not the target's clear colour
        }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(painted, 500) << "the comparison saw what was drawn";
}

TEST_F(RendererTest, AnOpaqueFillOfTheWholeWindowLeavesOutWhatItHides) {
    Canvas& canvas = renderer->GetCanvas();
    const Vec2 size = canvas.Size();
    const Color opaque{0.9f, 0.8f, 0.6f, 1};
    auto corner = [&](float x, float y) { return Vertex{{x * size.x, y * size.y}, opaque, {}}; };
    const Vertex tl = corner(0, 0), tr = corner(1, 0), bl = corner(0, 1), br = corner(1, 1);
    // hides is true where the drawing covers every pixel of the window with full alpha, so that
    // nothing drawn on the window before it can show.
    struct Case {
        const char* name;
        std::function<void()> draw;
        bool hides;
    } cases[] = {
        {"the window",
         [&] {
             canvas.FillRect({0, 0, size.x, size.y}, opaque);
         },
         true},
        {"beyond it",
         [&] {
             canvas.FillRect({-20, -30, size.x + 60, size.y + 90}, opaque);
         },
         true},
        {"two triangles, one diagonal",
         [&] {
             canvas.DrawGeometry({}, std::vector<Vertex>{tl, tr, br, tl, br, bl});
         },
         true},
        {"two triangles on one side",
         [&] {
             // Each triangle is half the window, so their areas add up to all of it, but they
             // overlap at the top and leave a wedge at the bottom bare. Adding up areas is not
             // enough to call the window covered.
             canvas.DrawGeometry({}, std::vector<Vertex>{tl, tr, br, tl, tr, bl});
         },
         false},
        {"one triangle",
         [&] {
             canvas.DrawGeometry({}, std::vector<Vertex>{tl, tr, br});
         },
         false},
        {"short of an edge",
         [&] {
             canvas.FillRect({0, 0, size.x, size.y - 1}, opaque);
         },
         false},
        {"see-through",
         [&] {
             // Even at 0.99 a little of what lies behind comes through, so it has to be drawn.
             canvas.FillRect({0, 0, size.x, size.y}, {0.9f, 0.8f, 0.6f, 0.99f});
         },
         false},
        {"clipped",
         [&] {
             canvas.PushClip({0, 0, size.x / 2, size.y});
             canvas.FillRect({0, 0, size.x, size.y}, opaque);
             canvas.PopClip();
         },
         false},
    };
    Texture target = canvas.CreateTarget(16, 16);
    Texture checker = Solid("fill_checker", {Color::White(), Color::Black(), Color::Black(), Color::White()}, 2);
    for (const Case& c : cases) {
        canvas.SetFingerprinting(true);
        canvas.Clear(Color::Black());
        canvas.DrawTexture(checker, Rect{10, 10, 40, 40});  // under the fill
        canvas.PushTarget(target, Color::Clear());          // into a target: kept either way
        canvas.FillRect({0, 0, 8, 8}, Color::Red());
        canvas.PopTarget();
        c.draw();
        canvas.DrawTexture(target, Rect{100, 100, 16, 16});  // over it
        canvas.Flush();
        canvas.SetFingerprinting(false);
        // Set to zero after the recording, so that only the calls made by Replay() are counted.
        canvas.ResetDrawCalls();
        canvas.Replay();
        // Four draws are recorded: the checker, the red square in the target, the fill and the
        // target over it. Where the fill hides, the count of 2 leaves room only for the square and
        // the target, so the fill itself costs no draw call either.
        EXPECT_EQ(canvas.DrawCalls(), c.hides ? 2 : 4) << c.name;
    }
}

TEST_F(RendererTest, LineCoversItsPathAndSpacesBeyondItsWidth) {
    auto* line = scene.CreateObject("Line")->AddComponent<LineRenderer>();
    line->points = {{-2, 0}, {0, 0}, {0, 2}};
    // Half of it, 0.15, lies on each side of the path, so a point 0.4 away is well outside.
    line->width = 0.3f;
    line->SetColor(Color::White());
    Shoot();
    ExpectNear(At({-1, 0}), Color::White(), "on the first segment");
    ExpectNear(At({0.1f, 0.1f}), Color::White(), "round join");
    ExpectNear(At({-1, 0.4f}), kBackground, "beyond half the width");
}

TEST_F(RendererTest, ADrawnPoseCarriesTheObjectsChildrenUntilCodeMovesIt) {
    GameObject* body = scene.CreateObject("Body");
    SpriteRenderer* sprite = Sprite({0, 1}, {1, 1}, Color::Red());
    sprite->transform().SetParent(&body->transform(), false);
    auto* line = scene.CreateObject("Line", &body->transform())->AddComponent<LineRenderer>();
    // The points are then relative to the body, so the line follows its drawn pose as the child
    // sprite does.
    line->useWorldSpace = false;
    line->points = {{-1, -1}, {1, -1}};
    line->width = 0.3f;
    line->SetColor({0, 1, 0, 1});
    // A quarter turn about the origin, then one unit right: (0, 1) shows at (0, 0), y = -1 at x = 2.
    body->transform().SetDrawnPose({1, 0}, 90);
    Shoot();
    ExpectNear(At({0, 0}), Color::Red(), "sprite at its drawn place");
    ExpectNear(At({0, 1}), kBackground, "not at its real one");
    // The line's ends (-1, -1) and (1, -1) turn to (1, -1) and (1, 1), then move right to x = 2,
    // so it stands there from y -1 to 1.
    ExpectNear(At({2, 0.5f}), {0, 1, 0, 1}, "line turned upright");
    ExpectNear(At({0, -1}), kBackground, "not lying where it is");

    // Setting the position ends the drawn pose, its turn included. From (0, 0.5) the sprite shows
    // at y 1 + 0.5 and the line lies flat at y -1 + 0.5.
    body->transform().localPosition = {0, 0.5f};
    Shoot();
    ExpectNear(At({0, 1.5f}), Color::Red(), "moved by code: the sprite is drawn where it is");
    ExpectNear(At({0.5f, -0.5f}), {0, 1, 0, 1}, "and so is the line");
    ExpectNear(At({0, 0}), kBackground, "the drawn place let go");
}

TEST_F(RendererTest, ATextureThisCanvasCannotShowDrawsNothing) {
    // A render target belongs to the canvas that made it; another window cannot draw it.
    Scene elsewhere;
    auto other = Renderer::Create(elsewhere, RendererDef{.width = 64, .height = 64, .hidden = true, .vsync = false});
    // An assertion and not a skip: the fixture already got a window, so a display is there.
    ASSERT_TRUE(other);
    Sprite({0, 0}, {2, 2}, Color::White(), other->GetCanvas().CreateTarget(8, 8));
    Shoot();
    ExpectNear(At({0, 0}), kBackground, "no white box in its place");
}

TEST_F(RendererTest, ATextLineTooWideForATextureIsRefusedOnce) {
    struct Banner : ScreenLayer {
        std::string text = std::string(2000, 'W');  // far wider than any texture
        void DrawScreen(Canvas& canvas) override { canvas.DrawText(text, {0, 0}, {"DejaVuSans.ttf", 64}); }
    } banner;
    renderer->AddScreenLayer(&banner);
    int errors = 0;
    // Counts errors only, whatever else is logged. The sink writes to a local, so it is removed
    // before the test returns.
    int sink = AddLogSink([&](LogLevel level, const std::string&) { errors += level == LogLevel::Error; });
    // Keeps the expected error out of the test output; the sink still receives it.
    SetStderrLogging(false);
    for (int frame = 0; frame < 3; ++frame) renderer->DrawFrame();
    SetStderrLogging(true);
    RemoveLogSink(sink);
    renderer->RemoveScreenLayer(&banner);
    EXPECT_EQ(errors, 1) << "one line, not one a frame";
    // Asked for directly, the same text gives an empty texture instead of a cut-off one.
    EXPECT_FALSE(renderer->GetCanvas().TextTexture(banner.text, {"DejaVuSans.ttf", 64}));
}

// Measuring is static and needs only a style, so no renderer is created.
TEST(Text, MeasuresWithoutAWindow) {
    TextStyle style{"DejaVuSans.ttf", 32, Color::White()};
    Vec2 one = Canvas::MeasureText("Level 1", style);
    Vec2 longer = Canvas::MeasureText("Level 100", style);
    EXPECT_GT(one.x, 0);
    EXPECT_GT(longer.x, one.x);
    EXPECT_GE(Canvas::LineHeight(style), one.y * 0.9f);
    EXPECT_GT(Canvas::MeasureText("关卡", style).x, 0) << "from the fallback font";
}

TEST_F(RendererTest, AnOffScreenCameraFilmsOnlyItsLayerIntoItsTexture) {
    // Green on layer 3, with a red sprite of the default layer beside it.
    SpriteRenderer* filmed = Sprite({100, 0}, {1, 1}, {0, 1, 0, 1});
    filmed->layer = 3;
    Sprite({100.5f, 0}, {1, 1}, Color::Red());
    // On layer 3 too, in the main view, which leaves that layer out.
    Sprite({-1.5f, 2}, {1, 1}, {0, 1, 0, 1})->layer = 3;
    // The mask has one bit a layer. This one clears bit 3 and keeps the others, while the film
    // camera below keeps bit 3 alone.
    camera->cullingMask = ~(1u << 3);
    Camera* film = scene.CreateObject("Film")->AddComponent<Camera>();
    film->transform().localPosition = {100, 0};
    // This is half the view's height, so the film shows x 99 to 101 at 32 pixels a unit.
    film->orthographicSize = 1;  // a 2 x 2 view over 64 pixels
    film->backgroundColor = {0, 0, 1, 1};
    film->cullingMask = 1u << 3;
    film->targetTexture = renderer->GetCanvas().CreateTarget(64, 64, "film");
    ASSERT_TRUE(film->targetTexture);
    EXPECT_EQ(Camera::Main(), camera) << "a camera with a texture never draws the screen";
    EXPECT_EQ(film->ViewSize(), (Vec2{64, 64}));
    // The film shown on the main view, at (0, 0), 2 units across like the film's view.
    Sprite({0, 0}, {2, 2}, Color::White(), film->targetTexture);
    Shoot();
    ExpectNear(At({0, 0}), {0, 1, 0, 1}, "the filmed sprite, middle of the film");
    // This point shows x 100.75 of the film, which the red sprite covers from 100 to 101. Blue
    // here means the mask left it out, not that it was out of view.
    ExpectNear(At({0.75f, 0}), {0, 0, 1, 1}, "the film leaves out the default layer");
    ExpectNear(At({0.75f, 0.75f}), {0, 0, 1, 1}, "the film's background");
    ExpectNear(At({-1.5f, 2}), kBackground, "the main camera leaves out layer 3");
}

TEST(PaintAhead, LaysTheFrameOutInOrderWithoutAWindow) {
    // What each part was asked to draw on, in order; the world only through the main camera.
    static std::vector<std::string> asked;
    asked.clear();
    struct World : WorldRenderer {
        void DrawWorld(WorldCanvas& canvas) override {
            // The suffix makes the comparison fail if a canvas that can really draw is passed in.
            asked.push_back(canvas.canvas().CanDraw() ? "world on a window" : "world");
        }
        float Alpha() const override { return 1; }
        void SetAlpha(float) override {}
    };
    struct Layer : ScreenLayer {
        std::string name;
        explicit Layer(std::string n) : name(std::move(n)) {}
        void DrawScreen(Canvas& canvas) override { asked.push_back(canvas.CanDraw() ? name + " on a window" : name); }
    };
    Scene scene;
    scene.CreateObject("Main Camera")->AddComponent<Camera>();
    scene.CreateObject("Thing")->AddComponent<World>();
    Layer under("under"), over("over");
    Renderer::PaintAhead(scene, {&under, &over});
    EXPECT_EQ(asked, (std::vector<std::string>{"world", "under", "over"}));
}

TEST(SoftwareRasterThreads, TwoPerPhoneScreenOfPixelsWithinTheCores) {
    // The expected count is two for each 540 x 960 pixels begun, capped by the cores but never
    // under two. For example, 541 x 960 begins a second screen and gets 4, and 1080 x 1920 would
    // get 8 but is held to 6 by six cores.
    struct Case {
        int width, height, cores, threads;
    } const cases[] = {
        {540, 960, 16, 2},    // the game's window
        {100, 100, 16, 2},    // never fewer than two
        {541, 960, 16, 4},    // a little over one screen
        {1080, 1920, 16, 8},  // four screens
        {1080, 1920, 6, 6},   // no more than the cores
        {540, 960, 1, 2},     // one core still gets two, as Mesa would start more
        {0, -5, 16, 2},       // a nonsense size reads as the smallest
    };
    for (const Case& c : cases)
        EXPECT_EQ(SoftwareRasterThreads(c.width, c.height, c.cores), c.threads) << c.width << "x" << c.height;
}

TEST(SoftwareRasterThreads, ACountSetBeforehandIsKept) {
    const char* before = std::getenv("LP_NUM_THREADS");
    // Copied because setenv may invalidate the text that getenv returned; afterwards the pointer
    // only tells whether the variable was set.
    const std::string saved = before ? before : "";
    setenv("LP_NUM_THREADS", "7", 1);
    SuggestSoftwareRasterThreads(540, 960);
    EXPECT_STREQ(std::getenv("LP_NUM_THREADS"), "7");
    // A variable that was not set is removed again, not left empty, so later tests see the
    // environment as it was. The check above is an EXPECT, so this runs even when it fails.
    if (before)
        setenv("LP_NUM_THREADS", saved.c_str(), 1);
    else
        unsetenv("LP_NUM_THREADS");
}
