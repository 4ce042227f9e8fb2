#include "app/App.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "app/Contents.h"
#include "app/HintScript.h"
#include "app/SceneDigest.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/math/Random.h"
#include "engine/net/HttpClient.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/BasePath.h"
#include "engine/platform/Log.h"
#include "engine/platform/Release.h"
#include "engine/platform/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Renderer.h"
#include "engine/render/RendererStart.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/tween/TweenManager.h"
#include "foundation/OfflineData.h"
#include "progress/Constant.h"
#include "services/RecordFiles.h"
#include "services/RemoteConfig.h"
#include "ui/MenuInGame.h"

namespace app {

namespace {
constexpr float kFrame = 1.f / 60;  // the frame rate the game is made for

std::optional<std::string> ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}
#ifdef __EMSCRIPTEN__
App* running_ = nullptr;  // the one run of the page
#endif
}  // namespace

#ifdef __EMSCRIPTEN__
// The page reads the run's report at any time: its browser test checks the outcome with it.
extern "C" EMSCRIPTEN_KEEPALIVE const char* nubbo_report() {
    static std::string json;
    json = running_ ? running_->ReportJson() : "";
    return json.c_str();
}

// The page calls this when it is hidden or shown again: a hidden tab gets no frames, so the
// pause (which saves) cannot wait for the loop's events.
extern "C" EMSCRIPTEN_KEEPALIVE void nubbo_set_paused(int paused) {
    if (running_) running_->OnPauseChanged(paused != 0);
}
#endif

App::App(CommandLine options, std::unique_ptr<SceneContent> content)
    : options_(std::move(options)), content_(std::move(content)) {
    if (!options_.reportFile.empty()) report_.emplace();
}

App::~App() {
    ui::MenuInGame::quitApp = nullptr;
    Shutdown();
    content_.reset();
    ui_.reset();
    // Components release bodies and textures: the objects go before the systems they use,
    // and the scene itself last, as the systems leave it when they go.
    if (scene_)
        for (auto roots = scene_->Roots(); !roots.empty(); roots = scene_->Roots()) {
            // By reference: one root's OnDestroy may take another with it.
            std::vector<engine::Ref<engine::GameObject>> refs(roots.begin(), roots.end());
            for (const auto& root : refs)
                if (root) scene_->DestroyImmediate(root.Get());
        }
    physics_.reset();
    renderer_.reset();
    scene_.reset();
    foundation::OfflineData::Use(nullptr);
    engine::audio::Close();
    services::RecordFiles::Use(nullptr);
    engine::platform::Release();
}

std::filesystem::path App::DefaultAssetsDir() {
    std::filesystem::path base = engine::platform::BasePath();
    std::error_code ec;
    if (!base.empty() && std::filesystem::is_directory(base / "assets", ec)) return base / "assets";
    return "assets";
}

bool App::SetUp() {
    engine::Random::Seed(options_.seed);

    if (!options_.scriptFile.empty()) {
        auto text = ReadWholeFile(options_.scriptFile);
        std::string error = "cannot read the file";
        if (text) script_ = InputScript::Parse(*text, error);
        if (!script_) {
            engine::Log(engine::LogLevel::Error, "script " + options_.scriptFile + ": " + error);
            return false;
        }
    }

    // Headless runs draw nothing, unless asked for a screenshot (a hidden window then). The
    // window's renderer is made while the rest is set up (after the script: a broken one ends
    // the run before any window opens).
    const bool wantWindow = !options_.headless || !options_.screenshotFile.empty();
    std::unique_ptr<engine::RendererStart> window;
    if (wantWindow) {
        engine::RendererDef def;
        def.width = options_.width;
        def.height = options_.height;
        def.hidden = options_.headless;
        def.vsync = !options_.headless;
        window = engine::RendererStart::Begin(def);
    }

    std::filesystem::path assets =
        options_.assetsDir.empty() ? DefaultAssetsDir() : std::filesystem::path(options_.assetsDir);
    engine::Resources::SetRoots({options_.resourcesDir, assets / "Resources"});

    dataFolder_ = std::make_unique<engine::DataFolder>(options_.dataDir);
    auto prefs = dataFolder_->PathOf("prefs.db");
    store_ = std::make_unique<engine::KeyValueStore>(prefs ? *prefs : std::filesystem::path("prefs.db"));
    foundation::OfflineData::Use(store_.get());
    if (options_.playHint && !LoadHintScript()) return false;
    services::RecordFiles::Use(dataFolder_.get());

    engine::TextureCache::Main().SetDirectory((assets / "Textures").string());
    engine::Canvas::SetFontDirectory((assets / "fonts").string());
    engine::Resources::SetStreamingRoot(assets / "StreamingAssets");
    engine::AudioClip::SetDirectory(assets / "sounds");
    OpenSound();

    scene_ = std::make_unique<engine::Scene>();
    scene_->AddSystem(&input_);
    physics_ = std::make_unique<engine::PhysicsWorld>(*scene_);
    engine::Camera::SetScreenSize({float(options_.width), float(options_.height)});

    ui_ = std::make_unique<engine::UI>(*scene_, input_);
    ui_->SetScreenSize({float(options_.width), float(options_.height)});
    input_.SetScreenToWorld([](engine::Vec2 screen) {
        engine::Camera* camera = engine::Camera::Main();
        return camera ? camera->ScreenToWorld(screen) : screen;
    });

    if (!content_) content_ = MakeContent(options_);
    content_->Build(*scene_, options_);
    ui::MenuInGame::quitApp = [this] { OnQuitRequested(); };

    if (!window && wantWindow) return NoRenderer();
    rendererStart_ = std::move(window);
    return true;
}

