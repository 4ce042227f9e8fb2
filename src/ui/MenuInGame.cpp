#include "ui/MenuInGame.h"

#include <functional>
#include <memory>

#include "ads/ISMediation.h"
#include "core/GameController.h"
#include "core/LoseCountDown.h"
#include "drawing/ZentrikDrawController.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UICanvas.h"
#include "locale_audio/AutoLoadFont.h"
#include "locale_audio/AutoLoadLocalization.h"
#include "locale_audio/Localization.h"
#include "locale_audio/SoundCues.h"
#include "play/PlayEvents.h"
#include "play/PlayState.h"
#include "progress/Constant.h"
#include "progress/GameDataController.h"
#include "services/TrackingManager.h"

using engine::Color;
using engine::GameObject;
using engine::Vec2;

namespace {
constexpr float INTERSTITIAL_SETTLE = 0.1f;  // seconds between the interstitial closing and the next level

constexpr Color kInk = Color::Hex(0x3d3a4b);
constexpr Color kSoftInk = Color::Hex(0x6b6878);
constexpr Color kCard = Color::Hex(0xfffaf0);
constexpr Color kDim{0, 0, 0, 0.55f};
constexpr Color kGo = Color::Hex(0x4caf7a);
constexpr Color kRetry = Color::Hex(0xf29e4c);
constexpr Color kDestroy = Color::Hex(0xe05a47);
constexpr Color kStarOn = Color::Hex(0xf5b82e);
constexpr Color kStarOff = Color::Hex(0xd9d4c7);
constexpr const char* kStar = "\u2605";

// The ad service's interstitial: `closed` is called once it has been shown or skipped.
void ShowInterstitial(std::function<void()> closed) {
    if (ISMediation* ads = ISMediation::Instance()) ads->ShowInterstitial(std::move(closed));
    else closed();
}

void SendEvent(const std::string& name) {
    if (auto* tracking = Zentrik::SDK::TrackingManager::Instance()) tracking->SendEvent(name);
}

std::string Stars(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += kStar;
    return text;
}

}  // namespace

std::string MenuInGame::StarRuleText() {
    return Stars(GameController::StarsForShapes(1)) + " " + Localization::GetTextWithID("UI_STAR_RULE_ONE") + "   " +
           Stars(GameController::StarsForShapes(2)) + " " + Localization::GetTextWithID("UI_STAR_RULE_TWO") + "   " +
           Stars(GameController::StarsForShapes(3)) + " " + Localization::GetTextWithID("UI_STAR_RULE_MORE");
}

