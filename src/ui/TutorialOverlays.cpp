/*
 * Builds the lesson overlays in code and animates the pointing hand on them. BuildTutorial makes
 * one inactive overlay per lesson level; enabling one loads the current level's hint, and from
 * then on Update compares the number of placed shapes with the line shown and calls ShowLine when
 * they differ. ShowLine fills shown_ with world points, Restart rewinds, and Place turns a point
 * into overlay units for finger and ball. Notes pick their own place when enabled, from the same
 * slot table that LessonNoteSlots reports in screen pixels.
 */
#include "ui/TutorialOverlays.h"

#include <algorithm>
#include <cmath>

#include "drawing/DrawnShape.h"
#include "drawing/StrokeController.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UICanvas.h"
#include "hints/FingerStroke.h"
#include "hints/HintFile.h"
#include "hints/TutorialController.h"
#include "locale_audio/AutoLoadLocalization.h"
#include "play/PlayState.h"
#include "progress/DefineString.h"
#include "progress/GameDataController.h"
#include "ui/ScreenDecor.h"
#include "ui/UiKit.h"

namespace ui {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

namespace {
constexpr Color kInk = Color::Hex(0x3d3a4b);
constexpr Color kTrail = Color::Hex(0x4a9fd8);
constexpr Color kHint{0.29f, 0.62f, 0.85f, 0.8f};
constexpr int kTrailDots = 14;
constexpr Vec2 kFingertip{-10, 70};  // from the glyph's middle: its top middle

// The default anchor is the parent's middle, the origin OnOverlay measures from, so its results
// can be assigned to anchoredPosition directly.
GameObject* Box(GameObject& parent, const char* name, Vec2 position, Vec2 size, Vec2 anchor = {0.5f, 0.5f}) {
    GameObject* object = parent.scene().CreateObject(name, &parent.transform());
    object->AddComponent<engine::RectTransform>()->Anchor(anchor, position, size);
    return object;
}

// Notes sit at the bottom left, above the star rule and beside the hint button; where that would
// hide part of the level they move up under the heads-up.
constexpr Vec2 kNoteSize{680, 118};
struct NoteSlot {
    Vec2 anchor, position;
};
constexpr NoteSlot kNoteSlots[] = {{{0, 0}, {30, kBannerStrip + 76}}, {{0, 1}, {30, -250}}};

// The shared area, 0 when the rects only touch. For {0, 0, 10, 10} and {6, 8, 10, 10} it is 4 wide
// and 2 high, so 8.
float Overlap(const engine::Rect& a, const engine::Rect& b) {
    const float w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const float h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    return w > 0 && h > 0 ? w * h : 0;
}

// What a note must leave in view: every shape of the level (the hero's fellows), on screen in
// pixels.
std::vector<engine::Rect> LevelPartsOnScreen() {
    std::vector<engine::Rect> parts;
    const engine::Camera* camera = engine::Camera::Main();
    const GameObject* hero = play::PlayState::Current().hero.Get();
    const engine::Transform* level = hero ? hero->transform().Parent() : nullptr;
    // The level is reached through the hero's parent. Without a camera, hero or parent the list is
    // empty, nothing counts as hidden, and the note takes the first slot.
    if (!camera || !level) return parts;
    for (const engine::Transform* child : level->Children())
        for (const engine::Collider2D* collider : child->gameObject()->GetComponentsInChildren<engine::Collider2D>()) {
            if (collider->ShapeCount() == 0) continue;
            const engine::Rect world = collider->Bounds();
            const Vec2 a = camera->WorldToScreen({world.x, world.y});
            const Vec2 b = camera->WorldToScreen({world.x + world.width, world.y + world.height});
            // Min and abs give a rect with positive sizes whichever way the screen's y axis runs;
            // Overlap relies on that.
            parts.push_back({std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)});
        }
    return parts;
}

// Takes the first slot clear of the level, else the one that hides least of it. The camera
// frames a level with a note clear of one slot at least.
class LessonNote : public engine::Component {
public:
    // The place is chosen on enabling only; a note already showing does not move when the level's
    // shapes do.
    void OnEnable() override {
        auto* rect = GetComponent<engine::RectTransform>();
        const engine::UICanvas* canvas = engine::UICanvas::Of(*gameObject());
        if (!rect || !canvas) return;
        const std::vector<engine::Rect> parts = LevelPartsOnScreen();
        float least = -1;
        NoteSlot best = kNoteSlots[0];
        for (const NoteSlot& slot : kNoteSlots) {
            // The note is really moved to each slot, because ScreenRectOf measures it where it
            // stands.
            rect->Anchor(slot.anchor, slot.position, kNoteSize);
            const std::optional<engine::Rect> note = canvas->ScreenRectOf(*gameObject());
            float hidden = 0;
            for (const engine::Rect& part : parts) hidden += note ? Overlap(*note, part) : 0;
            // The -1 in `least` marks that no slot has been tried yet. The strict comparison lets
            // the earlier slot win a tie.
            if (least < 0 || hidden < least) {
                least = hidden;
                best = slot;
            }
            if (hidden == 0) break;
        }
        // The loop leaves the note at the last slot tried, which need not be the best: with 500
        // hidden in the first and 900 in the second, this moves it back to the first.
        rect->Anchor(best.anchor, best.position, kNoteSize);
    }
};

engine::Label* Note(GameObject& parent, const std::string& id) {
    GameObject* band = Box(parent, "Note", kNoteSlots[0].position, kNoteSize, kNoteSlots[0].anchor);
    auto* back = band->AddComponent<engine::Image>();
    back->color = Color{1, 1, 1, 0.85f};
    back->raycastTarget = false;
    decor::Round(*back);
    band->AddComponent<LessonNote>();
    auto* label = Box(*band, "Text", {0, 0}, kNoteSize - Vec2{30, 0})->AddComponent<engine::Label>();
    label->fontSize = 40;
    // Kept as an id so a language picked meanwhile reaches the note too.
    label->gameObject()->AddComponent<locale_audio::AutoLoadLocalization>(id)->Apply();
    label->color = kInk;
    return label;
}

// An overlay: a note and a hand showing the level's hint.
GameObject* Lesson(GameObject& parent, const char* name, const char* drawNote, drawing::StrokeController* draw) {
    GameObject* overlay = parent.scene().CreateObject(name, &parent.transform());
    overlay->AddComponent<engine::RectTransform>()->Stretch();
    engine::Label* note = Note(*overlay, drawNote);
    auto* hand = overlay->AddComponent<PointingHand>();
    hand->note = note;
    hand->drawNote = drawNote;
    hand->draw = draw;
    for (int i = 0; i < kTrailDots; ++i) {
        GameObject* dot = Box(*overlay, "Trail", {}, {26, 26});
        auto* image = dot->AddComponent<engine::Image>();
        image->color = kTrail;
        image->raycastTarget = false;
        decor::Disc(*image);
        hand->trail.emplace_back(dot);
    }
    GameObject* ball = Box(*overlay, "Ball", {}, {10, 10});
    auto* image = ball->AddComponent<engine::Image>();
    image->color = Color{kTrail.r, kTrail.g, kTrail.b, 0.7f};
    decor::Disc(*image);
    image->raycastTarget = false;
    hand->ball = ball;
    GameObject* finger = Box(*overlay, "Hand", {}, {170, 170});
    auto* glyph = finger->AddComponent<engine::Label>();
    glyph->text = "\u261D";
    glyph->fontSize = 160;
    glyph->color = kInk;
    hand->finger = finger;
    // A zero-sized child at the fingertip, so the centre of its screen rect is the very point
    // Touch reports, and it moves along with the finger.
    hand->tip = Box(*finger, "Tip", kFingertip, {0, 0});
    overlay->SetActive(false);
    return overlay;
}

void BuildDestructiveNote(GameObject& root) {
    root.AddComponent<engine::RectTransform>()->Stretch();
    Note(root, "TUT_DESTROY");
}

// Shapes `draw` placed so far in the level: the hint line the player has come to.
size_t PlacedShapes(const drawing::StrokeController* draw) {
    // Clamped before the cast, as a negative count would turn into a huge line index.
    return draw ? static_cast<size_t>(std::max(draw->placedShapeCount, 0)) : 0;
}
}  // namespace

