#pragma once
// The level designer's screen inside the game, opened with M from play (and Return, while the
// tool is down, starts a level not yet playing without waiting for the loader). It loads any level by
// number in either mode, clears it (New), switches the mode (which reloads), records hint lines
// (A adds a point at the pointer, A with X or Y lines it up with the last point, C closes the
// line, a new one starts 2 s later), and edits the level with the mouse and the palette of every
// kind. The tutorial controller holds the recorded lines. Save writes the live level and the
// recorded hint into the designer folder, which `--resources` then plays. While the tool is up
// the level stands still.
#include <memory>
#include <vector>

#include "designtool/DesignerFolder.h"
#include "designtool/EditView.h"
#include "designtool/LevelEditor.h"
#include "designtool/ToolParts.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "foundation/IState.h"

namespace designtool {

class MenuLevelDesignTool : public foundation::IState<> {
public:
    static constexpr const char* TEMPLATE_PATH = "Menu/MenuLevelDesignTool";
    static constexpr float NEW_LINE_SECONDS = 2;
    // Registers the screen's template; `folder` is where Save writes.
    static void RegisterTemplate(std::shared_ptr<const DesignerFolder> folder);

    // The session's parts, given once the screen maker has made the tool.
    void Use(const ToolParts& session);
    // Wires the buttons; the tool does it itself when it is made (the screen maker sits below it).
    void GameStart();
    void Start() override { GameStart(); }
    void onEnter() override;
    void onExit() override;
    void onSuspend() override;
    void onResume() override;
    void Update() override;
    // Hint recording, every frame while the level stands still and the tool is up.
    void GameUpdate(float dt);

    void OnDrawHint();
    void OnGameMode();
    void OnLoad();
    void OnNew();
    // Writes "Levels/Level{n}[A].json" and, when lines were recorded, "Hints/Hint{n}[A].json".
    void OnSave();
    void OnBack();

    bool IsDrawing() const { return _isDrawing; }
    // The hint lines recorded so far.
    size_t HintLineCount() const;
    bool IsNormalMode() const { return _isNormalMode; }

    // Set by the template.
    engine::Ref<engine::Button> btnSave, btnLoad, btnNew, btnPlay, btnDraw, btnMode;
    engine::Ref<engine::TextInput> inLevel;
    engine::Ref<engine::Label> t_drawButton, t_modeText, t_hintNum;
    engine::Ref<engine::Image> imgDraw, imgMode;
    engine::Ref<LevelEditor> editor;
    engine::Ref<engine::GameObject> panel;
    std::shared_ptr<const DesignerFolder> folder;

    int level = 0;
    engine::Vec2 _lastTouch;
    float waitingTimeNewLine = NEW_LINE_SECONDS;
    bool isCompleteDraw = false;

private:
    // The development keys, while the tool is down.
    void OnShortcuts();
    void onDrawStatus();
    void OnGameModeStatus();
    void ShowHintCount();
    // The level number typed, or none (logged) when it is not one.
    std::optional<int> TypedLevel() const;

    // The level stands still while it is edited: its falling bodies are held as kinematic ones,
    // so one dragged into the air stays where it was dropped, and are let go when the tool goes.
    void HoldBodies();
    void ReleaseBodies();
    // The part of the screen the panel covers, from the bottom (0 to 1).
    float PanelCover() const;

    ToolParts parts_;
    bool _isDrawing = false;
    bool _isNormalMode = false;
    bool reloading_ = false;  // OnLoad is pushing the tool back over the level it loads
    std::vector<engine::Ref<engine::Rigidbody2D>> held_;
    EditView view_;
};

}  // namespace designtool
