/*
 * Builds the episode list from code and keeps its cards in step with the saved record. Entering
 * the screen runs UpdateData, which makes the cards anew when their number differs and otherwise
 * refreshes them in place. A card knows only its position and reads the rest from the record.
 * Presses are answered with play events, so neither a card nor the back button opens a screen
 * itself.
 */
#include "ui/MenuEpisode.h"

#include <algorithm>
#include <string>

#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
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
// Card colours by position, repeating.
constexpr Color kCardColors[] = {Color::Hex(0x4caf7a), Color::Hex(0x4a9fd8), Color::Hex(0xf29e4c), Color::Hex(0x8a6fc7),
                                 Color::Hex(0xe05a47)};
}  // namespace

// Asked of the record each time and not stored, so stars won since the last refresh already count
// at the next press.
bool EpisodeCard::IsOpen() const { return levelmap::EpisodeOpen(_pos); }

// The position has to be set before UpdateData, which reads it. Each call adds a listener to the
// button, so later refreshes go through UpdateData and not through here.
void EpisodeCard::OnSetupData(int pos) {
    _pos = pos;
    if (btnPlay) btnPlay->AddListener([this] { OnClick(); });
    UpdateData();
}

// Without a record for its position the card keeps what it shows.
void EpisodeCard::UpdateData() {
    progress::EpisodeData* episode = progress::GameDataController::GetEpisodeDataAtPos(_pos);
    if (!episode) return;
    // The one card past the playable episodes stands for all that are still to come.
    const bool playable = _pos < levelmap::PlayableEpisodes();
    if (lbName)
        lbName->text = playable
                           ? locale_audio::Localization::GetTextWithID("UI_EPISODE") + " " + std::to_string(_pos + 1)
                           : locale_audio::Localization::GetTextWithID("UI_COMING_SOON");
    if (lbRequireStars) lbRequireStars->text = playable ? std::to_string(episode->requireStart) + " " + kStarGlyph : "";
    // The 60 is the list's 20 levels at 3 stars each; it has to change along with kLevelsPerList.
    if (lbCurrentStart)
        lbCurrentStart->text = std::string(kStarGlyph) + "  " + std::to_string(levelmap::EpisodeStars(_pos)) + "/60";
    const bool open = IsOpen();
    if (open && episode->isJustUnlock) {
        // Shown opened for the first time: the card pops open and the flag is spent.
        episode->isJustUnlock = false;
        // Saved before the animation starts, so the pop is not shown again if the game is closed
        // during it.
        progress::GameDataController::SaveData();
        // Starts at 0.8 of full size; the tween brings it to 1 in half a second, with OutBack
        // going slightly past 1 before it settles.
        gameObject()->transform().localScale = {0.8f, 0.8f};
        scene().Tweens().Scale(gameObject(), {1, 1}, 0.5f).SetEase(engine::Ease::OutBack);
    }
    Show(objLock, !open);
    Show(objUnlock, open);
    if (lbCurrentStart) lbCurrentStart->gameObject()->SetActive(open);
    if (imgBackgroud) imgBackgroud->color = open ? kCardColors[_pos % std::size(kCardColors)] : palette::kLocked;
}

void EpisodeCard::OnClick() {
    // The position is -1 until OnSetupData has run.
    if (_pos < 0) return;
    locale_audio::sound::Play("btnClick");
    if (!IsOpen()) return;  // not enough stars: the lock says why
    play::Events().episodeRequested->Raise(_pos);
}

void MenuEpisode::Awake() {
    IState::Awake();
    if (_btnBack) _btnBack->AddListener([this] { OnBack(); });
}

void MenuEpisode::Update() {
    // The order of the two tests matters: the back key is asked for only while this screen is
    // available, so otherwise it is left for another screen to take.
    if (IsAvailableInScene() && TakeBackKey(*this)) OnBack();
}

void MenuEpisode::onEnter() {
    IState::onEnter();
    UpdateData();
}

void MenuEpisode::OnBack() {
    play::Events().homeRequested->Raise();
    locale_audio::sound::Play("btnClick");
}