void MenuInGame::Show(const engine::Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void MenuInGame::Awake() {
    IState::Awake();
    // Heard only while the screen is up.
    play::Channels& events = play::Events();
    play::Listen<int>(*gameObject(), events.statusChanged, [this](int status) {
        if (status == play::STATUS_PLAYING) OnGameStart();
    });
    play::Listen<int>(*gameObject(), events.levelLoaded, [this](int) { OnUpdateData(); });
    play::Listen<play::AcceptedOutcome>(*gameObject(), events.outcomeAccepted, [this](const play::AcceptedOutcome& o) {
        if (o.isPass) OnWin(o.stars);
        else OnLose();
    });
    play::Listen<>(*gameObject(), events.restartRequested, [this] { ShowPlaying(); });
    const engine::Ref<MenuInGame> self(this);
    play::PlayState::Edit().screenAllowsDrawing = [self] { return self && self->IsAvailableInScene() && !self->IsSetting(); };
}

void MenuInGame::GameStart() {
    if (_btnRestart) _btnRestart->AddListener([this] { OnRestart(); });
    if (_btnNext) _btnNext->AddListener([this] { OnNext(); });
    Show(_objLose, false);
    Show(_objWin, false);
    Show(objSetting, false);
    isWaitingInter = false;
}

void MenuInGame::onEnter() {
    currentLevel = GameDataController::CurrentLevelID();
    IState::onEnter();
    Show(_objWin, false);
    ShowLevelName();
}

void MenuInGame::OnUpdateData() {
    ShowLevelName();
    currentLevel = GameDataController::CurrentLevelID();
}

void MenuInGame::ShowLevelName() {
    if (_lbLevelName) _lbLevelName->text = Localization::GetTextWithID("UI_LEVEL") + " " + std::to_string(GameDataController::CurrentLevelID());
}

void MenuInGame::OnGameStart() {
    const bool destructive = Constant::IS_DESTRUCTIVE();
    if (l_gameMode) l_gameMode->text = Localization::GetTextWithID(destructive ? "UI_KILL" : "UI_SAVE");
    Show(objModeDes, destructive);
    Show(objModeSave, !destructive);
}

void MenuInGame::OnWin(int stars) {
    Show(_objLose, false);
    Show(_objWin, true);
    isWin = true;
    ShowWinStars(stars);
}

void MenuInGame::ShowWinStars(int stars) {
    for (int i = 0; i < static_cast<int>(_winStars.size()); ++i)
        if (_winStars[i]) _winStars[i]->color = i < stars ? kStarOn : kStarOff;
    const auto* draw = Zentrik::UI::ZentrikDrawController::Instance();
    if (!_lbWinShapes) return;
    const int count = draw ? draw->placedShapeCount : 0;
    _lbWinShapes->text = !draw ? "" : count == 1 ? Localization::GetTextWithID("UI_SOLVED_ONE")
                                                 : Localization::GetTextWithID("UI_SOLVED_MANY", std::to_string(count));
}

void MenuInGame::OnLose() {
    Show(_objLose, true);
    Show(_objWin, false);
    if (_btnRestart) _btnRestart->gameObject()->SetActive(false);
    isWin = false;
}

void MenuInGame::OnRestart() {
    sound::Play("btnRetry");
    play::Events().restartRequested->Raise();
}

void MenuInGame::ShowPlaying() {
    Show(_objWin, false);
    Show(_objLose, false);
    if (_btnRestart) _btnRestart->gameObject()->SetActive(true);
    OnUpdateData();
}

void MenuInGame::OnNext() {
    sound::Play("btnClick");
    SendEvent("INGAME_SHOW_INTERSTITIAL_START");
    OnIntersNextLevelDelay();
}

void MenuInGame::OnIntersNextLevelDelay() {
    if (isWaitingInter) return;
    isWaitingInter = true;
    StartSequence(OnWaitIntersNext());
}

engine::Sequence MenuInGame::OnWaitIntersNext() {
    co_await engine::NextFrame();
    // Shared with the callback: an ad may close after this screen is gone.
    auto closed = std::make_shared<bool>(false);
    ShowInterstitial([closed] { *closed = true; });
    // Named first: g++ 12 destroys a capturing lambda written inside co_await twice.
    auto isClosed = [closed] { return *closed; };
    if (!*closed) co_await engine::WaitUntil(isClosed);
    co_await engine::WaitSeconds(INTERSTITIAL_SETTLE);
    SendEvent("INGAME_SHOW_INTERSTITIAL_DONE");
    MoveToNextLevel();
    isWaitingInter = false;
}

void MenuInGame::MoveToNextLevel() {
    // There is no look roulette yet, so no win has advanced the level number: next advances it.
    play::Events().nextRequested->Raise();
    ShowPlaying();
}

// ---- Template -----------------------------------------------------------------------------

namespace {
GameObject* Box(GameObject& parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size) {
    GameObject* object = parent.scene().CreateObject(name, &parent.transform());
    object->AddComponent<engine::RectTransform>()->Anchor(anchor, position, size);
    return object;
}

// Fills its parent.
GameObject* Layer(GameObject& parent, const char* name) {
    GameObject* object = parent.scene().CreateObject(name, &parent.transform());
    object->AddComponent<engine::RectTransform>()->Stretch();
    return object;
}

engine::Image* Fill(GameObject& object, Color color, bool blocksPointer) {
    auto* image = object.AddComponent<engine::Image>();
    image->color = color;
    image->raycastTarget = blocksPointer;
    return image;
}

// Every label takes the current language's font; one made with a text id also takes its text.
engine::Label* AddLabel(GameObject& object, const std::string& text, const std::string& textId) {
    auto* label = object.AddComponent<engine::Label>();
    label->text = text;
    if (!textId.empty()) object.AddComponent<AutoLoadLocalization>(textId);
    object.AddComponent<AutoLoadFont>();
    return label;
}

engine::Label* Text(GameObject& parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size,
                    const std::string& text, float fontSize, Color color, const std::string& textId = "") {
    auto* label = AddLabel(*Box(parent, name, anchor, position, size), text, textId);
    label->fontSize = fontSize;
    label->color = color;
    return label;
}

engine::Button* MakeButton(GameObject& parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size,
                           const std::string& caption, float fontSize, Color color, const std::string& captionId = "") {
    GameObject* object = Box(parent, name, anchor, position, size);
    Fill(*object, color, true);
    auto* label = AddLabel(*object, caption, captionId);
    label->fontSize = fontSize;
    return object->AddComponent<engine::Button>();
}

// A dimmed screen with a card in the middle; the dim keeps presses off the play field.
GameObject* EndPanel(GameObject& parent, const char* name, Vec2 cardSize, GameObject*& card) {
    GameObject* panel = Layer(parent, name);
    Fill(*panel, kDim, true);
    card = Box(*panel, "Card", {0.5f, 0.5f}, {0, 0}, cardSize);
    Fill(*card, kCard, true);
    return panel;
}

void BuildMenuInGame(GameObject& root) {
    root.AddComponent<engine::UICanvas>();
    GameObject* main = Layer(root, "guiMain");
    const Vec2 middle{0.5f, 0.5f};

    // Heads-up, kept to the corners and the bottom edge so the level stays in view: title and
    // mode top left, restart top right, the star rule along the bottom.
    const Vec2 topLeft{0, 1};
    engine::Label* title = Text(*main, "LevelName", topLeft, {210, -70}, {380, 80}, Localization::GetTextWithID("UI_LEVEL"), 56, kInk);
    GameObject* badge = Box(*main, "Mode", topLeft, {210, -140}, {300, 52});
    GameObject* save = Layer(*badge, "ModeSave");
    Fill(*save, kGo, false);
    GameObject* destroy = Layer(*badge, "ModeDestroy");
    Fill(*destroy, kDestroy, false);
    engine::Label* mode = Text(*badge, "ModeName", middle, {0, 0}, {300, 52}, "", 32, Color::White());
    Text(*main, "StarRule", {0.5f, 0}, {0, 56}, {960, 56}, MenuInGame::StarRuleText(), 34, kSoftInk);
    engine::Button* restart = MakeButton(*main, "Restart", {1, 1}, {-90, -90}, {120, 120}, "\u21bb", 76, kRetry);

    // Win: the stars earned and the way on.
    GameObject* winCard = nullptr;
    GameObject* win = EndPanel(*main, "Win", {860, 1000}, winCard);
    Text(*winCard, "Title", middle, {0, 340}, {800, 120}, "", 80, kInk, "UI_WIN_TITLE");
    std::array<engine::Ref<engine::Label>, 3> stars;
    for (int i = 0; i < 3; ++i)
        stars[i] = Text(*winCard, "Star", middle, {(i - 1) * 230.f, i == 1 ? 170.f : 140.f}, {220, 220}, kStar, 200, kStarOff);
    engine::Label* shapes = Text(*winCard, "Shapes", middle, {0, -40}, {800, 70}, "", 44, kInk);
    Text(*winCard, "StarRule", middle, {0, -120}, {800, 60}, MenuInGame::StarRuleText(), 32, kSoftInk);
    engine::Button* next = MakeButton(*winCard, "Next", middle, {0, -340}, {520, 150}, "", 64, kGo, "UI_NEXT");

    // Lose: try again.
    GameObject* loseCard = nullptr;
    GameObject* lose = EndPanel(*main, "Lose", {860, 700}, loseCard);
    Text(*loseCard, "Title", middle, {0, 190}, {800, 120}, "", 80, kInk, "UI_LOSE_TITLE");
    Text(*loseCard, "Hint", middle, {0, 60}, {800, 70}, "", 44, kSoftInk, "UI_LOSE_HINT");
    engine::Button* retry = MakeButton(*loseCard, "Restart", middle, {0, -170}, {520, 150}, "", 64, kRetry, "UI_TRY_AGAIN");
    auto* countDown = lose->AddComponent<LoseCountDown>();
    retry->AddListener([ref = engine::Ref<LoseCountDown>(countDown)] {
        if (ref) ref->Restart();
    });

    // Settings: opened over the level; its controls come with the settings screen.
    GameObject* setting = Layer(*main, "Setting");
    Fill(*setting, kDim, true);
    for (GameObject* panel : {win, lose, setting}) panel->SetActive(false);

    auto* menu = root.AddComponent<MenuInGame>();
    menu->guiMain = main;
    menu->_btnRestart = restart;
    menu->_btnNext = next;
    menu->_lbLevelName = title;
    menu->_objWin = win;
    menu->_objLose = lose;
    menu->objSetting = setting;
    menu->l_gameMode = mode;
    menu->objModeDes = destroy;
    menu->objModeSave = save;
    menu->_winStars = stars;
    menu->_lbWinShapes = shapes;
}
}  // namespace

void MenuInGame::RegisterTemplate() { engine::PrefabLibrary::Register(TEMPLATE_PATH, {"MenuInGame", BuildMenuInGame}); }
