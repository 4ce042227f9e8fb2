/*
 * Builds the game's own ad panels in code (a bottom strip, a full-screen interstitial and a
 * rewarded card with a countdown) and fills them from a small table of creatives.
 * BuildHouseAdViews creates them once, hidden, on a shared canvas and returns handles to the
 * widgets that change later. Show then puts a creative's words and colors in and activates the
 * panel. For the rewarded card, ShowProgress follows repeatedly while time runs, and ShowEarned
 * ends the count. Nothing here measures time or handles presses; that is left to the holder of the
 * views.
 */
#include "ads/HouseAdViews.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/Widgets.h"
#include "locale_audio/AutoLoadLocalization.h"
#include "locale_audio/Localization.h"

namespace ads {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

namespace {
constexpr int kAboveScreens = 100;  // canvas order: over every game screen
constexpr float kBannerHeight = 150;
constexpr const char* kBold = "DejaVuSans-Bold.ttf";

constexpr Color kInk = Color::Hex(0x3d3a4b);
constexpr Color kCard = Color::Hex(0xfffaf0);
constexpr Color kGo = Color::Hex(0x4caf7a);
constexpr Color kTrack = Color::Hex(0xe4ded0);
constexpr Color kBadge{0, 0, 0, 0.35f};

// Titles and bodies are text ids, looked up in Show, so each showing uses the language of that
// moment. The array size is written out: a further creative needs it raised, while
// HouseCreativeCount and the turn wrap follow by themselves.
const std::array<HouseCreative, 2> kCreatives{{
    {"ADS_LOOKS_TITLE", "ADS_LOOKS_BODY", "\u265B", Color::Hex(0x6c5ce7), Color::Hex(0xf5b82e)},
    {"ADS_DESTROY_TITLE", "ADS_DESTROY_BODY", "\u2739", Color::Hex(0xe05a47), Color::Hex(0xfff0c2), true},
}};

using engine::widgets::Box;
using engine::widgets::Fill;
using engine::widgets::Layer;

std::string Text(const char* id) { return locale_audio::Localization::GetTextWithID(id); }

// Adds a child box holding only a label. The text stays unset, for the caller or a later Show to
// fill.
engine::Label* Words(GameObject& parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size, float fontSize,
                     Color color, bool bold = false) {
    auto* label = Box(parent, name, anchor, position, size)->AddComponent<engine::Label>();
    label->fontSize = fontSize;
    label->color = color;
    if (bold) label->font = kBold;
    return label;
}

engine::Button* Pill(GameObject& parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size,
                     const std::string& caption, float fontSize, Color color, Color ink) {
    GameObject* object = Box(parent, name, anchor, position, size);
    Fill(*object, color, true);
    auto* label = object->AddComponent<engine::Label>();
    label->text = caption;
    label->fontSize = fontSize;
    label->color = ink;
    label->font = kBold;
    label->wrap = false;  // a caption shrinks rather than break onto a second line
    label->padding = 16;
    return object->AddComponent<engine::Button>();
}

// The small mark that tells the player this is an ad; wide enough for the longest language's word.
void AdBadge(GameObject& parent, Vec2 anchor, Vec2 position) {
    constexpr Vec2 kBadgeSize{190, 40};
    GameObject* badge = Box(parent, "AdBadge", anchor, position, kBadgeSize);
    Fill(*badge, kBadge, false);
    engine::Label* label = Words(*badge, "Text", {0.5f, 0.5f}, {0, 0}, kBadgeSize, 24, Color::White(), true);
    label->gameObject()->AddComponent<locale_audio::AutoLoadLocalization>("ADS_BADGE")->Apply();
}

HouseBannerView BuildBanner(GameObject& canvas) {
    HouseBannerView view;
    GameObject* root = canvas.scene().CreateObject("HouseBanner", &canvas.transform());
    auto* rect = root->AddComponent<engine::RectTransform>();
    // The anchors run from x 0 to x 1, so the strip is as wide as the canvas and sizeDelta adds 0
    // to that. Both anchors lie at y 0, so the height is the plain 150, growing upward from the
    // pivot on the bottom edge.
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 0};
    rect->pivot = {0.5f, 0};
    rect->sizeDelta = {0, kBannerHeight};
    view.root = root;
    view.background = Fill(*root, kInk, true);
    view.button = root->AddComponent<engine::Button>();
    view.button->feedback = engine::Button::Feedback::None;
    view.glyph = Words(*root, "Glyph", {0, 0.5f}, {40, 0}, {130, 130}, 96, Color::White());
    view.title = Words(*root, "Title", {0, 0.5f}, {190, 0}, {600, 130}, 42, Color::White(), true);
    view.title->horizontal = engine::Label::Align::Start;
    // The banner stays up while the player picks another language: its words follow.
    view.title->gameObject()->AddComponent<locale_audio::AutoLoadLocalization>();
    // Looks like a button; the whole strip takes the press.
    GameObject* play = Box(*root, "Play", {1, 0.5f}, {-40, 0}, {230, 96});
    Fill(*play, kGo, false);
    engine::Label* caption = Words(*play, "Caption", {0.5f, 0.5f}, {0, 0}, {200, 96}, 40, Color::White(), true);
    caption->gameObject()->AddComponent<locale_audio::AutoLoadLocalization>("ADS_PLAY")->Apply();
    caption->wrap = false;
    AdBadge(*root, {0, 1}, {0, 0});
    return view;
}

HouseInterstitialView BuildInterstitial(GameObject& canvas) {
    HouseInterstitialView view;
    GameObject* root = Layer(canvas, "HouseInterstitial");
    view.root = root;
    // Only a starting color: Show replaces it with the creative's background.
    view.background = Fill(*root, kInk, true);
    const Vec2 middle{0.5f, 0.5f};
    // A light square behind the picture.
    GameObject* halo = Box(*root, "Halo", middle, {0, 380}, {560, 560});
    Fill(*halo, Color{1, 1, 1, 0.16f}, false);
    view.glyph = Words(*root, "Glyph", middle, {0, 380}, {600, 600}, 420, Color::White());
    view.title = Words(*root, "Title", middle, {0, -40}, {960, 220}, 96, Color::White(), true);
    view.body = Words(*root, "Body", middle, {0, -260}, {900, 200}, 52, Color{1, 1, 1, 0.9f});
    view.play = Pill(*root, "Play", middle, {0, -540}, {620, 170}, Text("ADS_PLAY"), 68, kCard, kInk);
    view.close =
        Pill(*root, "Close", {1, 1}, {-50, -50}, {130, 130}, "\u2715", 64, Color{0, 0, 0, 0.3f}, Color::White());
    AdBadge(*root, {0, 1}, {50, -70});
    return view;
}

HouseRewardedView BuildRewarded(GameObject& canvas) {
    HouseRewardedView view;
    GameObject* root = Layer(canvas, "HouseRewarded");
    view.root = root;
    Fill(*root, Color::Hex(0x24212e), true);
    const Vec2 middle{0.5f, 0.5f};
    GameObject* card = Box(*root, "Card", middle, {0, 60}, {900, 1300});
    Fill(*card, kCard, true);
    GameObject* picture = Box(*card, "Picture", {0.5f, 1}, {0, -60}, {780, 560});
    view.picture = Fill(*picture, kInk, false);
    view.glyph = Words(*picture, "Glyph", middle, {0, 0}, {560, 560}, 380, Color::White());
    view.title = Words(*card, "Title", middle, {0, -110}, {820, 130}, 72, kInk, true);
    view.body = Words(*card, "Body", middle, {0, -250}, {800, 140}, 46, kInk);
    GameObject* track = Box(*card, "Track", middle, {0, -390}, {760, 36});
    Fill(*track, kTrack, false);
    // The bar lies inside the track and is revealed by fillAmount, which ShowProgress moves from 0
    // to 1; its size stays the same.
    view.bar = Fill(*Layer(*track, "Bar"), kGo, false);
    view.bar->fillMethod = engine::FillMethod::Horizontal;
    // The countdown and the Done button below occupy nearly the same place on the card, so only
    // one may be active: Show picks the countdown, ShowEarned the button.
    view.countdown = Words(*card, "Countdown", middle, {0, -500}, {760, 110}, 60, kInk, true);
    view.done =
        Pill(*card, "Done", middle, {0, -520}, {560, 150}, Text("ADS_REWARD_CONTINUE"), 60, kGo, Color::White());
    view.more = Pill(*root, "More", {0.5f, 0}, {0, 170}, {560, 130}, Text("ADS_PLAY"), 52, Color{1, 1, 1, 0.14f},
                     Color::White());
    // A mis-tap on hint or skip need not cost the whole video.
    view.close =
        Pill(*root, "Close", {1, 1}, {-50, -50}, {130, 130}, "\u2715", 64, Color{1, 1, 1, 0.14f}, Color::White());
    AdBadge(*root, {0, 1}, {50, -70});
    return view;
}
}  // namespace

