#include "engine/render/Renderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RendererStart.h"
#include "engine/render/WorldRenderer.h"
#include "engine/scene/GameObject.h"

namespace engine {

std::unique_ptr<Renderer> Renderer::Create(Scene& scene, const RendererDef& def) {
    std::unique_ptr<RendererStart> start = RendererStart::Begin(def);
    return start ? start->Finish(scene) : nullptr;
}

Renderer::Renderer(Scene& scene, SDL_Window* window, SDL_Renderer* renderer)
    : scene_(scene), window_(window), renderer_(renderer), canvas_(std::make_unique<Canvas>(renderer)) {
    Camera::SetScreenSize(OutputSize());
    SDL_AddEventWatch(&Renderer::OnWindowEvent, this);
}

Renderer::~Renderer() {
    SDL_DelEventWatch(&Renderer::OnWindowEvent, this);
    scene_.RemoveSystem(this);
    canvas_.reset();  // its textures go with the renderer
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2 Renderer::OutputSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {float(w), float(h)};
}

void Renderer::SetWindowSize(int width, int height) {
    SDL_SetWindowSize(window_, std::max(1, width), std::max(1, height));
    Camera::SetScreenSize(OutputSize());
}

void Renderer::AddScreenLayer(ScreenLayer* layer, int order) {
    RemoveScreenLayer(layer);
    // Stable: equal orders draw in the order they were added.
    auto at =
        std::upper_bound(layers_.begin(), layers_.end(), order, [](int o, const Layer& l) { return o < l.order; });
    layers_.insert(at, {layer, order});
}

void Renderer::RemoveScreenLayer(ScreenLayer* layer) {
    std::erase_if(layers_, [&](const Layer& l) { return l.layer == layer; });
}

namespace {

// Whether an event says the window's pixels may be gone or its size changed.
bool NeedsRepaint(const SDL_Event& event, Uint32 window) {
    if (event.type != SDL_WINDOWEVENT || event.window.windowID != window) return false;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            return true;
        default:
            return false;
    }
}

}  // namespace

int Renderer::OnWindowEvent(void* self, SDL_Event* event) {
    auto* renderer = static_cast<Renderer*>(self);
    if (NeedsRepaint(*event, SDL_GetWindowID(renderer->window_))) renderer->repaint_ = true;
    return 0;
}

void Renderer::DrawFrame() {
    Compose();
    drawCallsLastFrame_ = canvas_->DrawCalls();
}

void Renderer::Compose() {
    Camera::SetScreenSize(OutputSize());
    canvas_->ResetDrawCalls();
    Compose(*canvas_, scene_, layers_, drawList_);
}

void Renderer::PaintAhead(Scene& scene, std::initializer_list<ScreenLayer*> layers) {
    Canvas measuring;
    std::vector<Layer> ordered;
    for (ScreenLayer* layer : layers) ordered.push_back({layer, 0});
    std::vector<WorldRenderer*> drawList;
    Compose(measuring, scene, ordered, drawList);
}

namespace {

// The draw list through a camera, into the canvas's current target.
void DrawWorld(Canvas& canvas, const Camera& camera, const std::vector<WorldRenderer*>& drawList) {
    WorldCanvas world(canvas, camera);
    for (WorldRenderer* r : drawList)
        if (r->OnLayerOf(camera)) r->DrawWorld(world);
}

}  // namespace

void Renderer::Compose(Canvas& canvas, Scene& scene, const std::vector<Layer>& layers,
                       std::vector<WorldRenderer*>& drawList) {
    Camera* camera = Camera::Main();
    canvas.Clear(camera ? camera->backgroundColor : Color::Black());

    drawList.clear();
    for (WorldRenderer* r : WorldRenderer::All())
        if (r->gameObject() && &r->scene() == &scene && r->IsActiveAndEnabled()) drawList.push_back(r);
    std::sort(drawList.begin(), drawList.end(), [](const WorldRenderer* a, const WorldRenderer* b) {
        return a->sortingOrder != b->sortingOrder ? a->sortingOrder < b->sortingOrder
                                                  : a->CreationIndex() < b->CreationIndex();
    });
    // The off-screen pictures first: the frame may show them.
    for (Camera* offScreen : Camera::OffScreen()) {
        if (&offScreen->scene() != &scene) continue;
        canvas.PushTarget(offScreen->targetTexture, offScreen->backgroundColor);
        DrawWorld(canvas, *offScreen, drawList);
        canvas.PopTarget();
    }
    if (camera) DrawWorld(canvas, *camera, drawList);
    for (const Layer& l : layers) l.layer->DrawScreen(canvas);
    canvas.Flush();
}

void Renderer::OnRender() {
    // The frame is laid out once without the GPU; a picture equal to the one on screen is not
    // drawn again, which is what makes a still screen cheap, and one that differs is drawn
    // from what was laid out. Whatever moves, fades, animates or
    // answers input changes what would be sent, so it is drawn.
    canvas_->SetFingerprinting(true);
    Compose();
    canvas_->SetFingerprinting(false);
    uint64_t picture = canvas_->Fingerprint();
    if (picture == onScreen_ && !repaint_ && ++framesKept_ < kMostFramesKept) return;
    canvas_->Replay();
    drawCallsLastFrame_ = canvas_->DrawCalls();
    SDL_RenderPresent(renderer_);
    onScreen_ = picture;
    repaint_ = false;
    framesKept_ = 0;
    ++framesPresented_;
}

bool Renderer::SaveScreenshot(const std::string& path) {
    DrawFrame();
    Vec2 size = OutputSize();
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, int(size.x), int(size.y), 32, SDL_PIXELFORMAT_RGBA32);
    bool ok = shot &&
              SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0 &&
              IMG_SavePNG(shot, path.c_str()) == 0;
    if (!ok) Log(LogLevel::Error, "Screenshot to " + path + " failed: " + SDL_GetError());
    if (shot) SDL_FreeSurface(shot);
    return ok;
}

}  // namespace engine