void App::TakeRenderer() {
    if (rendererStart_->StillMaking()) engine::Renderer::PaintAhead(*scene_, {ui_.get()});
    renderer_ = rendererStart_->Finish(*scene_);
    rendererStart_.reset();
    if (!renderer_) {
        if (!NoRenderer()) failed_ = quit_ = true;
        return;
    }
    renderer_->AddScreenLayer(ui_.get());
    input_.SetLifecycleListener(this);
    renderer_->OnRender();  // the frame just updated, now rather than a frame later
}

bool App::NoRenderer() {
    if (options_.headless) {
        engine::Log(engine::LogLevel::Error, "no renderer: the screenshot will be missing");
        return true;
    }
    engine::Log(engine::LogLevel::Error,
                "no window with a renderer could be opened; run with --headless where there is none");
    return false;
}

bool App::LoadHintScript() {
    // The mode the level plays in: the command line's, else the stored one.
    const bool destructive = options_.destructive.value_or(progress::Constant::IS_DESTRUCTIVE());
    const std::optional<leveldata::LevelHintData> hint = LoadLevelHint(*options_.level, destructive);
    if (!hint) return false;
    script_ = HintStrokes(*hint, kHintStartSeconds);
    return true;
}

void App::OpenSound() {
    using Output = engine::audio::Output;
    const Output output = !options_.recordAudio.empty() ? Output{Output::Kind::Recording, options_.recordAudio}
                          : options_.headless           ? Output{Output::Kind::Silent, {}}
                                                        : Output{};
    if (!engine::audio::Open(output) && !options_.recordAudio.empty())
        engine::Log(engine::LogLevel::Error, "the sound cannot be recorded to " + options_.recordAudio);
}

void App::PlayScript(InputScript script) { script_ = std::move(script); }

void App::FeedScript(double until) {
    if (!script_) return;
    for (const ScriptEvent& e : script_->TakeDue(until)) {
        engine::Vec2 at{e.x, e.y};
        if (!e.screenSpace) {
            engine::Camera* camera = engine::Camera::Main();
            if (camera) at = camera->WorldToScreen(at);
        }
        switch (e.type) {
            case ScriptEvent::Type::Down:
                input_.InjectPointerDown(at);
                break;
            case ScriptEvent::Type::Move:
                input_.InjectPointerMove(at);
                break;
            case ScriptEvent::Type::Up:
                input_.InjectPointerUp();
                break;
            case ScriptEvent::Type::Key:
                input_.InjectKey(e.key);
                break;
        }
    }
}

void App::Frame(float dt) {
    if (renderer_ && !options_.headless) input_.PollEvents();
    FeedScript(scene_->time.unscaledTime + dt);
    const bool input = input_.HasPendingEvents();
    // Finished requests complete before the frame, so the sequences awaiting them go on in it.
    engine::net::HttpClient::Main().Poll();
    scene_->Tick(dt);
    // The first frame is updated while the renderer is made, and drawn once it is there.
    if (rendererStart_) TakeRenderer();
    if (PacesFrames())
        frameInterval_ = pace_.Next(
            {dt, input || input_.PointerHeld(), physics_->AnyBodyMoving(), scene_->Tweens().RunningCount() > 0});
    if (!screenshotDue_ && !options_.screenshotFile.empty() &&
        scene_->time.unscaledTime + 1e-9 >= options_.screenshotAt) {
        screenshotDue_ = true;
        screenshotTaken_ = renderer_ && renderer_->SaveScreenshot(options_.screenshotFile);
        if (screenshotTaken_) engine::Log(engine::LogLevel::Info, "screenshot " + options_.screenshotFile);
    }
}

