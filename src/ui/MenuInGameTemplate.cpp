// The in-game screen's template: the heads-up kept to the top corners and the bottom edge so
// the level stays in view, and the panels that open over it.
#include "core/LoseCountDown.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Collage.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UICanvas.h"
#include "ui/BillBoard.h"
#include "ui/EndGameProcessBar.h"
#include "ui/MenuInGame.h"
#include "ui/PopupRate.h"
#include "ui/Roulette.h"
#include "ui/ScreenBlink.h"
#include "ui/ScreenDecor.h"
#include "ui/SettingController.h"
#include "ui/UiKit.h"

namespace ui {

using namespace ui;

namespace {

// The id is a text key, not the words themselves. y counts up from the parent's middle: on the
// 1140-high win card the top edge is at 570, so a title at 450 with its height of 120 ends 60
// below that edge.
engine::Label* Title(GameObject& card, float y, const char* id) {
    return LocalText(card, "Title", kMiddle, {0, y}, {800, 120}, id, 76, palette::kInk);
}

// A small round icon button of the heads-up.
engine::Button* Icon(GameObject& parent, const char* name, Vec2 anchor, Vec2 position, const char* glyph, Color color) {
    // Icons in one corner stand 144 apart (90 and 234 from the edge), which leaves 20 between two
    // of these 124-wide buttons; a larger size here needs new positions in the heads-up.
    return MakeButton(parent, name, anchor, position, {124, 124}, glyph, 64, color);
}

// Popup fills card, so it has to run before anything is placed on the card. Later children are
// drawn over earlier ones, which is why the picture is made before the title and stars. The refs
// handed to the menu let it show one part or another at a win.
void BuildWinPanel(GameObject& main, MenuInGame& menu) {
    GameObject* card = nullptr;
    GameObject* win = Popup(main, "Win", {860, 1140}, card);
    // 570 is half the card's height of 1140, so the place lies 98 above its top edge, 668 above
    // the middle.
    PromoPlace(*win, kMiddle, {0, 570 + 98});  // above the card, below the mode
    // The particle picture plays behind the title and the stars.
    GameObject* picture = Box(*card, "Billboard", kMiddle, {0, 270}, {600, 600});
    // The picture is only decoration and must not take presses.
    picture->AddComponent<engine::RawImage>()->raycastTarget = false;
    picture->AddComponent<BillBoard>();
    Title(*card, 450, "UI_WIN");
    // Gives x of -230, 0 and 230, with the middle star 30 higher than its neighbours. The stars
    // start in the off colour, and index 0 is the leftmost.
    for (int i = 0; i < 3; ++i)
        menu._winStars[i] = Text(*card, "Star", kMiddle, {(i - 1) * 230.f, i == 1 ? 280.f : 250.f}, {220, 220},
                                 kStarGlyph, 200, palette::kStarOff);
    menu._lbWinShapes = Text(*card, "Shapes", kMiddle, {0, 110}, {800, 70}, "", 44, palette::kInk);

    // Toward the next roulette: three dots, the current one marked; on the third level the prize.
    GameObject* gachaUI = Box(*card, "GachaUI", kMiddle, {0, -60}, {800, 190});
    GameObject* progress = Layer(*gachaUI, "Progress");
    LocalText(*progress, "Caption", kMiddle, {0, 60}, {800, 60}, "UI_NEXT_LOOK", 38, palette::kSoftInk);
    // The bar sits on the parent box and not on the Progress layer, so hiding the dots does not
    // switch it off.
    auto* bar = gachaUI->AddComponent<EndGameProcessBar>();
    bar->activeColor = palette::kGo;
    bar->inactiveColor = palette::kStarOff;
    // Both lists grow in the same pass, so entry i in each belongs to the same step, left to
    // right. The marker is a child of its dot and moves with it.
    for (int i = 0; i < 3; ++i) {
        engine::Image* dot =
            Fill(*Box(*progress, "Step", kMiddle, {(i - 1) * 120.f, -20}, {70, 70}), Color::White(), false);
        decor::Disc(*dot);
        bar->listImage.emplace_back(dot);
        GameObject* marker = Box(*dot->gameObject(), "Current", kMiddle, {0, 0}, {40, 40});
        decor::Disc(*Fill(*marker, palette::kRetry, false));
        bar->listDots.emplace_back(marker);
    }
    // The prize lies at the same height as the dots and, being 520 wide, covers all three. The two
    // are alternatives, so the menu gets a separate ref to each.
    engine::Button* prize =
        LocalButton(*gachaUI, "Prize", kMiddle, {0, -20}, {520, 130}, "UI_OPEN_PRIZE", 54, palette::kPlum);
    menu._objGachaUI = gachaUI;
    menu._objGachaOpen = prize->gameObject();
    menu._objGachaProgress = progress;
    menu.wiring.gacha = prize;

    // The box spans -570 to -230 on the card, so it ends at the card's lower edge and stays below
    // the roulette part, which ends at -155. Positions inside count from the box's middle: Next at
    // 60 is at -340 on the card.
    GameObject* buttons = Box(*card, "Buttons", kMiddle, {0, -400}, {860, 340});
    // The next button keeps its place: scripted runs press it there.
    engine::Button* next = LocalButton(*buttons, "Next", kMiddle, {0, 60}, {520, 150}, "UI_NEXT", 64, palette::kGo);
    menu.wiring.winHome = LocalButton(*buttons, "Home", kMiddle, {-160, -90}, {300, 100}, "UI_HOME", 44, palette::kSky);
    engine::Button* replay =
        LocalButton(*buttons, "Replay", kMiddle, {160, -90}, {300, 100}, "UI_REPLAY", 44, palette::kRetry);
    // Replay gets its listener here and has no entry in the menu's wiring. The ref is tested at
    // the press, because the button holds no claim that the menu still exists.
    replay->AddListener([m = engine::Ref<MenuInGame>(&menu)] {
        if (m) m->OnRestart();
    });
    menu._btnNext = next;
    menu._objButtons = buttons;
    menu._objWin = win;
}

// Dim layer and card are made separately here, unlike in the other panels, so that the flicker
// layer can go between them: over the dim, under the card.
void BuildLosePanel(GameObject& main, MenuInGame& menu) {
    GameObject* lose = DimLayer(main, "Lose");
    // Behind the card the room flickers dark now and then, like failing lights.
    GameObject* flicker = Layer(*lose, "Flicker");
    // Clear at first, so nothing is seen of this layer until it is given a colour.
    Fill(*flicker, Color::Clear(), false);
    // The panel opens calm; the first flicker comes a moment later.
    flicker->AddComponent<ScreenBlink>()->timeWait = 1;
    GameObject* card = PopupCard(*lose, {860, 780});
    PromoPlace(*lose, kMiddle, {0, 390 + 120});
    Title(*card, 260, "UI_LOSE");
    LocalText(*card, "Tip", kMiddle, {0, 150}, {800, 70}, "UI_LOSE_TIP", 44, palette::kSoftInk);
    engine::Button* retry =
        LocalButton(*card, "Restart", kMiddle, {0, -30}, {520, 150}, "UI_TRY_AGAIN", 64, palette::kRetry);
    // Try again goes through the countdown's own Restart and not straight to the menu. The
    // component sits on the lose panel, so it is active only while the panel is.
    auto* countDown = lose->AddComponent<core::LoseCountDown>();
    retry->AddListener([ref = engine::Ref<core::LoseCountDown>(countDown)] {
        if (ref) ref->Restart();
    });
    // Home first: the skip below it is only there while a video could pay for it.
    menu.wiring.loseHome = LocalButton(*card, "Home", kMiddle, {0, -180}, {400, 100}, "UI_HOME", 44, palette::kSky);
    engine::Button* skip =
        LocalButton(*card, "Skip", kMiddle, {0, -300}, {400, 100}, "UI_SKIP_LEVEL", 44, palette::kPlum, "\u25B6 ");
    // Kept in two forms: the button to attach a listener to, its object to show or hide.
    menu.wiring.loseSkip = skip;
    menu._btnLoseSkip = skip->gameObject();
    menu._objLose = lose;
}

// At 900 by 1180 the card reaches 20 past the 860 by 1140 win card on each side, which is how it
// covers it. Shrinking it below that size would let the win card show around it.
void BuildRoulette(GameObject& main, MenuInGame& menu) {
    GameObject* card = nullptr;
    GameObject* panel = Popup(main, "Roulette", {900, 1180}, card);  // covers the win card
    // The win panel's dim is already behind it; this one only keeps presses off.
    panel->GetComponent<engine::Image>()->color = Color::Clear();
    Title(*card, 380, "UI_NEW_LOOK");
    auto* roulette = panel->AddComponent<Roulette>();
    // Slots stand at x -270, 0 and 270; at 240 wide they leave 30 between them. The index in
    // roulette->slots follows that order from the left.
    for (int i = 0; i < 3; ++i) {
        GameObject* slot = Box(*card, "Slot", kMiddle, {(i - 1) * 270.f, 130}, {240, 240});
        decor::Round(*Fill(*slot, palette::kSlot, false));
        auto* look = slot->AddComponent<UICharactor>();
        // A slot holds two ways to draw a look: a disc body with a hat glyph, and a collage
        // figure. The figure is made last, so it lies over the other two.
        GameObject* body = Box(*slot, "Body", kMiddle, {0, -20}, {150, 150});
        look->imgBody = Fill(*body, palette::kInk, false);
        decor::Disc(*look->imgBody);
        look->lbHat = Text(*slot, "Hat", kMiddle, {0, 80}, {150, 100}, "", 80, palette::kStarOn);
        GameObject* figure = Box(*slot, "Figure", kMiddle, {0, 0}, {210, 210});
        look->figure = figure->AddComponent<engine::Collage>();
        look->figure->raycastTarget = false;
        roulette->slots[i] = look;
    }
    LocalText(*card, "Choose", kMiddle, {0, -80}, {800, 60}, "UI_CHOOSE_MODE", 42, palette::kSoftInk);
    engine::Button* save = LocalButton(*card, "SaveMode", kMiddle, {0, -210}, {600, 130}, "UI_SAVE", 56, palette::kGo);
    engine::Button* destroy =
        LocalButton(*card, "DestroyMode", kMiddle, {0, -370}, {600, 130}, "UI_KILL", 56, palette::kDestroy);
    // Each listener copies this ref, so both stay valid after the local is gone and can test
    // whether the roulette still exists.
    const engine::Ref<Roulette> ref(roulette);
    save->AddListener([ref] {
        if (ref) ref->OnSaveMode();
    });
    destroy->AddListener([ref] {
        if (ref) ref->OnDestructive();
    });
    menu._objGacha = panel;
}

// The stars and the thanks are two layers on one card, and the popup gets both to switch between.
// The close button hangs on the card itself, so it stays whichever layer is shown.
void BuildRate(GameObject& main, MenuInGame& menu) {
    GameObject* card = nullptr;
    GameObject* panel = Popup(main, "Rate", {860, 500}, card);
    auto* popup = panel->AddComponent<PopupRate>();
    popup->activeColor = palette::kStarOn;
    popup->inActiveColor = palette::kStarOff;
    GameObject* rate = Layer(*card, "Stars");
    LocalText(*rate, "Title", kMiddle, {0, 120}, {640, 120}, "UI_RATE", 70, palette::kInk);
    // Stars run from x -300 to 300 in steps of 150. The popup is told the index from 0, so a press
    // on the third star sends 2.
    for (int i = 0; i < 5; ++i) {
        engine::Button* star =
            MakeButton(*rate, "Star", kMiddle, {(i - 2) * 150.f, -60}, {130, 130}, kStarGlyph, 96, Color::Clear());
        engine::Label* glyph = Caption(*star);
        glyph->color = Color::White();
        // The popup is given the button's plate, not its glyph: colouring a star changes the plate
        // behind a white glyph. The colour set here replaces the clear one the button was made
        // with.
        engine::Image* look = star->GetComponent<engine::Image>();
        look->color = palette::kStarOn;
        popup->stars[i] = look;
        star->AddListener([p = engine::Ref<PopupRate>(popup), i] {
            if (p) p->OnRateStart(i);
        });
    }
    GameObject* thanks = Layer(*card, "ThankYou");
    Title(*thanks, 0, "UI_THANKS");
    popup->objRate = rate;
    popup->objThankyou = thanks;
    menu.wiring.rateClose =
        MakeButton(*card, "Close", kTopRight, {-30, -30}, {90, 90}, "\u2715", 48, palette::kSoftInk);
    menu._objRate = panel;
}

void BuildSettings(GameObject& main, MenuInGame& menu) {
    GameObject* card = nullptr;
    GameObject* panel = Popup(main, "Setting", {860, 900}, card);
    Title(*card, 340, "UI_SETTINGS");
    auto* settings = panel->AddComponent<SettingController>();
    const engine::Ref<SettingController> ref(settings);
    // Attaches a controller method to a button and returns the button, so the call can wrap the
    // one that makes it. The listener copies ref and action, since it runs long after this
    // function has returned.
    auto listen = [ref](engine::Button* button, void (SettingController::*action)()) {
        button->AddListener([ref, action] {
            if (ref) (ref.Get()->*action)();
        });
        return button;
    };
    // Capturing by reference is fine here because row is called only inside this function; what
    // must last is copied by listen. The result is the Off cover, not the button: showing the
    // cover is what marks a switch as off.
    auto row = [&](float y, const char* id, void (SettingController::*action)()) {
        engine::Button* button =
            listen(LocalButton(*card, "Switch", kMiddle, {0, y}, {600, 130}, id, 52, palette::kSky), action);
        // Off covers the switch whole, so its own caption cannot show through, and says so.
        GameObject* off = Box(*button->gameObject(), "Off", kMiddle, {0, 0}, {600, 130});
        decor::Round(*Fill(*off, palette::kSoftInk, false));
        // The caption is moved 70 to the left to make room for the tag, whose right edge at 280
        // stays 20 inside the cover.
        LocalText(*off, "Label", kMiddle, {-70, 0}, {420, 130}, id, 52, Color::White());
        GameObject* tag = Box(*off, "Tag", kMiddle, {205, 0}, {150, 70});
        decor::Round(*Fill(*tag, palette::kLocked, false));
        LocalText(*tag, "Label", kMiddle, {0, 0}, {130, 70}, "UI_OFF", 36, palette::kInk);
        return off;
    };
    settings->objSFX = row(180, "UI_SOUND", &SettingController::OnSound);
    settings->objSound = row(30, "UI_MUSIC", &SettingController::OnSfx);
    // The language by its own name: each press goes on to the next.
    engine::Button* language =
        listen(MakeButton(*card, "Language", kMiddle, {0, -120}, {600, 130}, "", 48, palette::kPlum),
               &SettingController::OnLanguage);
    // The button is made without text; the controller gets its caption to write the language's
    // name into.
    settings->lbLanguage = Caption(*language);
    menu.wiring.settingOff = LocalButton(*card, "Close", kMiddle, {0, -310}, {400, 120}, "UI_CLOSE", 52, palette::kGo);
    menu.objSetting = panel;
}

// The promo place is 120 above the card's top edge, which is at 280, half of 560.
void BuildExit(GameObject& main, MenuInGame& menu) {
    GameObject* card = nullptr;
    GameObject* panel = Popup(main, "Exit", {860, 560}, card);
    PromoPlace(*panel, kMiddle, {0, 280 + 120});
    Title(*card, 140, "UI_QUIT_ASK");
    menu.wiring.exitStay = LocalButton(*card, "Stay", kMiddle, {-180, -100}, {300, 130}, "UI_STAY", 52, palette::kGo);
    menu.wiring.exitQuit =
        LocalButton(*card, "Quit", kMiddle, {180, -100}, {300, 130}, "UI_QUIT", 52, palette::kDestroy);
    menu._objExit = panel;
}

// The menu component goes on the root and all visible parts under guiMain, so the visible part can
// be hidden without switching the component off. It has to exist before the panel builders run,
// because they write their refs into it.
void BuildMenuInGame(GameObject& root) {
    root.AddComponent<engine::UICanvas>();
    GameObject* main = Layer(root, "guiMain");
    auto* menu = root.AddComponent<MenuInGame>();

    // Heads-up: home and level list top left, title and mode top middle, settings and restart
    // top right, the star rule and the hint or skip button along the bottom.
    menu->wiring.home = Icon(*main, "Home", kTopLeft, {90, -90}, "\u2302", palette::kSky);
    menu->wiring.pause = Icon(*main, "Levels", kTopLeft, {234, -90}, "\u2630", palette::kSky);
    menu->_lbLevelName = Text(*main, "LevelName", kTop, {0, -70}, {420, 80}, "", 58, palette::kInk);
    // Both coloured plates fill the same badge, one for each mode, so the menu is given both to
    // choose from. The name is made after them and lies over either.
    GameObject* badge = Box(*main, "Mode", kTop, {0, -142}, {300, 52});
    GameObject* save = Layer(*badge, "ModeSave");
    decor::Round(*Fill(*save, palette::kGo, false));
    GameObject* destroy = Layer(*badge, "ModeDestroy");
    decor::Round(*Fill(*destroy, palette::kDestroy, false));
    menu->l_gameMode = Text(*badge, "ModeName", kMiddle, {0, 0}, {300, 52}, "", 32, Color::White());
    menu->objModeSave = save;
    menu->objModeDes = destroy;
    menu->wiring.setting = Icon(*main, "Settings", kTopRight, {-234, -90}, "\u2699", palette::kPlum);
    menu->_btnRestart = Icon(*main, "Restart", kTopRight, {-90, -90}, "\u21bb", palette::kRetry);
    // The bottom row is kept low, the star rule on the left and the hint or skip on the right,
    // so that a level's floor stands clear of it at its full size.
    constexpr Vec2 kHintSize{220, 90};
    // The row starts 10 above the strip kept for the banner; a change of kBannerStrip moves it
    // along.
    constexpr Vec2 kHintAt{-130, kBannerStrip + 10};
    // The rule's height follows the button's: half the difference, (90 - 56) / 2 = 17, is added to
    // kHintAt.y, so moving or resizing the button carries the rule with it.
    menu->_lbStarRule = Text(*main, "StarRule", kBottomLeft, {40, kHintAt.y + (kHintSize.y - 56) / 2}, {660, 56},
                             MenuInGame::StarRuleText(), 34, palette::kSoftInk);
    menu->_lbStarRule->horizontal = engine::Label::Align::Start;
    // Hint and skip share one place and size, so at most one may be shown at a time. Both start
    // hidden.
    engine::Button* hint =
        LocalButton(*main, "Hint", kBottomRight, kHintAt, kHintSize, "UI_HINT", 42, palette::kStarOn, "\u25B6 ");
    engine::Button* skip =
        LocalButton(*main, "Skip", kBottomRight, kHintAt, kHintSize, "UI_SKIP", 42, palette::kPlum, "\u25B6 ");
    menu->wiring.hint = hint;
    menu->wiring.skip = skip;
    menu->_btnHint = hint->gameObject();
    menu->_btnSkip = skip->gameObject();
    Show(menu->_btnHint, false);
    Show(menu->_btnSkip, false);
    // The badge stands for its plates and its label, which are its children. Anything added to the
    // heads-up belongs in this list too.
    menu->headsUp = {menu->wiring.home->gameObject(),
                     menu->wiring.pause->gameObject(),
                     menu->_lbLevelName->gameObject(),
                     badge,
                     menu->wiring.setting->gameObject(),
                     menu->_btnRestart->gameObject(),
                     menu->_lbStarRule->gameObject(),
                     hint->gameObject(),
                     skip->gameObject()};

    // The order of these calls is the order of drawing: the roulette must come after the win panel
    // to cover it, and the exit panel, made last, lies over all the others.
    BuildWinPanel(*main, *menu);
    BuildLosePanel(*main, *menu);
    BuildRoulette(*main, *menu);
    BuildSettings(*main, *menu);
    BuildRate(*main, *menu);
    BuildExit(*main, *menu);
    // Runs after the builders because each of them sets the ref used here. A panel missing from
    // this list would be left open by the template.
    for (auto* panel :
         {&menu->_objWin, &menu->_objLose, &menu->_objGacha, &menu->objSetting, &menu->_objRate, &menu->_objExit})
        Show(*panel, false);
    menu->guiMain = main;
}
}  // namespace

void MenuInGame::RegisterTemplate() { engine::PrefabLibrary::Register(TEMPLATE_PATH, {"MenuInGame", BuildMenuInGame}); }

}  // namespace ui
