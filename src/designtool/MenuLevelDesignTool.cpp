/*
 * Builds the level design panel in code and runs it as a screen state over the level being edited.
 * Entering or resuming stops the banner and fits the camera above the panel; suspending or exiting
 * undoes that and frees the held bodies. In between, Update keeps the level still each frame and
 * passes input either to hint recording or to the level editor, depending on the draw toggle. Load
 * and mode changes go through the game controller and push the tool back on top, while Save writes
 * the level and its hints through the designer folder.
 */
#include "designtool/MenuLevelDesignTool.h"

#include <charconv>
#include <string>

#include "core/GameController.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/Widgets.h"
#include "foundation/Logger.h"
#include "foundation/StateMachine.h"
#include "hints/TutorialController.h"
#include "leveldata/LevelDataJson.h"
#include "leveldata/LevelHintData.h"
#include "loader/LevelKinds.h"
#include "loader/LevelManager.h"
#include "play/PlayState.h"
#include "progress/Constant.h"
#include "progress/GameDataController.h"
#include "ui/AdMediation.h"
#include "ui/MenuInGame.h"

namespace designtool {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

namespace {

constexpr Color kActive = Color::Hex(0x4caf7a);   // the level mode and the normal mode
constexpr Color kDisable = Color::Hex(0xe05a47);  // hint recording and the destructive mode
constexpr Color kPanel{0.12f, 0.13f, 0.17f, 0.88f};
constexpr Color kButton = Color::Hex(0x5b6b8c);
constexpr Color kField = Color::Hex(0xfffaf0);
constexpr Color kInk = Color::Hex(0x3d3a4b);

using engine::widgets::Box;

// Fill, label and button share one object, named by its caption. The image and label pointers are
// for callers that restyle the button later, as the draw and mode toggles do; others leave them
// null.
engine::Button* MakeButton(GameObject& parent, const std::string& caption, Vec2 anchor, Vec2 position, Vec2 size,
                           float fontSize, Color color, engine::Image** image = nullptr,
                           engine::Label** label = nullptr) {
    GameObject* object = Box(parent, caption.c_str(), anchor, position, size);
    auto* fill = object->AddComponent<engine::Image>();
    fill->color = color;
    auto* text = object->AddComponent<engine::Label>();
    text->text = caption;
    text->fontSize = fontSize;
    if (image) *image = fill;
    if (label) *label = text;
    return object->AddComponent<engine::Button>();
}

// "obstacle_circle_small" reads as "obstacle circle small".
std::string Caption(std::string name) {
    for (char& c : name)
        if (c == '_') c = ' ';
    return name;
}

// The tool component sits on the root and all that is drawn sits under guiMain, so hiding guiMain
// leaves the component's own object active to listen for the shortcut that opens it.
void Build(GameObject& root, const std::shared_ptr<const DesignerFolder>& folder) {
    root.AddComponent<engine::UICanvas>();
    GameObject* main = root.scene().CreateObject("guiMain", &root.transform());
    main->AddComponent<engine::RectTransform>()->Stretch();
    auto* tool = root.AddComponent<MenuLevelDesignTool>();
    tool->guiMain = main;
    tool->folder = folder;

    // The tool's controls keep to the bottom, and the view of the level is fitted above them.
    // Each control is placed by its top left corner inside the panel.
    GameObject* panel = Box(*main, "Panel", {0.5f, 0}, {0, 0}, {1080, 580});
    tool->panel = panel;
    auto* back = panel->AddComponent<engine::Image>();
    back->color = kPanel;
    // Makes the panel itself catch the pointer, so a press in a gap between buttons counts as over
    // a widget and LevelEditor::Edit does not pick what lies behind it.
    back->raycastTarget = true;
    const Vec2 topLeft{0, 1};

    GameObject* field = Box(*panel, "Level", topLeft, {30, -30}, {180, 80});
    field->AddComponent<engine::Image>()->color = kField;
    auto* typed = field->AddComponent<engine::Label>();
    typed->color = kInk;
    typed->fontSize = 44;
    tool->inLevel = field->AddComponent<engine::TextInput>();
    tool->inLevel->textLabel = typed;
    tool->inLevel->placeholder = "Level";
    tool->btnLoad = MakeButton(*panel, "Load", topLeft, {230, -30}, {190, 80}, 38, kButton);
    tool->btnNew = MakeButton(*panel, "New", topLeft, {440, -30}, {190, 80}, 38, kButton);
    tool->btnSave = MakeButton(*panel, "Save", topLeft, {650, -30}, {190, 80}, 38, kButton);
    tool->btnPlay = MakeButton(*panel, "Play", topLeft, {860, -30}, {190, 80}, 38, kActive);

    engine::Image* drawImage = nullptr;
    engine::Image* modeImage = nullptr;
    engine::Label* drawLabel = nullptr;
    engine::Label* modeLabel = nullptr;
    tool->btnDraw = MakeButton(*panel, "LEVEL", topLeft, {30, -130}, {300, 80}, 38, kActive, &drawImage, &drawLabel);
    tool->btnMode = MakeButton(*panel, "NORMAL", topLeft, {350, -130}, {300, 80}, 38, kActive, &modeImage, &modeLabel);
    tool->imgDraw = drawImage;
    tool->imgMode = modeImage;
    tool->t_drawButton = drawLabel;
    tool->t_modeText = modeLabel;
    auto* count = Box(*panel, "HintCount", topLeft, {670, -130}, {380, 80})->AddComponent<engine::Label>();
    count->fontSize = 34;
    tool->t_hintNum = count;

    // The palette: every kind of the table, six a row.
    const auto& kinds = ::loader::LevelKinds();
    for (size_t i = 0; i < kinds.size(); ++i) {
        // Kind 7 lands in column 1 of row 1, at (202, -314). Cells step by 172 and 84 around
        // buttons of 164 by 76, leaving gaps of 8. The panel's height of 580 holds four such rows,
        // 24 kinds; a longer table needs a taller panel.
        const Vec2 at{30 + 172.f * static_cast<float>(i % 6), -230 - 84.f * static_cast<float>(i / 6)};
        engine::Button* add = MakeButton(*panel, Caption(kinds[i].name), topLeft, at, {164, 76}, 24, kButton);
        const std::string kind = kinds[i].name;
        // The kind is captured as its own string and the tool as a Ref that is tested at each
        // press, so the listener does not rely on the tool still being there.
        add->AddListener([tool = engine::Ref<MenuLevelDesignTool>(tool), kind] {
            if (!tool || !tool->editor) return;
            const engine::Camera* camera = engine::Camera::Main();
            // One unit above the camera's centre: a camera at (0, -2) puts the new object at (0,
            // -1).
            const Vec2 middle = camera ? camera->gameObject()->transform().Position() + Vec2{0, 1} : Vec2{0, 1};
            tool->editor->Add(kind, middle);
        });
    }

    tool->editor = main->AddComponent<LevelEditor>();
}

}  // namespace

void MenuLevelDesignTool::RegisterTemplate(std::shared_ptr<const DesignerFolder> folder) {
    // The lambda keeps its own share of the folder, so the folder lives as long as the registered
    // template, and each tool built from it saves to the same one.
    engine::PrefabLibrary::Register(TEMPLATE_PATH,
                                    {"MenuLevelDesignTool", [folder](GameObject& root) { Build(root, folder); }});
}

// The editor gets its loader only here; without one, its picking and adding both give null, so the
// palette and the mouse have no effect.
void MenuLevelDesignTool::Use(const ToolParts& session) {
    parts_ = session;
    if (editor) editor->loader = session.loader;
}

// The buttons live under the tool's own object, so these listeners hold a plain this. The panel is
// built active and hidden last.
void MenuLevelDesignTool::GameStart() {
    if (btnSave) btnSave->AddListener([this] { OnSave(); });
    if (btnLoad) btnLoad->AddListener([this] { OnLoad(); });
    if (btnNew) btnNew->AddListener([this] { OnNew(); });
    if (btnPlay) btnPlay->AddListener([this] { OnBack(); });
    if (btnDraw) btnDraw->AddListener([this] { OnDrawHint(); });
    if (btnMode) btnMode->AddListener([this] { OnGameMode(); });
    if (guiMain) guiMain->SetActive(false);
}

void MenuLevelDesignTool::onEnter() {
    IState::onEnter();
    // Replaces whatever was typed with the current level's number, so Load and Save start from
    // that level.
    if (inLevel) inLevel->SetText(std::to_string(progress::GameDataController::CurrentLevelID()));
    // Opened over a level: the mode it was loaded in, whatever was stored since (a late remote
    // setting). Pushed again by its own load, it keeps the mode it asked for.
    if (!reloading_) _isNormalMode = !play::PlayState::Current().destructive;
    // More than a redraw: in level mode this also has the tutorial controller clear its lines. If
    // the tool was left in hint mode, it comes back in hint mode and that clearing is skipped.
    onDrawStatus();
    OnGameModeStatus();
    // The level stands still while it is edited.
    if (parts_.game) parts_.game->SetGameStatus(core::GameController::STATUS_NOT_PLAYING);
    // The palette reaches down to where the banner sits; a press there is the tool's.
    ui::ads::ShowBanner(false);
    // A lesson over the level would hide what is being edited.
    if (parts_.tutorial) parts_.tutorial->HideTutorial();
    // Fitted at once: a press in the frame it opens meets the level where it is drawn.
    view_.Fit(PanelCover());
}

// Takes back what onSuspend gave up, the banner and the view. Bodies need no step here, as Update
// holds them again; the mode and the typed level stay as they were.
void MenuLevelDesignTool::onResume() {
    IState::onResume();
    ui::ads::ShowBanner(false);
    view_.Fit(PanelCover());
}

void MenuLevelDesignTool::onSuspend() {
    IState::onSuspend();
    ReleaseBodies();
    view_.Restore();
    ui::ads::ShowBanner(true);
}

// After a suspend there is little left to undo: the list of held bodies is empty and Restore finds
// no stored view, so running both again changes nothing.
void MenuLevelDesignTool::onExit() {
    IState::onExit();
    ReleaseBodies();
    view_.Restore();
    ui::ads::ShowBanner(true);
}

// Runs every frame because a load or the palette can bring in new dynamic bodies at any time. A
// body already held is kinematic by then and is skipped, so it is listed once.
void MenuLevelDesignTool::HoldBodies() {
    if (!parts_.loader || !parts_.loader->_containerTransform) return;
    for (engine::Rigidbody2D* body :
         parts_.loader->_containerTransform->GetComponentsInChildren<engine::Rigidbody2D>()) {
        // Bodies that are not dynamic by design stay out of the list, or ReleaseBodies would turn
        // them dynamic and they would start to fall.
        if (body->BodyType() != engine::RigidbodyType2D::Dynamic) continue;
        body->SetBodyType(engine::RigidbodyType2D::Kinematic);
        // A kinematic body goes on moving at the velocity it has, so changing the type alone would
        // not stop it.
        body->SetVelocity({});
        body->SetAngularVelocity(0);
        held_.emplace_back(body);
    }
}

void MenuLevelDesignTool::ReleaseBodies() {
    // An object deleted in the editor takes its body with it, so each Ref is tested before use.
    for (const auto& body : held_)
        if (body) body->SetBodyType(engine::RigidbodyType2D::Dynamic);
    held_.clear();
}

void MenuLevelDesignTool::Update() {
    // While the tool is not the screen in use, only its shortcuts work, and the level, camera and
    // bodies are left to play.
    if (!IsAvailableInScene()) {
        OnShortcuts();
        return;
    }
    // A level loaded from the tool starts playing once built; here it stands still.
    if (play::PlayState::Current().IsPlaying() && parts_.game)
        parts_.game->SetGameStatus(core::GameController::STATUS_NOT_PLAYING);
    HoldBodies();
    // Must come before the input steps below: both turn the pointer into a level position through
    // the main camera, which has to be showing the fitted view by then.
    view_.Fit(PanelCover());
    GameUpdate(scene().time.deltaTime);
    if (!_isDrawing && editor) editor->Edit();
}

void MenuLevelDesignTool::OnShortcuts() {
    const auto* input = scene().System<engine::Input>();
    if (!input) return;
    if (input->KeyDown("M")) {
        // Pushed only when it is not already the current state, so pressing M again does not enter
        // it twice.
        if (parts_.screens && parts_.screens->CurrentState() != this) parts_.screens->PushState(this, true);
        return;
    }
    // Only a level not yet playing: a decided one must go on to its end.
    core::GameController* game = parts_.game.Get();
    if (input->KeyDown("Return") && game && game->GameStatus() == core::GameController::STATUS_NOT_PLAYING)
        game->SetGameStatus(core::GameController::STATUS_PLAYING);
}

// The share of the screen's height from the panel's top edge down. With the edge at 1400 on a
// screen 2000 high it is 0.3, and the fitted view grows by 1 / 0.7. Without a panel, canvas or
// height it is 0, which leaves the view of play unchanged.
float MenuLevelDesignTool::PanelCover() const {
    const engine::UICanvas* canvas = panel ? engine::UICanvas::Of(*panel) : nullptr;
    const std::optional<engine::Rect> rect = canvas ? canvas->ScreenRectOf(*panel) : std::nullopt;
    if (!rect || canvas->ScreenSize().y <= 0) return 0;
    return 1 - rect->y / canvas->ScreenSize().y;
}

// Zero without a tutorial controller, so a count above zero also proves there is one; OnSave
// relies on this.
size_t MenuLevelDesignTool::HintLineCount() const {
    return parts_.tutorial ? parts_.tutorial->LevelHintData.listLine.size() : 0;
}

void MenuLevelDesignTool::GameUpdate(float dt) {
    ::hints::TutorialController* hints = parts_.tutorial.Get();
    if (!_isDrawing || !hints) return;
    // After a line is closed, the finished line stays up for a pause before a new one starts. The
    // A and C keys are not read during it.
    if (isCompleteDraw) {
        waitingTimeNewLine -= dt;
        if (waitingTimeNewLine < 0) {
            isCompleteDraw = false;
            hints->StartNewLine();
            ShowHintCount();
        }
        return;
    }
    const auto* input = scene().System<engine::Input>();
    if (!input) return;
    if (input->KeyDown("A")) {
        Vec2 at = PointerInWorld(*input);
        // X or Y pressed with A lines the point up with the last one.
        if (input->KeyDown("X") && _lastTouch.x != 0) at.x = _lastTouch.x;
        // With the last point at (1.5, 2) and the pointer at (3, 2.4), A with Y records (3, 2).
        if (input->KeyDown("Y") && _lastTouch.y != 0) at.y = _lastTouch.y;
        hints->AddPoint(at);
        // Keeps the point as lined up, not the raw pointer, so a run of points made with X or Y
        // stays on one straight line. Closing a line does not reset it, so a new line can line up
        // with the end of the one before.
        _lastTouch = at;
    }
    // Read after A, so a point added in the same frame still belongs to the line being closed.
    if (input->KeyDown("C")) {
        hints->CompleteDraw();
        isCompleteDraw = true;
        waitingTimeNewLine = NEW_LINE_SECONDS;
    }
}

void MenuLevelDesignTool::OnDrawHint() {
    _isDrawing = !_isDrawing;
    onDrawStatus();
}

void MenuLevelDesignTool::onDrawStatus() {
    if (t_drawButton) t_drawButton->text = _isDrawing ? "HINT" : "LEVEL";
    if (imgDraw) imgDraw->color = _isDrawing ? kDisable : kActive;
    if (_isDrawing) {
        ShowHintCount();
        return;
    }
    // Going back to level mode clears the recorded lines, so hints have to be saved while hint
    // mode is still on.
    if (parts_.tutorial) parts_.tutorial->OnClearAll();
    // Drops a pause still running, or the next recording would begin by waiting out the rest of
    // it.
    isCompleteDraw = false;
    if (t_hintNum) t_hintNum->text = "";
}

// Refreshed on entering hint mode and when a new line starts, so a line closed with C shows in the
// count only after the pause.
void MenuLevelDesignTool::ShowHintCount() {
    if (t_hintNum) t_hintNum->text = "Hints object: " + std::to_string(HintLineCount());
}

// A change of mode loads the typed level again in the other variant, so edits worth keeping must
// be saved first.
void MenuLevelDesignTool::OnGameMode() {
    _isNormalMode = !_isNormalMode;
    progress::Constant::SetIS_DESTRUCTIVE(!_isNormalMode);
    OnGameModeStatus();
    OnLoad();
}

void MenuLevelDesignTool::OnGameModeStatus() {
    if (t_modeText) t_modeText->text = _isNormalMode ? "NORMAL" : "DESTRUCTION";
    if (imgMode) imgMode->color = _isNormalMode ? kActive : kDisable;
}

// The whole text must be a number. An empty field, "+5" or a number too large for an int fails in
// from_chars; "12a" parses as 12 but stops before the end, so it is refused too.
std::optional<int> MenuLevelDesignTool::TypedLevel() const {
    const std::string text = inLevel ? inLevel->Text() : "";
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) {
        foundation::Logger::Error("Not a level number: \"" + text + "\"");
        return std::nullopt;
    }
    return number;
}