// Must place the slots as LessonNote does, so both read kNoteSlots. On a canvas 1000 by 2000 the
// upper slot starts at x = 30 and y = (2000 - 118) - 250 = 1632; its top is at 1750, 250 below the
// canvas's top. The clearance is then added on all four sides before the conversion to pixels.
std::vector<engine::Rect> LessonNoteSlots(const engine::UICanvas& canvas) {
    std::vector<engine::Rect> slots;
    const Vec2 size = canvas.CanvasSize();
    for (const NoteSlot& slot : kNoteSlots) {
        // Canvas units from the bottom left; the note's pivot is its anchor.
        const Vec2 low{slot.anchor.x * (size.x - kNoteSize.x) + slot.position.x,
                       slot.anchor.y * (size.y - kNoteSize.y) + slot.position.y};
        const Vec2 air{kLevelClearance, kLevelClearance};
        const Vec2 a = canvas.CanvasToScreen(low - air), b = canvas.CanvasToScreen(low + kNoteSize + air);
        slots.push_back({std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)});
    }
    return slots;
}

void PointingHand::OnEnable() {
    hint_ = hints::LoadHint(progress::GameDataController::CurrentLevelID(), play::PlayState::Current().destructive);
    ShowLine(PlacedShapes(draw.Get()));
}

