#pragma once
// Screen-space drawing: what the UI and the world renderers draw through.
//
// Contract (kept stable; the UI builds on it):
// - Coordinates are pixels of the current target (the window, or a render target texture),
//   origin top left, y down. Size() gives the target's pixel size.
// - Rotations are degrees counter-clockwise as seen on screen, like the world's.
// - Colours are straight-alpha floats 0..1; a tint multiplies the texture.
// - An empty Texture draws the vertex colour alone (a flat fill).
// - Draws are batched: consecutive draws with the same texture (and clip and target) become
//   one SDL_RenderGeometry call. Order is kept: later draws cover earlier ones.
// - Textures by name: TextureCache::Main().Get("name").
// - Text: one line of UTF-8 per call; the caller lays out lines (LineHeight gives the step).
//   Fonts are file names looked up in the font directory (or a path); characters the font
//   lacks (CJK in DejaVu) come from the fallback font. Measuring works without a window.
// - Clips nest: PushClip intersects with the enclosing clip; every push needs its pop.
// - PushTarget/PopTarget redirect drawing into a texture made by CreateTarget; the texture can
//   then be drawn like any other. Each target keeps its own clip stack.
// - A Canvas made without a renderer (headless) ignores draws and still measures text; its
//   Size() is the screen size the cameras use (Camera::ScreenSize()).
// - The UI draws after the world: implement ScreenLayer and register it with the Renderer
//   (scene.System<Renderer>()->AddScreenLayer(layer, order)); lower orders draw first.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/render/CanvasExcerpt.h"
#include "engine/render/FrameFingerprint.h"
#include "engine/render/Texture.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

struct Vertex {
    Vec2 position;  // pixels
    Color color = Color::White();
    Vec2 uv;  // 0..1 across the texture, (0,0) its top left
};

// A textured, tinted rectangle.
struct Quad {
    Rect dest;                   // pixels
    std::optional<Rect> source;  // texels of the texture; the whole texture when unset
    Color tint = Color::White();
    float rotation = 0;      // degrees counter-clockwise, about the pivot
    Vec2 pivot{0.5f, 0.5f};  // fraction of dest, (0,0) its top left
    bool flipX = false;
    bool flipY = false;
};

// Border widths of a nine-slice image, in texels.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;
};

struct TextStyle {
    std::string font = "DejaVuSans.ttf";
    int pixelSize = 32;
    Color color = Color::White();
};

class Canvas;

// Draws in screen space after the world (the UI).
class ScreenLayer {
public:
    virtual ~ScreenLayer() = default;
    virtual void DrawScreen(Canvas& canvas) = 0;
};

class Canvas {
public:
    // renderer may be null: a measuring-only canvas.
    explicit Canvas(SDL_Renderer* renderer = nullptr);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    bool CanDraw() const { return renderer_ != nullptr; }
    Vec2 Size() const;  // of the current target

    void DrawTexture(const Texture& texture, const Quad& quad);
    void DrawTexture(const Texture& texture, Rect dest, Color tint = Color::White());
    void FillRect(Rect dest, Color color);
    // The borders keep their size (times borderScale pixels a texel); the middle stretches.
    void DrawNineSlice(const Texture& texture, Rect dest, Insets borders, float borderScale = 1,
                       Color tint = Color::White());
    // Triangles: three indices each, or the vertices taken three at a time when indices is empty.
    void DrawGeometry(const Texture& texture, std::span<const Vertex> vertices, std::span<const int> indices = {});

    // Draws one line with its top left at topLeft; returns its size in pixels.
    Vec2 DrawText(std::string_view utf8, Vec2 topLeft, const TextStyle& style);
    static Vec2 MeasureText(std::string_view utf8, const TextStyle& style);
    // The line drawn in white (tint it to colour it); for text that is rotated or in the world.
    // Empty on a measuring-only canvas, for empty text, or for a line wider than a texture
    // can hold (TextureCache::kMaxSide; one log line).
    Texture TextTexture(std::string_view utf8, const TextStyle& style);
    static float LineHeight(const TextStyle& style);
    static void SetFontDirectory(std::string directory);
    static void SetFallbackFont(std::string font);

    void PushClip(Rect rect);
    void PopClip();

    // A texture that can be drawn into; empty on a measuring-only canvas.
    Texture CreateTarget(int width, int height, std::string name = "target");
    void PushTarget(const Texture& target, std::optional<Color> clearTo = Color::Clear());
    // Whether the texture is a render target made by this canvas (one from a canvas that is
    // gone cannot be drawn into).
    bool IsOwnTarget(const Texture& target) const;
    void PopTarget();