void MenuLevelDesignTool::OnLoad() {
    if (_isDrawing) {
        foundation::Logger::Error("Loading tutorial");
        return;
    }
    const std::optional<int> typed = TypedLevel();
    // A bad number has already been logged by TypedLevel, so this returns without a message.
    if (!parts_.game || !typed) return;
    level = *typed;
    progress::Constant::SetIS_DESTRUCTIVE(!_isNormalMode);  // the load is of the mode the tool shows
    parts_.game->OnPlayGame(level, false);
    // Playing pushed the in-game screen; the designer stays in the tool, with the level still.
    reloading_ = true;
    if (parts_.screens) parts_.screens->PushState(this, true);
    // The flag covers just this push, during which onEnter reads it. Left set, it would make a
    // later opening keep the tool's old mode instead of taking that of the level underneath.
    reloading_ = false;
}

void MenuLevelDesignTool::OnNew() {
    if (parts_.loader) parts_.loader->LevelDesignClearAll();
}

void MenuLevelDesignTool::OnSave() {
    ::loader::LevelManager* loader = parts_.loader.Get();
    const std::optional<int> typed = TypedLevel();
    if (!loader || !folder || !typed) return;
    level = *typed;
    // Level 7 is saved as Level7.json in normal mode and as Level7A.json in destructive mode, so
    // the two variants do not overwrite each other.
    const std::string suffix = std::to_string(level) + (_isNormalMode ? "" : "A");
    leveldata::LevelData data = loader->GetLevelData(level);
    data.levelID = level;
    // Twenty levels to an episode, counted from 0: level 20 gives 19 / 20 = 0 and level 21 gives
    // 20 / 20 = 1.
    data.episodeId = (level - 1) / 20;
    if (!folder->Save("Levels", "Level" + suffix + ".json", leveldata::LevelDataToJson(data))) return;
    // Reached only once the level itself is written. With no lines recorded, a hint file from an
    // earlier save is left as it is.
    if (HintLineCount() > 0)
        folder->Save("Hints", "Hint" + suffix + ".json", leveldata::LevelHintToJson(parts_.tutorial->LevelHintData));
}

// Plays the level as it stands, without loading or saving it. The in-game screen goes up first,
// because while the tool is in use its Update stops a level it finds playing.
void MenuLevelDesignTool::OnBack() {
    if (parts_.screens && parts_.inGame) parts_.screens->PushState(parts_.inGame.Get(), true);
    if (parts_.game) parts_.game->SetGameStatus(core::GameController::STATUS_PLAYING);
}

}  // namespace designtool