int HouseCreativeCount() { return static_cast<int>(kCreatives.size()); }

// Accepts any running turn number, negative ones included. In C++ the remainder keeps the sign of
// the dividend, hence the added count: with 2 creatives, turn 5 gives 1, then 3, then 1, and turn
// -1 gives -1, then 1, then 1.
const HouseCreative& HouseCreativeAt(int turn) {
    const int count = static_cast<int>(kCreatives.size());
    return kCreatives[((turn % count) + count) % count];
}

void HouseBannerView::Show(const HouseCreative& creative) {
    // A view that was never built has no root, and its other widget handles must not be followed
    // either.
    if (!root) return;
    background->color = creative.background;
    glyph->text = creative.glyph;
    glyph->color = creative.accent;
    // The localization component has to carry the id of the creative now shown; with the old id, a
    // language change would bring back an earlier title. The label is then filled directly for the
    // current language.
    if (auto* words = title->GetComponent<locale_audio::AutoLoadLocalization>()) words->String_ID = creative.titleID;
    title->text = Text(creative.titleID);
    root->SetActive(true);
}

void HouseInterstitialView::Show(const HouseCreative& creative) {
    if (!root) return;
    background->color = creative.background;
    glyph->text = creative.glyph;
    glyph->color = creative.accent;
    title->text = Text(creative.titleID);
    body->text = Text(creative.bodyID);
    root->SetActive(true);
}

