/*
 * Turns quads, nine-slices, text and raw triangles into batches of SDL geometry, under a stack of
 * render targets that each have their own stack of clips. Draws end in Append, which gathers
 * vertices until the texture changes; Flush then sends the batch or, while fingerprinting, hashes
 * it and records it as a step. Clip, target and clear changes flush first, so that earlier draws
 * keep the state they were made under. Replay sends the recorded steps later, from the same vertex
 * arrays. An excerpt copies flushed batches so that they can be drawn again.
 */
#include "engine/render/Canvas.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/TextureCache.h"
#include "engine/render/TextureData.h"

namespace engine {
namespace {

// Text textures not drawn for this many frames are dropped.
constexpr int64_t kTextKeepFrames = 120;

// Never destroyed: textures in static caches ask it while the program exits.
std::unordered_set<uint64_t>& LiveCanvases() {
    static auto* live = new std::unordered_set<uint64_t>;
    return *live;
}

// Rounds to the nearest byte after clamping: 0.5 becomes 128 and 1.7 becomes 255.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

// Rectangles that lie apart give a size of 0, not a negative one: spans 0 to 10 and 20 to 25 give
// x 20, width 0. Discarding reads that as nothing visible.
Rect Intersect(Rect a, Rect b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// Two triangles sharing the diagonal from corner 0 to corner 2, for corners listed in order around
// the quad.
const int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

// SDL 2.26's desktop GL renderer, drawing without shaders, turns texturing off as it makes a
// texture but goes on believing it on, and the textured draws after it come out in flat
// colour. Binding the new texture and letting go of it puts the two back in step.
void KeepTexturingInStep(SDL_Texture* made) {
    // The bind fails on renderers that are not OpenGL; there is then nothing to let go of.
    if (SDL_GL_BindTexture(made, nullptr, nullptr) == 0) SDL_GL_UnbindTexture(made);
}

}  // namespace

// Ids start at 1, so 0 can mark a texture that no canvas owns.
bool CanvasAlive(uint64_t id) { return id != 0 && LiveCanvases().count(id) > 0; }

// Rendered text lines by font, pixel size and string. Its frame count moves on with Canvas::Clear,
// not with time.
struct Canvas::TextCache {
    struct Entry {
        Texture texture;
        int64_t lastUsed = 0;
    };
    std::unordered_map<std::string, Entry> entries;
    int64_t frame = 0;