void PointingHand::ShowLine(size_t line) {
    lineShown_ = line;
    shown_.clear();
    holdStill_ = false;
    if (hint_ && line < hint_->listLine.size()) {
        const leveldata::LevelHintLineData& points = hint_->listLine[line];
        holdStill_ = hints::IsBall(points);
        shown_ = holdStill_ ? std::vector<Vec2>{hints::Middle(points)} : hints::FingerStroke(points);
    }
    if (note)
        if (auto* local = note->gameObject()->GetComponent<locale_audio::AutoLoadLocalization>()) {
            local->String_ID = holdStill_ ? BALL_NOTE : drawNote;
            local->Apply();
        }
    Restart();
}

void PointingHand::Restart() {
    elapsed_ = 0;
    rest_ = 0;
    for (auto& dot : trail)
        if (dot) dot->SetActive(false);
    if (ball) {
        ball->GetComponent<engine::RectTransform>()->sizeDelta = {0, 0};
        ball->SetActive(holdStill_);
    }
    if (finger) finger->SetActive(!shown_.empty());
    if (!shown_.empty()) Place(shown_.front());
}

// Subtracting half the canvas size moves the origin from its corner to its middle. Without a
// camera or canvas the result is that middle, {0, 0}.
Vec2 PointingHand::OnOverlay(Vec2 world) const {
    const engine::Camera* camera = engine::Camera::Main();
    const engine::UICanvas* canvas = engine::UICanvas::Of(*gameObject());
    if (!camera || !canvas) return {};
    return canvas->ScreenToCanvas(camera->WorldToScreen(world)) - canvas->CanvasSize() * 0.5f;
}

void PointingHand::Place(Vec2 world) {
    const Vec2 at = OnOverlay(world);
    // Shifts the glyph so that its fingertip, not its middle, lands on the point: for a point at
    // (100, 200) the glyph's middle goes to (110, 130).
    if (finger) finger->GetComponent<engine::RectTransform>()->anchoredPosition = at - kFingertip;
    if (ball) ball->GetComponent<engine::RectTransform>()->anchoredPosition = at;
}

std::optional<Vec2> PointingHand::Touch() const {
    const engine::UICanvas* canvas = engine::UICanvas::Of(*gameObject());
    if (rest_ > 0 || shown_.empty() || !tip || !tip->ActiveInHierarchy() || !canvas) return std::nullopt;
    const std::optional<engine::Rect> at = canvas->ScreenRectOf(*tip);
    if (!at) return std::nullopt;
    return at->Center();
}