    // Keeps what is drawn on the current target from now until EndExcerpt, one excerpt at a
    // time (what goes into other targets meanwhile is left out; drawing those targets is not).
    void BeginExcerpt();
    CanvasExcerpt EndExcerpt();
    // Draws an excerpt again on the current target, inside the current clip.
    void DrawExcerpt(const CanvasExcerpt& excerpt);

    // Renderer side. Clear starts a frame on the window; Flush sends the pending batch.
    void Clear(Color color);
    void Flush();
    int DrawCalls() const { return drawCalls_; }
    void ResetDrawCalls() { drawCalls_ = 0; }
    // Off: one call per draw. Only for measuring what batching saves.
    void SetBatching(bool on) { batching_ = on; }
    // On: nothing reaches the GPU; what would have is added to Fingerprint() instead, so a
    // frame can be compared with the last one drawn before spending anything on it (a move too
    // small to see leaves it unchanged: kFingerprintSubpixels). It is kept as well: Replay()
    // then draws it without laying the frame out again. Turning it on starts a new fingerprint
    // and recording; turning it off keeps the ones made.
    void SetFingerprinting(bool on);
    // Sends what was drawn while fingerprinting, exact positions and all, and lets it go.
    void Replay();
    uint64_t Fingerprint() const { return fingerprint_.Value(); }
    // The fingerprint tells positions apart to 1/kFingerprintSubpixels of a pixel.
    static constexpr float kFingerprintSubpixels = 8;

private:
    struct TextCache;
    struct TargetState {
        Texture target;  // empty: the window
        std::vector<Rect> clips;
        bool usable = true;  // false: a bad target, its draws are dropped
    };
    struct ClipRect {
        int x = 0, y = 0, width = 0, height = 0;
    };
    // One call to the GPU, as recorded while fingerprinting.
    struct Step {
        enum class Kind { Clear, Target, Clip, Draw } kind;
        Color color{};                   // Clear: its colour; Target: what it is cleared to
        bool clears = false;             // Target
        Texture texture{};               // Target (empty: the window); Draw
        std::optional<ClipRect> clip{};  // Clip: none for no clip
        size_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;  // Draw
    };
    SDL_Texture* GpuTexture(const Texture& texture);
    void Append(const Texture& texture, std::span<const Vertex> vertices, std::span<const int> indices);
    void ApplyClip();
    // An opaque flat fill of the whole window, as a fingerprinted frame records it: it hides
    // everything drawn there since the frame's clear, which becomes a clear to its colour.
    bool CoversWindow(std::span<const Vertex> vertices, std::span<const int> indices) const;
    bool FillWindow(Color color);
    void UseBatchTexture(const Texture& texture);
    // Adds a batch made elsewhere (an excerpt's) to the one being gathered.
    void AppendSent(const Texture& texture, const float* positions, const uint8_t* colors, const float* uvs,
                    size_t vertexCount, const int* indices, size_t indexCount);
    void KeepInExcerpt(const float* positions, const uint8_t* colors, const float* uvs, size_t vertexCount,
                       const int* indices, size_t indexCount);
    bool Discarding() const;
    // What reaches the GPU, drawn now or replayed.
    void SendClear(Color color);
    void SendTarget(const Texture& target, std::optional<Color> clearTo);
    void SendClip(const std::optional<ClipRect>& clip);
    void SendDraw(const Texture& texture, const float* positions, const uint8_t* colors, const float* uvs,
                  size_t vertexCount, const int* indices, size_t indexCount);
    void ForgetRecording();

    SDL_Renderer* renderer_;
    uint64_t id_;
    std::vector<TargetState> targets_;
    Texture batchTexture_;
    // The batch being gathered; while fingerprinting, after the frame's earlier batches, which
    // stay for Replay.
    std::vector<float> positions_;
    std::vector<uint8_t> colors_;  // r g b a bytes a vertex
    std::vector<float> uvs_;
    std::vector<int> indices_;
    size_t batchVertex_ = 0, batchIndex_ = 0;  // where the batch being gathered starts
    std::unique_ptr<TextCache> text_;
    int drawCalls_ = 0;
    bool batching_ = true;
    bool fingerprinting_ = false;
    FrameFingerprint fingerprint_;
    std::vector<Step> recording_;  // its draws' vertices are in the batch arrays
    std::optional<CanvasExcerpt> excerpt_;
    size_t excerptTarget_ = 0;  // the excerpt's target: how deep in targets_
};

}  // namespace engine