void MenuEpisode::UpdateData() {
    GameObject* container = _tfContainer.Get();
    if (!container) return;
    // One more than the playable episodes, for the card of those to come, but no more than the
    // record holds: with 5 playable, a record of 8 episodes gives 6 cards and one of 3 gives 3.
    const int count = std::min(static_cast<int>(progress::GameDataController::gameData.listEpisodes.size()),
                               levelmap::PlayableEpisodes() + 1);
    // True on the first entry, when there are no cards yet, and again whenever the record's
    // episode count changes the number to show.
    if (static_cast<int>(cards_.size()) != count) {
        for (auto& card : cards_)
            if (card) scene().Destroy(card->gameObject());
        cards_.clear();
        for (int pos = 0; pos < count; ++pos) {
            // Placed by its top edge: anchored at the list's top, a card's pivot is its own top.
            const float top = -LIST_MARGIN - pos * (CARD_HEIGHT + CARD_GAP);
            // With a margin of 60, a height of 320 and a gap of 40, the first tops lie at -60,
            // -420 and -780.
            engine::Button* press =
                MakeButton(*container, "Episode", kTop, {0, top}, {900, CARD_HEIGHT}, "", 10, palette::kLocked);
            GameObject& object = *press->gameObject();
            auto* card = object.AddComponent<EpisodeCard>();
            card->btnPlay = press;
            card->imgBackgroud = object.GetComponent<engine::Image>();
            press->disabledTint = Color::White();
            card->lbName = Text(object, "Name", kTopLeft, {60, -60}, {560, 100}, "", 68, Color::White());
            card->lbName->horizontal = engine::Label::Align::Start;
            card->lbCurrentStart = Text(object, "Stars", kBottomLeft, {60, 60}, {500, 80}, "", 52, Color::White());
            card->lbCurrentStart->horizontal = engine::Label::Align::Start;
            // The lock and the open mark share the card's right side; UpdateData shows one and
            // hides the other.
            GameObject* lock = Box(object, "Lock", kRight, {-50, 0}, {240, 220});
            decor::Lock(*lock, kMiddle, {0, 40}, 1, Color::White());
            card->lbRequireStars = Text(*lock, "Require", kMiddle, {0, -60}, {240, 70}, "", 48, Color::White());
            card->objLock = lock;
            card->objUnlock =
                Text(object, "Open", kRight, {-60, 0}, {160, 160}, "\u25B6", 110, Color::White())->gameObject();
            cards_.emplace_back(card);
            // Comes last because it uses the refs set above: a missing button would get no
            // listener and a missing label no text.
            card->OnSetupData(pos);
        }
        // The scroll view's content must be as tall as its cards. Six cards give 2 * 60 + 6 * 360
        // = 2280; the last card ends at 2180, so its gap and the margin leave 100 free below it.
        if (auto* rt = container->GetComponent<engine::RectTransform>())
            rt->sizeDelta.y = 2 * LIST_MARGIN + count * (CARD_HEIGHT + CARD_GAP);
    } else {
        // Same number of cards: the objects and their listeners stay, and only what they show is
        // read again.
        for (auto& card : cards_)
            if (card) card->UpdateData();
    }
    if (totalStars)
        totalStars->text =
            std::string(kStarGlyph) + " " + std::to_string(progress::GameDataController::GetTotalStars());
}

namespace {
void BuildMenuEpisode(GameObject& root) {
    root.AddComponent<engine::UICanvas>()->sortOrder = 1;
    GameObject* main = Layer(root, "guiMain");
    // Deeper screens come in from the right.
    auto* transition = main->AddComponent<ScreenTransition>();
    transition->slideFrom = {160, 0};
    transition->fadesOut = true;
    Fill(*main, palette::kPaper, true);
    decor::Hills(*main);
    LocalText(*main, "Title", kTop, {0, -100}, {560, 140}, "UI_EPISODES", 84, palette::kInk);
    engine::Label* total = Text(*main, "TotalStars", kTopRight, {-60, -125}, {220, 90}, "", 54, palette::kInk);
    total->horizontal = engine::Label::Align::End;
    engine::Button* back = MakeButton(*main, "Back", kTopLeft, {110, -110}, {140, 140}, "\u2190", 80, palette::kPlum);

    GameObject* view = Box(*main, "List", kMiddle, {0, 0}, {1080, 100});
    // Above the banner's strip, so the last card can be scrolled clear of it.
    view->GetComponent<engine::RectTransform>()->Stretch(0, kBannerStrip, 0, 220);
    Fill(*view, Color::Clear(), true);
    auto* scroll = view->AddComponent<engine::ScrollView>();
    // This one object is both what the scroll view moves and, as _tfContainer, what UpdateData
    // fills with cards and sets the height of.
    GameObject* content = view->scene().CreateObject("Content", &view->transform());
    scroll->SetContent(content);

    // Awake adds the back listener through _btnBack, so the fields below have to be set before it
    // runs.
    auto* menu = root.AddComponent<MenuEpisode>();
    menu->guiMain = main;
    menu->_btnBack = back;
    menu->_tfContainer = content;
    menu->scroll = scroll;
    menu->totalStars = total;
    // Only the layer is switched off; the root, which carries MenuEpisode, is left active.
    main->SetActive(false);
}
}  // namespace

// Has to run before the screen is made from TEMPLATE_PATH.
void MenuEpisode::RegisterTemplate() {
    engine::PrefabLibrary::Register(TEMPLATE_PATH, {"MenuEpisode", BuildMenuEpisode});
}

}  // namespace ui
