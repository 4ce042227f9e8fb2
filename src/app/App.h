#pragma once
// One run: the platform (a window, or none when headless), the scene and its systems, the
// content, the frame loop, scripted input, the screenshot and the report.
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>

#include "app/CommandLine.h"
#include "app/FramePace.h"
#include "app/InputScript.h"
#include "app/RunReport.h"
#include "app/SceneContent.h"
#include "engine/input/Input.h"
#include "engine/input/LifecycleListener.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UI.h"

namespace engine {
class DataFolder;
class KeyValueStore;
class PhysicsWorld;
class Renderer;
class RendererStart;
}  // namespace engine

namespace app {

class App final : public engine::LifecycleListener {
public:
    // The content is what the command line asks for unless one is given.
    explicit App(CommandLine options, std::unique_ptr<SceneContent> content = nullptr);
    ~App() override;

    // Runs until the window closes or --seconds have passed; the process exit code.
    int Run();

    void OnFocusChanged(bool focused) override;
    void OnPauseChanged(bool paused) override;
    void OnQuitRequested() override;

    static std::filesystem::path DefaultAssetsDir();

    // Scripted input from now on, in place of any script given before (times are of the run).
    void PlayScript(InputScript script);

    // The --report JSON as things stand now; empty when no report was asked for.
    std::string ReportJson() const;

private:
    bool SetUp();
    // --play-hint: the level's hint lines become the input script.
    bool LoadHintScript();
    void FeedScript(double until);
    // One pass of the loop, the same for the desktop's loop and the browser's; false once the
    // run is over.
    bool Step();
    // Seconds since the last frame, real time, after waiting for the frame to be due.
    float RealFrameTime();
    // Whether the frame rate follows what moves (FramePace): in a window, unless a script is
    // still giving the input, whose times need every frame. After its last event the run goes
    // on as a player's would.
    bool PacesFrames() const;
#ifdef __EMSCRIPTEN__
    // In the browser, whose loop calls at every animation frame: whether this one runs a frame.
    bool FrameDue() const;
#endif
    void Frame(float dt);
    // After the last frame: the report and the screenshot's check; the exit code.
    int Finish();
    // Closing pauses first, as a phone pauses an app before it is killed.
    void Shutdown();
    void OpenSound();
    // Puts the renderer being made to work, or ends the run when there is none.
    void TakeRenderer();
    // Logs why there is no renderer; false when the run cannot go on without one.
    bool NoRenderer();

    CommandLine options_;
    std::optional<RunReport> report_;  // only with --report: it keeps every log line
    std::unique_ptr<engine::DataFolder> dataFolder_;
    std::unique_ptr<engine::KeyValueStore> store_;
    std::unique_ptr<engine::Scene> scene_;
    engine::Input input_;
    std::unique_ptr<engine::UI> ui_;
    std::unique_ptr<engine::PhysicsWorld> physics_;
    std::unique_ptr<engine::RendererStart> rendererStart_;  // until the first frame has run
    std::unique_ptr<engine::Renderer> renderer_;
    std::unique_ptr<SceneContent> content_;
    std::optional<InputScript> script_;
    using Clock = std::chrono::steady_clock;
    Clock::time_point last_, deadline_;  // of the real-time pacing
    FramePace pace_;
    double frameInterval_ = 1 / FramePace::kFullRate;
    bool paused_ = false;
    bool quit_ = false;
    bool failed_ = false;           // the run could not go on
    bool screenshotDue_ = false;    // its time came
    bool screenshotTaken_ = false;  // and it was written
    bool shutDown_ = false;
};

}  // namespace app