int App::Run() {
    if (!SetUp()) return 1;
    // The first frame is due at once.
    last_ = deadline_ =
        Clock::now() - std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFrame));
#ifdef __EMSCRIPTEN__
    // The browser owns the loop: it calls back once per animation frame, and main never returns.
    running_ = this;
    emscripten_set_main_loop_arg(
        [](void* app) {
            auto* self = static_cast<App*>(app);
            if (self->Step()) return;
            emscripten_cancel_main_loop();
            self->Finish();
        },
        this, 0, true);
    return 0;
#else
    while (Step()) {}
    return Finish();
#endif
}

bool App::Step() {
    if (quit_) return false;
#ifdef __EMSCRIPTEN__
    if (!FrameDue()) return true;
#endif
    if (options_.seconds && scene_->time.unscaledTime + 1e-9 >= *options_.seconds) return false;
    // A recording keeps real time, frame for frame, so the sound lines up with the play.
    if (options_.headless && !options_.recordAudio.empty()) RealFrameTime();
    Frame(options_.headless ? kFrame : RealFrameTime());
    return true;
}

#ifdef __EMSCRIPTEN__
bool App::FrameDue() const {
    // The browser calls at its display's rate; a still screen wants fewer frames, but input
    // waiting is answered at once, as the desktop's wait for events is.
    if (!PacesFrames() || input_.EventsArrived()) return true;
    // Animation frames come a display frame apart, give or take: a quarter of a 60 Hz frame
    // early still counts as on time.
    constexpr double kEarly = 0.25 / FramePace::kFullRate;
    return std::chrono::duration<double>(Clock::now() - last_).count() + kEarly >= frameInterval_;
}
#endif

bool App::PacesFrames() const { return renderer_ && !options_.headless && (!script_ || script_->Finished()); }

float App::RealFrameTime() {
    auto now = Clock::now();
#ifndef __EMSCRIPTEN__
    // Never faster than the target frame rate. Paced by a deadline that moves a frame at a time,
    // so the sleeps' overshoot does not add up to lost frames. (The browser paces its own loop.)
    const auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(frameInterval_));
    deadline_ += frame;
    if (now >= deadline_) {
        if (now - deadline_ > frame) deadline_ = now;  // after a stall, no burst to catch up
    } else if (!pace_.Idle()) {
        std::this_thread::sleep_until(deadline_);
    } else if (input_.WaitEvents(int(std::chrono::ceil<std::chrono::milliseconds>(deadline_ - now).count()))) {
        deadline_ = Clock::now();  // input: its frame now, and the full rate from there
    }
    now = Clock::now();
#endif
    float dt = float(std::chrono::duration<double>(now - last_).count());
    last_ = now;
    return dt;
}

std::string App::ReportJson() const {
    if (!report_ || !scene_) return "";
    return report_->ToJson(content_->Outcome(), scene_->time.unscaledTime, SceneDigest(*scene_));
}

int App::Finish() {
    Shutdown();
    int code = failed_ ? 1 : 0;
    if (report_ &&
        !report_->Write(options_.reportFile, content_->Outcome(), scene_->time.unscaledTime, SceneDigest(*scene_)))
        code = 1;
    // A screenshot asked for and not written fails the run, whatever kept it from being made.
    if (!options_.screenshotFile.empty() && !screenshotTaken_) {
        if (!screenshotDue_) engine::Log(engine::LogLevel::Error, "the run ended before the screenshot time");
        code = 1;
    }
    return code;
}

void App::OnFocusChanged(bool focused) {
    if (scene_) scene_->SendApplicationFocus(focused);
}

void App::OnPauseChanged(bool paused) {
    if (!scene_ || paused_ == paused) return;
    paused_ = paused;
    scene_->SendApplicationPause(paused);
}

void App::OnQuitRequested() { quit_ = true; }

void App::Shutdown() {
    if (shutDown_ || !scene_) return;
    shutDown_ = true;
    OnPauseChanged(true);
    scene_->SendApplicationQuit();
}

}  // namespace app
