/*
 * Fills a grid of level buttons from the player's progress and turns presses into play events. The
 * builder makes the buttons once; entering the screen clamps the current episode to the playable
 * ones and gives each button its level number, from which the button reads its lock and stars
 * afresh. A press asks for the level and disables that button, and only the next refill enables it
 * again. Going back also just raises a request: nothing here hides the list itself.
 */
#include "ui/MenuLevelSelection.h"

#include <string>

#include "engine/scene/Prefab.h"
#include "engine/ui/UICanvas.h"
#include "locale_audio/Localization.h"
#include "locale_audio/SoundCues.h"
#include "play/PlayEvents.h"
#include "progress/GameDataController.h"
#include "ui/BackKey.h"
#include "ui/LevelMap.h"
#include "ui/ScreenDecor.h"
#include "ui/ScreenTransition.h"
#include "ui/UiKit.h"

namespace ui {

using namespace ui;

namespace {
// Four columns need five rows for the 20 buttons; the grid's height and the row positions in the
// builder use that 5 directly.
constexpr int kColumns = 4;
constexpr float kCell = 230;
}  // namespace

// A negative star count means locked; 0 is an open level without stars yet.
bool LevelButton::Locked() const { return levelmap::LevelStars(level_) < 0; }

// Sets everything that depends on the level, so a reused button keeps nothing of its last one. It
// also enables an open level's button again after OnPickLevel disabled it. With a best of 2, stars
// 0 and 1 are lit and star 2 is faint; a locked level's -1 lights none.
void LevelButton::SetData(int level) {
    level_ = level;
    const int best = levelmap::LevelStars(level);
    const bool open = best >= 0;
    if (lbName) {
        lbName->text = std::to_string(level);
        lbName->gameObject()->SetActive(open);
    }
    Show(objStars, open);
    Show(objLock, !open);
    if (backgroud) backgroud->color = open ? palette::kSky : palette::kLocked;
    if (_btnPickMe) _btnPickMe->interactable = open;
    for (int i = 0; i < 3; ++i)
        if (stars[i]) stars[i]->color = best > i ? palette::kStarOn : Color{1, 1, 1, 0.45f};
}

void LevelButton::OnPickLevel() {
    // The lock is looked up again at the press, while interactable tells whether this button was
    // already pressed.
    if (Locked() || !_btnPickMe || !_btnPickMe->interactable) return;
    _btnPickMe->interactable = false;  // the list is rebuilt when it is shown again
    play::Events().playRequested->Raise(level_);
    locale_audio::sound::Play("btnClick");
}

// Attaches listeners to what the template has stored, so the builder must have filled these fields
// first; a button added to the list later would get none.
void MenuLevelSelection::Awake() {
    IState::Awake();
    if (_btnBack) _btnBack->AddListener([this] { OnClickBack(); });
    for (auto& button : buttons_)
        if (button && button->_btnPickMe)
            button->_btnPickMe->AddListener([b = button] {
                if (b) b->OnPickLevel();
            });
}

void MenuLevelSelection::Update() {
    // The order of the test matters: the back key is asked for only while the list is shown, so a
    // hidden list does not take it from another screen.
    if (IsAvailableInScene() && TakeBackKey(*this)) OnClickBack();
}

void MenuLevelSelection::onEnter() {
    IState::onEnter();
    OpenEpisode(::progress::GameDataController::CurrentEpisodeID());
}

// Positions count from 0. With three playable episodes, 7 becomes 2 and -1 becomes 0.
void MenuLevelSelection::OpenEpisode(int pos) {
    _espPos = std::clamp(pos, 0, levelmap::PlayableEpisodes() - 1);
    UpdateData();
}

void MenuLevelSelection::UpdateData() {
    const int stars = levelmap::EpisodeStars(_espPos);
    if (_txtEpisode)
        _txtEpisode->text = locale_audio::Localization::GetTextWithID("UI_EPISODE") + " " + std::to_string(_espPos + 1);
    if (_txtCurrentStar) _txtCurrentStar->text = std::string(kStarGlyph) + " " + std::to_string(stars) + "/60";
    // 60 is three stars for each of the 20 levels, so 45 stars fill the bar to 0.75.
    if (_imgStarProgress) _imgStarProgress->fillAmount = stars / 60.f;
    // A button's place in buttons_ is its place in the episode, so the order in which the builder
    // adds them decides which level each shows.
    for (size_t i = 0; i < buttons_.size(); ++i)
        if (buttons_[i]) buttons_[i]->SetData(levelmap::LevelNumber(_espPos, static_cast<int>(i)));
}

void MenuLevelSelection::OnClickBack() {
    play::Events().episodesRequested->Raise();
    locale_audio::sound::Play("btnClick");
}

namespace {
void BuildMenuLevelSelection(GameObject& root) {
    root.AddComponent<engine::UICanvas>()->sortOrder = 1;
    GameObject* main = Layer(root, "guiMain");
    // Deeper screens come in from the right.
    auto* transition = main->AddComponent<ScreenTransition>();
    transition->slideFrom = {160, 0};
    transition->fadesOut = true;
    Fill(*main, palette::kPaper, true);
    decor::Hills(*main);
    engine::Button* back = MakeButton(*main, "Back", kTopLeft, {110, -110}, {140, 140}, "\u2190", 80, palette::kPlum);
    engine::Label* title = Text(*main, "Episode", kTop, {0, -110}, {600, 120}, "", 84, palette::kInk);
    engine::Label* starText = Text(*main, "Stars", kTop, {0, -250}, {600, 70}, "", 52, palette::kInk);
    GameObject* bar = Box(*main, "StarBar", kTop, {0, -320}, {700, 34});
    decor::Round(*Fill(*bar, palette::kStarOff, false));
    engine::Image* progress = Fill(*Layer(*bar, "Fill"), palette::kStarOn, false);
    progress->fillMethod = engine::FillMethod::Horizontal;

    auto* menu = root.AddComponent<MenuLevelSelection>();
    GameObject* grid = Box(*main, "Grid", kMiddle, {0, -80}, {kColumns * kCell, 5 * kCell});
    for (int i = 0; i < levelmap::kLevelsPerList; ++i) {
        // Whole-number division gives the row, the remainder the column, both centred on the grid.
        // Button 0 lands at (-345, 460), top left; button 5 is in column 1, row 1, at (-115, 230).
        const Vec2 at{(i % kColumns - (kColumns - 1) / 2.f) * kCell, ((5 - 1) / 2.f - i / kColumns) * kCell};
        engine::Button* press = MakeButton(*grid, "Level", kMiddle, at, {190, 190}, "", 10, palette::kSky);
        // The level component shares the object of its button, so the background it recolours is
        // the button's own image.
        GameObject& object = *press->gameObject();
        auto* button = object.AddComponent<LevelButton>();
        button->_btnPickMe = press;
        press->disabledTint = Color::White();  // a locked level has its own look
        button->backgroud = object.GetComponent<engine::Image>();
        button->lbName = Text(object, "Number", kMiddle, {0, 18}, {180, 110}, "", 80, Color::White());
        GameObject* starRow = Box(object, "Stars", kBottom, {0, 36}, {180, 50});
        for (int s = 0; s < 3; ++s)
            button->stars[s] =
                Text(*starRow, "Star", kMiddle, {(s - 1) * 48.f, 0}, {50, 50}, kStarGlyph, 46, Color::White());
        button->objStars = starRow;
        GameObject* lock = Box(object, "Lock", kMiddle, {0, 0}, {120, 120});
        decor::Lock(*lock, kMiddle, {0, 0}, 1, Color::White());
        button->objLock = lock;
        menu->buttons_.emplace_back(button);
    }
    menu->guiMain = main;
    menu->_btnBack = back;
    menu->_txtEpisode = title;
    menu->_txtCurrentStar = starText;
    menu->_imgStarProgress = progress;
    // Only the child is hidden; the root with the menu component is left as it is, which is why
    // Update checks that the list is shown.
    main->SetActive(false);
}
}  // namespace

void MenuLevelSelection::RegisterTemplate() {
    engine::PrefabLibrary::Register(TEMPLATE_PATH, {"MenuLevelSelection", BuildMenuLevelSelection});
}

}  // namespace ui