// Returns the card to its counting state, undoing what ShowEarned switched. The bar and the
// countdown text keep their last values until ShowProgress is called, so that call should follow
// directly.
void HouseRewardedView::Show(const HouseCreative& creative) {
    if (!root) return;
    picture->color = creative.background;
    glyph->text = creative.glyph;
    glyph->color = creative.accent;
    title->text = Text(creative.titleID);
    body->text = Text(creative.bodyID);
    countdown->gameObject()->SetActive(true);
    done->gameObject()->SetActive(false);
    close->gameObject()->SetActive(true);
    root->SetActive(true);
}

void HouseRewardedView::ShowProgress(double left, double length) {
    if (!root) return;
    // The bar shows the share already watched, and a length of 0 counts as complete, which avoids
    // the division. With 4.5 of 15 seconds left, it fills to 0.7. Rounding up makes the text say
    // 5, and 0 appears only once no time is left. Callers keep left between 0 and length, as
    // nothing is clamped here.
    bar->fillAmount = length > 0 ? static_cast<float>(1 - left / length) : 1.f;
    std::string text = Text("ADS_REWARD_IN");
    const std::string seconds = std::to_string(static_cast<int>(std::ceil(left)));
    // A translation may put the number anywhere through {0}; one without the mark gets it at the
    // end. For 5 seconds, "A {0} B" becomes "A 5 B" and "A" becomes "A 5".
    if (auto at = text.find("{0}"); at != std::string::npos)
        text.replace(at, 3, seconds);
    else
        text += " " + seconds;
    countdown->text = text;
}

void HouseRewardedView::ShowEarned() {
    if (!root) return;
    bar->fillAmount = 1;
    // Overwrites the creative's body text, which the next Show puts back.
    body->text = Text("ADS_REWARD_EARNED");
    countdown->gameObject()->SetActive(false);
    done->gameObject()->SetActive(true);
    // The reward is earned, so leaving early no longer applies and Done takes over from the close
    // button.
    close->gameObject()->SetActive(false);
}

HouseAdViews BuildHouseAdViews(GameObject& parent) {
    GameObject* canvasObject = parent.scene().CreateObject("HouseAdsCanvas", &parent.transform());
    canvasObject->AddComponent<engine::UICanvas>()->sortOrder = kAboveScreens;
    // Braced initializers are evaluated left to right, so the strip is created first and the two
    // full-screen panels come after it among the canvas's children.
    HouseAdViews views{BuildBanner(*canvasObject), BuildInterstitial(*canvasObject), BuildRewarded(*canvasObject)};
    // The panels are hidden only after they are fully built; each stays so until its own Show
    // activates the root.
    for (GameObject* view : {views.banner.root.Get(), views.interstitial.root.Get(), views.rewarded.root.Get()})
        view->SetActive(false);
    return views;
}

}  // namespace ads