    void NextFrame() {
        ++frame;
        // A line last used in frame 10 is still kept in frame 130 and goes in frame 131, when the
        // difference passes 120.
        std::erase_if(entries, [&](const auto& e) { return frame - e.second.lastUsed > kTextKeepFrames; });
    }
};

Canvas::Canvas(SDL_Renderer* renderer) : renderer_(renderer), text_(std::make_unique<TextCache>()) {
    static uint64_t nextId = 1;
    id_ = nextId++;
    LiveCanvases().insert(id_);
    // The bottom entry is the window, marked by an empty target texture. PopTarget and Clear leave
    // it in place, so targets_.back() can be used without a check.
    targets_.push_back({});
    // Untextured geometry blends by the draw blend mode, which SDL starts at "none".
    if (renderer_) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// From here on CanvasAlive denies this id, so another canvas that uploads one of its textures
// overwrites the old handle without destroying it.
Canvas::~Canvas() { LiveCanvases().erase(id_); }

// The pushed target decides first, then the renderer's output; without a renderer the camera's
// screen size stands in, so layout still has numbers to work with.
Vec2 Canvas::Size() const {
    if (const Texture& target = targets_.back().target) return {float(target.Width()), float(target.Height())};
    if (!renderer_) return Camera::ScreenSize();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {float(w), float(h)};
}

// Uploads at first use and keeps the handle in the texture's shared data. There is room for one
// handle, so a texture drawn by a second canvas is uploaded anew there and its first handle
// destroyed; going back and forth uploads each time.
SDL_Texture* Canvas::GpuTexture(const Texture& texture) {
    TextureData* data = texture.Data();
    if (!data) return nullptr;
    if (data->gpu && data->owner == id_) return data->gpu;
    if (!data->pixels) return nullptr;  // another canvas's render target
    if (data->gpu && CanvasAlive(data->owner)) SDL_DestroyTexture(data->gpu);
    data->gpu = SDL_CreateTextureFromSurface(renderer_, data->pixels);
    // After a failed upload owner is 0 and gpu null, so the next draw of this texture tries again.
    data->owner = data->gpu ? id_ : 0;
    if (!data->gpu) {
        Log(LogLevel::Error, "Texture '" + data->name + "' does not upload: " + SDL_GetError());
        return nullptr;
    }
    KeepTexturingInStep(data->gpu);
    SDL_SetTextureBlendMode(data->gpu, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(data->gpu, SDL_ScaleModeLinear);
    return data->gpu;
}

// ApplyClip sends no clip at all when the current one is empty, so draws have to be dropped here
// or they would come out unclipped.
bool Canvas::Discarding() const {
    const TargetState& top = targets_.back();
    if (!top.usable) return true;
    return !top.clips.empty() && (top.clips.back().width <= 0 || top.clips.back().height <= 0);
}

// The flush comes before the assignment because Flush draws the waiting vertices with
// batchTexture_.
void Canvas::UseBatchTexture(const Texture& texture) {
    if (texture == batchTexture_) return;
    Flush();
    batchTexture_ = texture;
}

void Canvas::Append(const Texture& texture, std::span<const Vertex> vertices, std::span<const int> indices) {
    if (!renderer_ || vertices.empty() || Discarding()) return;
    // An opaque flat draw over the whole window hides what is under it, so it is folded into the
    // recorded clear. FillWindow refuses when no clear was recorded, and the draw then goes the
    // normal way.
    if (fingerprinting_ && !texture && CoversWindow(vertices, indices) && FillWindow(vertices[0].color)) return;
    UseBatchTexture(texture);
    // Premultiplied textures need tints multiplied by their own alpha as well: (1, 0.5, 0) at
    // alpha 0.5 is stored as bytes 128, 64, 0, 128. Other textures leave that to the blend mode.
    bool premultiply = texture && texture.Data()->premultiplied;
    // Indices count from the batch's first vertex.
    int base = static_cast<int>(positions_.size() / 2 - batchVertex_);
    for (const Vertex& v : vertices) {
        positions_.push_back(v.position.x);
        positions_.push_back(v.position.y);
        float m = premultiply ? v.color.a : 1.f;
        colors_.insert(colors_.end(),
                       {ToByte(v.color.r * m), ToByte(v.color.g * m), ToByte(v.color.b * m), ToByte(v.color.a)});
        uvs_.push_back(v.uv.x);
        uvs_.push_back(v.uv.y);
    }
    int count = static_cast<int>(vertices.size());
    // Without indices each three vertices make a triangle and one or two left over are ignored: 7
    // vertices give 2 triangles.
    if (indices.empty()) {
        for (int i = 0; i + 2 < count; i += 3) indices_.insert(indices_.end(), {base + i, base + i + 1, base + i + 2});
    } else {
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            if (std::any_of(indices.begin() + i, indices.begin() + i + 3, [&](int k) { return k < 0 || k >= count; }))
                continue;  // a bad triangle is dropped, not read out of bounds
            // With one quad already waiting base is 4, so the next quad's 0, 2, 3 become 4, 6, 7.
            indices_.insert(indices_.end(), {base + indices[i], base + indices[i + 1], base + indices[i + 2]});
        }
    }
    if (!batching_) Flush();
}

// Append for data that has been through it once, as an excerpt's has: colours are already bytes
// with any alpha multiplied in, so multiplying again would darken them, and bad triangles are
// already gone.
void Canvas::AppendSent(const Texture& texture, const float* positions, const uint8_t* colors, const float* uvs,
                        size_t vertexCount, const int* indices, size_t indexCount) {
    if (!renderer_ || vertexCount == 0 || Discarding()) return;
    UseBatchTexture(texture);
    const int base = static_cast<int>(positions_.size() / 2 - batchVertex_);
    positions_.insert(positions_.end(), positions, positions + 2 * vertexCount);
    colors_.insert(colors_.end(), colors, colors + 4 * vertexCount);
    uvs_.insert(uvs_.end(), uvs, uvs + 2 * vertexCount);
    for (size_t i = 0; i < indexCount; ++i) indices_.push_back(base + indices[i]);
    if (!batching_) Flush();
}

// Says yes only for one opaque colour whose triangles provably fill the window, with no target or
// clip pushed. A needless no costs an ordinary draw; a wrong yes would make FillWindow throw away
// drawing that is still visible.
bool Canvas::CoversWindow(std::span<const Vertex> vertices, std::span<const int> indices) const {
    if (targets_.size() != 1 || !targets_[0].clips.empty() || vertices.size() < 3) return false;
    const Vec2 size = Size();
    float x0 = vertices[0].position.x, y0 = vertices[0].position.y, x1 = x0, y1 = y0;
    for (const Vertex& v : vertices) {
        if (v.color.a < 1 || !(v.color == vertices[0].color)) return false;
        // Every vertex of a cover lies on or beyond the window's edges: most flat draws stop here.
        const Vec2 p = v.position;
        if ((p.x > 0 && p.x < size.x) || (p.y > 0 && p.y < size.y)) return false;
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    if (x0 > 0 || y0 > 0 || x1 < size.x || y1 < size.y) return false;
    // Corners of the box: 0 top left, 1 top right, 2 bottom left, 3 bottom right.
    auto corner = [&](int i) {
        // Returns -1 for an index outside the vertices or a vertex off the box's corners; the
        // caller then gives up on the cover.
        if (i < 0 || size_t(i) >= vertices.size()) return -1;
        const Vec2 p = vertices[size_t(i)].position;
        if ((p.x != x0 && p.x != x1) || (p.y != y0 && p.y != y1)) return -1;
        return (p.x == x1 ? 1 : 0) + (p.y == y1 ? 2 : 0);
    };
    unsigned without = 0;  // bit k: a triangle of the three corners other than k
    const size_t count = indices.empty() ? vertices.size() : indices.size();
    for (size_t t = 0; t + 2 < count; t += 3) {
        int c[3];
        for (size_t k = 0; k < 3; ++k) {
            c[k] = corner(indices.empty() ? int(t + k) : indices[t + k]);
            if (c[k] < 0) return false;
        }
        // Corner numbers add up to 6, so 6 minus the three present is the missing one. FillRect's
        // triangles have corners 0, 1, 3 and 0, 3, 2: they lack 2 and 1, which sets 0b0110. A
        // triangle that repeats a corner has no area and does not count.
        if (c[0] != c[1] && c[1] != c[2] && c[0] != c[2]) without |= 1u << (6 - c[0] - c[1] - c[2]);
    }
    // The triangles without two opposite corners meet along the other diagonal: the whole box.
    return (without & 0b1001) == 0b1001 || (without & 0b0110) == 0b0110;
}

// Makes a whole-window fill the colour of the latest clear and drops the window draws it hides.
// The flush puts the waiting batch into the recording first, so that it is dropped with them.
bool Canvas::FillWindow(Color color) {
    Flush();
    auto clear =
        std::find_if(recording_.rbegin(), recording_.rend(), [](const Step& s) { return s.kind == Step::Kind::Clear; });
    if (clear == recording_.rend()) return false;
    // What went into targets meanwhile stays: the window may show it later.
    bool onWindow = true;
    // clear.base() is the step just after the clear. Target steps flip onWindow as they pass: from
    // draw, target T, draw, window, draw, only the first and last draw go. Clip and target steps
    // stay, so Replay ends in the same state. The vertex arrays keep the dropped draws' data,
    // since the remaining steps refer to them by offset.
    recording_.erase(std::remove_if(clear.base(), recording_.end(),
                                    [&](const Step& s) {
                                        if (s.kind == Step::Kind::Target) onWindow = !s.texture;
                                        return s.kind == Step::Kind::Draw && onWindow;
                                    }),
                     recording_.end());
    clear->color = color;
    // The dropped draws have already gone into the fingerprint, so the new colour is added to them
    // rather than replacing them.
    fingerprint_.Value(color);
    // An excerpt begun on the window starts over as the fill alone, because what it held is now
    // covered.
    if (excerpt_ && excerptTarget_ == 1) {
        excerpt_ = CanvasExcerpt{};
        excerpt_->fill_ = color;
    }
    return true;
}

// Copies a flushed batch into the open excerpt. Only draws at the target depth where the excerpt
// began are kept; those into a target pushed since then reach the excerpt as the texture it is
// drawn with. Indices count from the batch's own first vertex, so they are copied unchanged.
void Canvas::KeepInExcerpt(const float* positions, const uint8_t* colors, const float* uvs, size_t vertexCount,
                           const int* indices, size_t indexCount) {
    if (!excerpt_ || targets_.size() != excerptTarget_) return;
    CanvasExcerpt& e = *excerpt_;
    const std::vector<Rect>& clips = targets_.back().clips;
    // One clip is enough for the whole batch, since PushClip and PopClip flush before they change
    // it.
    e.draws_.push_back({.texture = batchTexture_,
                        .clip = clips.empty() ? std::nullopt : std::optional<Rect>(clips.back()),
                        .firstVertex = e.positions_.size() / 2,
                        .vertexCount = vertexCount,
                        .firstIndex = e.indices_.size(),
                        .indexCount = indexCount});
    e.positions_.insert(e.positions_.end(), positions, positions + 2 * vertexCount);
    e.colors_.insert(e.colors_.end(), colors, colors + 4 * vertexCount);
    e.uvs_.insert(e.uvs_.end(), uvs, uvs + 2 * vertexCount);
    e.indices_.insert(e.indices_.end(), indices, indices + indexCount);
}

void Canvas::BeginExcerpt() {
    // Sends off what was drawn before, which would otherwise be flushed into the new excerpt.
    Flush();
    if (excerpt_) Log(LogLevel::Error, "Canvas: an excerpt was begun inside another");
    excerpt_ = CanvasExcerpt{};
    excerptTarget_ = targets_.size();
}

CanvasExcerpt Canvas::EndExcerpt() {
    // The last batch joins the excerpt only when flushed, so this comes before the excerpt is
    // taken.
    Flush();
    CanvasExcerpt kept = std::move(excerpt_).value_or(CanvasExcerpt{});
    // An optional that was moved from still holds a value; the reset is what stops Flush from
    // adding to it.
    excerpt_.reset();
    return kept;
}

// Redraws through the normal path, so the draws batch, clip and fingerprint like fresh ones. Kept
// clips are pushed and so narrow to any clip now in force.
void Canvas::DrawExcerpt(const CanvasExcerpt& excerpt) {
    if (!renderer_) return;
    if (excerpt.fill_) FillRect({0, 0, Size().x, Size().y}, *excerpt.fill_);
    for (const CanvasExcerpt::Draw& d : excerpt.draws_) {
        if (d.clip) PushClip(*d.clip);
        AppendSent(d.texture, &excerpt.positions_[2 * d.firstVertex], &excerpt.colors_[4 * d.firstVertex],
                   &excerpt.uvs_[2 * d.firstVertex], d.vertexCount, &excerpt.indices_[d.firstIndex], d.indexCount);
        if (d.clip) PopClip();
    }
}

// Ends the current batch, which is the tail of the arrays from batchVertex_ and batchIndex_ on.
// Outside fingerprinting it is sent and the arrays emptied; while fingerprinting it is hashed,
// recorded as a step and left in place. Either way the next batch starts empty.
void Canvas::Flush() {
    const size_t vertexCount = positions_.size() / 2 - batchVertex_, indexCount = indices_.size() - batchIndex_;
    if (indexCount > 0)
        KeepInExcerpt(&positions_[2 * batchVertex_], &colors_[4 * batchVertex_], &uvs_[2 * batchVertex_], vertexCount,
                      &indices_[batchIndex_], indexCount);
    if (!fingerprinting_) {
        // After a recording that was not replayed the batch starts where it ends; the recording goes.
        if (indexCount > 0)
            SendDraw(batchTexture_, &positions_[2 * batchVertex_], &colors_[4 * batchVertex_], &uvs_[2 * batchVertex_],
                     vertexCount, &indices_[batchIndex_], indexCount);
        ForgetRecording();
        return;
    }
    if (indexCount > 0) {
        const TextureData* data = batchTexture_.Data();
        // The texture counts by the addresses of its data and pixels, not by its contents: the
        // same picture loaded twice gives different fingerprints.
        fingerprint_.Value(data);
        fingerprint_.Value(data ? static_cast<const void*>(data->pixels) : nullptr);
        // Positions to a fraction of a pixel: a sprite drifting by less (a breathing hero)
        // looks the same, and is not worth a frame. The drift counts from the picture on
        // screen, so it never adds up to more unseen.
        for (size_t k = 2 * batchVertex_; k < positions_.size(); ++k)
            fingerprint_.Value(int32_t(std::lround(positions_[k] * kFingerprintSubpixels)));
        fingerprint_.Bytes(&colors_[4 * batchVertex_], 4 * vertexCount);
        fingerprint_.Bytes(&uvs_[2 * batchVertex_], 2 * vertexCount * sizeof(float));
        fingerprint_.Bytes(&indices_[batchIndex_], indexCount * sizeof(int));
        recording_.push_back({.kind = Step::Kind::Draw,
                              .texture = batchTexture_,
                              .firstVertex = batchVertex_,
                              .vertexCount = vertexCount,
                              .firstIndex = batchIndex_,
                              .indexCount = indexCount});
    }
    // The batch stays where it is, for Replay; the next one starts after it.
    batchVertex_ = positions_.size() / 2;
    batchIndex_ = indices_.size();
}

// Takes tightly packed arrays: two floats for a position, four bytes for a colour, two floats for
// a texture coordinate. An empty texture gives a null handle, with which SDL draws plain vertex
// colours.
void Canvas::SendDraw(const Texture& texture, const float* positions, const uint8_t* colors, const float* uvs,
                      size_t vertexCount, const int* indices, size_t indexCount) {
    SDL_Texture* gpu = GpuTexture(texture);
    // A texture that cannot be shown draws nothing, not a flat box in its tint.
    if (!gpu && texture) return;
    SDL_RenderGeometryRaw(renderer_, gpu, positions, sizeof(float) * 2, reinterpret_cast<const SDL_Color*>(colors),
                          sizeof(SDL_Color), uvs, sizeof(float) * 2, static_cast<int>(vertexCount), indices,
                          static_cast<int>(indexCount), sizeof(int));
    ++drawCalls_;
}

// Turning it on starts a new fingerprint, but not when it is already on. Turning it off keeps the
// recording: Replay then sends it, or the next Flush discards it.
void Canvas::SetFingerprinting(bool on) {
    if (on && !fingerprinting_) {
        Flush();  // what was drawn before goes to the GPU, not into the fingerprint
        fingerprint_.Reset();
        ForgetRecording();
    }
    fingerprinting_ = on;
}

// The steps hold offsets into these arrays, so all of them go together. The batch starts must
// return to 0 with them, or Flush would measure the next batch from beyond its end.
void Canvas::ForgetRecording() {
    recording_.clear();
    positions_.clear();
    colors_.clear();
    uvs_.clear();
    indices_.clear();
    batchVertex_ = batchIndex_ = 0;
}

// Sends the recorded steps in order through the Send functions, which do not record. It works only
// once fingerprinting is off, and the recording is gone afterwards, so a second call draws
// nothing.
void Canvas::Replay() {
    if (fingerprinting_ || !renderer_) return;
    for (const Step& step : recording_) {
        switch (step.kind) {
            case Step::Kind::Clear:
                SendClear(step.color);
                break;
            case Step::Kind::Target:
                // The clears flag tells a target pushed with a clear colour from one that is
                // merely returned to, whose pixels must stay.
                SendTarget(step.texture, step.clears ? std::optional<Color>(step.color) : std::nullopt);
                break;
            case Step::Kind::Clip:
                SendClip(step.clip);
                break;
            case Step::Kind::Draw:
                SendDraw(step.texture, &positions_[2 * step.firstVertex], &colors_[4 * step.firstVertex],
                         &uvs_[2 * step.firstVertex], step.vertexCount, &indices_[step.firstIndex], step.indexCount);
                break;
        }
    }
    ForgetRecording();
}

void Canvas::DrawTexture(const Texture& texture, const Quad& quad) {
    Rect src = quad.source.value_or(Rect{0, 0, float(texture.Width()), float(texture.Height())});
    // Without a texture the divisor is 1, which avoids dividing by a size of 0.
    float tw = texture ? float(texture.Width()) : 1.f, th = texture ? float(texture.Height()) : 1.f;
    // Source pixels become fractions of the texture: x 32 and width 32 in a texture 128 wide give
    // 0.25 to 0.5.
    float u0 = src.x / tw, v0 = src.y / th, u1 = (src.x + src.width) / tw, v1 = (src.y + src.height) / th;
    // Flipping swaps texture coordinates only, so the corners, pivot and rotation are unaffected.
    if (quad.flipX) std::swap(u0, u1);
    if (quad.flipY) std::swap(v0, v1);

    const Rect& d = quad.dest;
    // The pivot is a fraction of the destination: (0.5, 0.5) turns the quad about its centre.
    Vec2 pivot{d.x + quad.pivot.x * d.width, d.y + quad.pivot.y * d.height};
    // Counter-clockwise on a y-down screen.
    float r = quad.rotation * kDegToRad, c = std::cos(r), s = std::sin(r);
    auto place = [&](float x, float y) {
        Vec2 o{x - pivot.x, y - pivot.y};
        // At 90 degrees a point 10 to the right of the pivot lands 10 above it, at a smaller y.
        return Vec2{pivot.x + o.x * c + o.y * s, pivot.y - o.x * s + o.y * c};
    };
    // The corners go clockwise from the top left, the order kQuadIndices expects.
    Vertex v[4] = {{place(d.x, d.y), quad.tint, {u0, v0}},
                   {place(d.x + d.width, d.y), quad.tint, {u1, v0}},
                   {place(d.x + d.width, d.y + d.height), quad.tint, {u1, v1}},
                   {place(d.x, d.y + d.height), quad.tint, {u0, v1}}};
    Append(texture, v, kQuadIndices);
}

void Canvas::DrawTexture(const Texture& texture, Rect dest, Color tint) {
    Quad quad;
    quad.dest = dest;
    quad.tint = tint;
    DrawTexture(texture, quad);
}

void Canvas::FillRect(Rect dest, Color color) { DrawTexture(Texture{}, dest, color); }

// Draws a 4 by 4 grid of vertices whose corner cells keep their size while the edges and the
// middle stretch. Insets are texture pixels; borderScale changes only how large they appear, not
// what part of the texture they take.
void Canvas::DrawNineSlice(const Texture& texture, Rect dest, Insets b, float borderScale, Color tint) {
    float tw = float(std::max(1, texture.Width())), th = float(std::max(1, texture.Height()));
    // Borders wider than the rectangle shrink together so the corners still meet.
    float l = b.left * borderScale, r = b.right * borderScale, t = b.top * borderScale, btm = b.bottom * borderScale;
    // Left and right of 30 each in a width of 40 make k 60, so both shrink to 20 and the middle
    // column has no width.
    if (float k = l + r; k > dest.width && k > 0) l *= dest.width / k, r *= dest.width / k;
    if (float k = t + btm; k > dest.height && k > 0) t *= dest.height / k, btm *= dest.height / k;
    const float xs[4] = {dest.x, dest.x + l, dest.x + dest.width - r, dest.x + dest.width};
    const float ys[4] = {dest.y, dest.y + t, dest.y + dest.height - btm, dest.y + dest.height};
    // A left border of 8 pixels in a texture 64 wide ends at 0.125, however far the border was
    // shrunk above.
    const float us[4] = {0, b.left / tw, 1 - b.right / tw, 1};
    const float vs[4] = {0, b.top / th, 1 - b.bottom / th, 1};
    Vertex v[16];
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) v[j * 4 + i] = {{xs[i], ys[j]}, tint, {us[i], vs[j]}};
    // Nine cells of two triangles each, six indices a cell.
    int idx[54];
    int n = 0;
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            // a is the cell's top left vertex, a + 1 its right neighbour and a + 4 the one below.
            // The middle cell has a = 5 and gives 5, 6, 10 and 5, 10, 9.
            int a = j * 4 + i;
            for (int k : {a, a + 1, a + 5, a, a + 5, a + 4}) idx[n++] = k;
        }
    Append(texture, v, idx);
}

void Canvas::DrawGeometry(const Texture& texture, std::span<const Vertex> vertices, std::span<const int> indices) {
    Append(texture, vertices, indices);
}

// Looks the line up in the cache or renders it in white. An empty texture comes back without a
// renderer, for empty text, or when the font or rendering fails.
Texture Canvas::TextTexture(std::string_view utf8, const TextStyle& style) {
    if (!renderer_ || utf8.empty()) return {};
    // The colour is left out of the key: DrawText tints the white texture, so one entry serves the
    // same line in every colour.
    std::string key = style.font + '\n' + std::to_string(FontLibrary::PixelSize(style)) + '\n' + std::string(utf8);
    auto& entries = text_->entries;
    if (auto it = entries.find(key); it != entries.end()) {
        // This also keeps a remembered failure alive, so a line that failed is tried again only
        // after it has gone unused long enough to be dropped.
        it->second.lastUsed = text_->frame;
        return it->second.texture;
    }
    Texture texture;
    if (TTF_Font* font = FontLibrary::ForText(style, utf8)) {
        std::string line(utf8);
        // Measured first: a line no texture can hold is refused before its pixels are made.
        int width = 0, height = 0;
        SDL_Surface* rendered = nullptr;
        if (TTF_SizeUTF8(font, line.c_str(), &width, &height) == 0 &&
            (width > TextureCache::kMaxSide || height > TextureCache::kMaxSide))
            Log(LogLevel::Error, "Canvas: a text line " + std::to_string(width) + " pixels wide is not drawn");
        else
            rendered = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
        if (rendered) {
            SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(rendered);
            if (rgba) texture = Texture(TextureData::FromSurface("text", rgba));
        }
    }
    entries[key] = {texture, text_->frame};  // a failure is remembered too: no retry every frame
    return texture;
}

Vec2 Canvas::DrawText(std::string_view utf8, Vec2 topLeft, const TextStyle& style) {
    Texture texture = TextTexture(utf8, style);
    // Nothing is drawn, but the caller still gets the size the line would take, so layout comes
    // out the same without a renderer.
    if (!texture) return MeasureText(utf8, style);
    Vec2 size{float(texture.Width()), float(texture.Height())};
    DrawTexture(texture, Rect{topLeft.x, topLeft.y, size.x, size.y}, style.color);
    return size;
}

Vec2 Canvas::MeasureText(std::string_view utf8, const TextStyle& style) {
    TTF_Font* font = FontLibrary::ForText(style, utf8);
    if (!font) return {};
    // The height is set before measuring, so empty text has no width but still a line's height.
    int w = 0, h = TTF_FontHeight(font);
    if (!utf8.empty()) TTF_SizeUTF8(font, std::string(utf8).c_str(), &w, &h);
    return {float(w), float(h)};
}

float Canvas::LineHeight(const TextStyle& style) {
    TTF_Font* font = FontLibrary::ForText(style, "");
    return font ? float(TTF_FontLineSkip(font)) : 0.f;
}

void Canvas::SetFontDirectory(std::string directory) { FontLibrary::SetDirectory(std::move(directory)); }
void Canvas::SetFallbackFont(std::string font) { FontLibrary::SetFallback(std::move(font)); }

// Brings SDL's clip in line with the top of the current target's stack; PushClip, PopClip and
// PopTarget call it after changing that stack.
void Canvas::ApplyClip() {
    if (!renderer_) return;
    const auto& clips = targets_.back().clips;
    std::optional<ClipRect> clip;
    if (!clips.empty() && !Discarding()) {
        const Rect& c = clips.back();
        // Rounds outwards so that partly covered pixels are kept: x 10.4 with width 5.2 ends at
        // 15.6 and becomes x 10, width 6.
        int x0 = int(std::floor(c.x)), y0 = int(std::floor(c.y));
        clip = ClipRect{x0, y0, int(std::ceil(c.x + c.width)) - x0, int(std::ceil(c.y + c.height)) - y0};
    }
    if (!fingerprinting_) return SendClip(clip);
    fingerprint_.Value(clip.value_or(ClipRect{}));
    recording_.push_back({.kind = Step::Kind::Clip, .clip = clip});
}

void Canvas::SendClip(const std::optional<ClipRect>& clip) {
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    SDL_Rect rect{clip->x, clip->y, clip->width, clip->height};
    SDL_RenderSetClipRect(renderer_, &rect);
}

// SDL applies its clip when geometry is sent, so waiting draws are flushed before it changes. A
// nested clip is cut to the one around it and can only narrow it.
void Canvas::PushClip(Rect rect) {
    Flush();
    auto& clips = targets_.back().clips;
    clips.push_back(clips.empty() ? Rect{rect.x, rect.y, std::max(0.f, rect.width), std::max(0.f, rect.height)}
                                  : Intersect(clips.back(), rect));
    ApplyClip();
}

void Canvas::PopClip() {
    Flush();
    auto& clips = targets_.back().clips;
    if (clips.empty()) {
        Log(LogLevel::Error, "Canvas: PopClip without a PushClip");
        return;
    }
    clips.pop_back();
    ApplyClip();
}

Texture Canvas::CreateTarget(int width, int height, std::string name) {
    if (!renderer_) return {};
    // The texture may thus come out smaller or larger than asked for; its own width and height
    // tell the real size.
    width = std::clamp(width, 1, TextureCache::kMaxSide);
    height = std::clamp(height, 1, TextureCache::kMaxSide);
    SDL_Texture* gpu = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!gpu) {
        Log(LogLevel::Error, std::string("Canvas: no render target: ") + SDL_GetError());
        return {};
    }
    KeepTexturingInStep(gpu);
    // Drawing over transparent pixels leaves premultiplied colour: blend it as such.
    SDL_SetTextureBlendMode(gpu, SDL_ComposeCustomBlendMode(
                                     SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                     SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD));
    SDL_SetTextureScaleMode(gpu, SDL_ScaleModeLinear);
    // The data carries a GPU handle but no pixels, which is how GpuTexture and IsOwnTarget know a
    // render target. It cannot be uploaded again, so only the canvas that made it can draw it.
    auto data = std::make_shared<TextureData>();
    data->name = std::move(name);
    data->width = width;
    data->height = height;
    data->gpu = gpu;
    data->owner = id_;
    // Half-transparent red drawn onto transparent pixels is stored as (0.5, 0, 0, 0.5), already
    // multiplied; the flag makes Append treat tints the same way.
    data->premultiplied = true;
    return Texture(std::move(data));
}

bool Canvas::IsOwnTarget(const Texture& target) const {
    const TextureData* data = target.Data();
    return renderer_ && data && !data->pixels && data->owner == id_ && data->gpu;
}

void Canvas::PushTarget(const Texture& target, std::optional<Color> clearTo) {
    Flush();
    TextureData* data = target.Data();
    bool usable = IsOwnTarget(target);
    if (renderer_ && !usable) Log(LogLevel::Error, "Canvas: not a render target of this canvas");
    // An unusable target is pushed too, so that the caller's PopTarget still matches. Discarding
    // drops the draws made while it is on top.
    targets_.push_back({target, {}, usable});
    if (!usable) return;
    // A new target starts with no clip.
    if (!fingerprinting_) return SendTarget(target, clearTo);
    fingerprint_.Value(data);
    // Components of -1 stand for no clear, so pushing without one hashes differently from clearing
    // to a real colour.
    fingerprint_.Value(clearTo.value_or(Color{-1, -1, -1, -1}));
    recording_.push_back(
        {.kind = Step::Kind::Target, .color = clearTo.value_or(Color{}), .clears = bool(clearTo), .texture = target});
}

// An empty target means the window. The clip is lifted on each switch, and PopTarget calls
// ApplyClip afterwards to bring back the one below.
void Canvas::SendTarget(const Texture& target, std::optional<Color> clearTo) {
    SDL_SetRenderTarget(renderer_, target ? target.Data()->gpu : nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (clearTo) {
        const Color& c = *clearTo;
        // A clear writes its colour without blending, so the alpha is multiplied in here to match
        // the target's premultiplied pixels: white at alpha 0.5 is written as 128 in all four
        // channels.
        SDL_SetRenderDrawColor(renderer_, ToByte(c.r * c.a), ToByte(c.g * c.a), ToByte(c.b * c.a), ToByte(c.a));
        SDL_RenderClear(renderer_);
    }
}

void Canvas::PopTarget() {
    // The waiting batch belongs to the target being left, so it has to go out before that target
    // comes off the stack.
    Flush();
    if (targets_.size() <= 1) {
        Log(LogLevel::Error, "Canvas: PopTarget without a PushTarget");
        return;
    }
    targets_.pop_back();
    if (!renderer_) return;
    const Texture& below = targets_.back().target;
    if (fingerprinting_) {
        fingerprint_.Value(below.Data());
        // Recorded without a clear, since the target below keeps what was already drawn into it.
        recording_.push_back({.kind = Step::Kind::Target, .texture = below});
    } else {
        SendTarget(below, std::nullopt);
    }
    ApplyClip();
}

// Starts a frame on the window: the text cache ages by one, and pushed targets and clips are
// dropped. The flush comes before the stacks are cut, so waiting draws still go where they were
// meant to.
void Canvas::Clear(Color color) {
    text_->NextFrame();
    if (!renderer_) return;
    Flush();
    if (targets_.size() > 1) Log(LogLevel::Error, "Canvas: a render target was left pushed");
    targets_.resize(1);
    targets_[0].clips.clear();
    if (!fingerprinting_) return SendClear(color);
    fingerprint_.Value(color);
    recording_.push_back({.kind = Step::Kind::Clear, .color = color});
}

// The window is filled opaque whatever the colour's alpha. Target and clip are reset in SDL to
// match the stacks that Clear has just cut back.
void Canvas::SendClear(Color color) {
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, ToByte(color.r), ToByte(color.g), ToByte(color.b), 255);
    SDL_RenderClear(renderer_);
}

}  // namespace engine