// The count is compared before the empty check, so a hand with nothing to show still follows the
// shapes. Any difference counts, so a lower count brings an earlier line back.
void PointingHand::Update() {
    // Each shape placed moves the lesson on to the hint's next line.
    if (const size_t placed = PlacedShapes(draw.Get()); placed != lineShown_) ShowLine(placed);
    if (shown_.empty()) return;
    const float dt = scene().time.deltaTime;
    // The finished picture stands still during the rest, as nothing below runs. The frame that
    // ends the rest only rewinds; the next one moves on.
    if (rest_ > 0) {
        rest_ -= dt;
        if (rest_ <= 0) Restart();
        return;
    }
    elapsed_ += dt;
    if (holdStill_) {
        // The held press: the ball grows under the finger to the one the press will make, as
        // long as the press takes to make it, then starts over.
        const Vec2 middle = shown_.front();
        // The ball's radius in overlay units, measured as the distance between two converted
        // points so that it follows the camera's scale. Twice that is the full width: a radius of
        // 45 grows to 90, with 45 reached halfway through the press time.
        const float across = OnOverlay(middle + Vec2{drawing::DrawnShape::kBallRadius, 0}).x - OnOverlay(middle).x;
        const float grown = std::min(elapsed_ / progress::DefineString::WAITING_PERFECT_CIRCLE, 1.f) * 2 * across;
        if (ball) ball->GetComponent<engine::RectTransform>()->sizeDelta = {grown, grown};
        if (elapsed_ >= HOLD_SECONDS) rest_ = REST_SECONDS;
        return;
    }
    const size_t last = shown_.size() - 1;
    // The step comes from elapsed time, not from counted frames, so the finger's speed does not
    // depend on the frame rate. With 31 points, 0.25 s gives step 15, and the clamp stops at 30.
    const size_t step = std::min<size_t>(std::lround(elapsed_ * STEPS_PER_SECOND), last);
    Place(shown_[step]);
    for (size_t i = 0; i < trail.size(); ++i) {
        // Spreads the dots evenly by index from the first point to the last, so the trail needs at
        // least two dots. With last = 30 and 14 dots, dot 6 sits at point 13 and dot 7 at 16; at
        // step 15 the first seven dots show.
        const size_t at = last * i / (trail.size() - 1);
        if (!trail[i]) continue;
        trail[i]->SetActive(at <= step);
        trail[i]->GetComponent<engine::RectTransform>()->anchoredPosition = OnOverlay(shown_[at]);
    }
    // The finger lifts on the frame after its last step.
    if (elapsed_ * STEPS_PER_SECOND >= static_cast<float>(last) + 0.5f) rest_ = REST_SECONDS;
}

hints::TutorialController* BuildTutorial(engine::Scene& scene, drawing::StrokeController* draw) {
    GameObject* root = scene.CreateObject("Tutorial");
    // Over the level, under the heads-up and its panels.
    root->AddComponent<engine::UICanvas>()->sortOrder = -1;
    GameObject* layer = scene.CreateObject("Overlays", &root->transform());
    layer->AddComponent<engine::RectTransform>()->Stretch();

    auto* tutorial = root->AddComponent<hints::TutorialController>();
    tutorial->draw = draw;
    // Each lesson shows the level's own hint; the note says what kind of move a drawn line is.
    const std::pair<int, const char*> kLessons[] = {{1, "TUT_BAR"},   {2, "TUT_THINK"}, {3, "TUT_BAR"},
                                                    {4, "TUT_THINK"}, {5, "TUT_DRAW"},  {6, "TUT_FEW"},
                                                    {7, "TUT_THINK"}, {12, "TUT_THINK"}};
    for (const auto& [level, drawNote] : kLessons)
        tutorial->overlays[level] = Lesson(*layer, ("Lesson" + std::to_string(level)).c_str(), drawNote, draw);

    GameObject* destructive = scene.CreateObject("DestructiveOverlays", &layer->transform());
    destructive->AddComponent<engine::RectTransform>()->Stretch();
    tutorial->tfTut = destructive;
    // Static because the list below keeps pointers to it, which must stay valid after this
    // function returns.
    static const engine::Prefab kDestroyNote{"DestroyNote", BuildDestructiveNote};
    tutorial->listTutorialDes = {{1, &kDestroyNote, {0, 0}}, {2, &kDestroyNote, {0, 0}}};

    // Made without a parent, so hiding the overlays' canvas object does not hide the hint line.
    GameObject* line = scene.CreateObject("HintLine");
    auto* renderer = line->AddComponent<engine::LineRenderer>();
    renderer->width = 0.14f;
    renderer->SetColor(kHint);
    renderer->sortingOrder = 100;
    tutorial->lineRendererHint = renderer;
    return tutorial;
}

}  // namespace ui
