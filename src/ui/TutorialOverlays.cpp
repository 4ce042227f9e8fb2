/*
 * Builds the tutorial's objects in code and moves the pointing hand. BuildTutorial makes the
 * canvas and fills the controller with numbered lessons, the notes for destructive mode and the
 * hint line. A lesson is a note with a PointingHand, built switched off. Once it is switched on,
 * OnEnable chooses the path, the current level's hint if there is one and otherwise the lesson's
 * own, and Update follows it, rests and starts over. Paths are in canvas units from the middle of
 * the screen.
 */
#include "ui/TutorialOverlays.h"

#include <algorithm>
#include <cmath>

#include "engine/render/LineRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UICanvas.h"
#include "hints/HintFile.h"
#include "ui/UiKit.h"
#include "hints/TutorialController.h"
#include "locale_audio/Localization.h"
#include "progress/GameDataController.h"
#include "progress/Constant.h"
#include "ui/ScreenDecor.h"

namespace Zentrik::UI {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

namespace {
constexpr Color kInk = Color::Hex(0x3d3a4b);
constexpr Color kTrail = Color::Hex(0x4a9fd8);
constexpr Color kHint{0.29f, 0.62f, 0.85f, 0.8f};
constexpr int kTrailDots = 14;

GameObject* Box(GameObject& parent, const char* name, Vec2 position, Vec2 size, Vec2 anchor = {0.5f, 0.5f}) {
    GameObject* object = parent.scene().CreateObject(name, &parent.transform());
    object->AddComponent<engine::RectTransform>()->Anchor(anchor, position, size);
    return object;
}

// Notes sit at the bottom left, above the star rule and beside the hint button, clear of the
// level.
constexpr Vec2 kNoteAnchor{0, 0};
constexpr Vec2 kNotePosition{30, ui::kBannerStrip + 76};
constexpr Vec2 kNoteSize{680, 118};

engine::Label* Note(GameObject& parent, const std::string& id) {
    GameObject* band = Box(parent, "Note", kNotePosition, kNoteSize, kNoteAnchor);
    auto* back = band->AddComponent<engine::Image>();
    back->color = Color{1, 1, 1, 0.85f};
    back->raycastTarget = false;
    ui::decor::Round(*back);
    // The text is 30 units narrower than its band and centred in it, which leaves 15 free at
    // either side.
    auto* label = Box(*band, "Text", {0, 0}, kNoteSize - Vec2{30, 0})->AddComponent<engine::Label>();
    label->text = Localization::GetTextWithID(id);
    label->fontSize = 40;
    label->color = kInk;
    return label;
}

float PathLength(const std::vector<Vec2>& path) {
    float length = 0;
    // Starting from 1 keeps `i - 1` in range, and a path of one point or none gets length 0.
    for (size_t i = 1; i < path.size(); ++i) length += Vec2::Distance(path[i - 1], path[i]);
    return length;
}

// The point `distance` along the path.
Vec2 Along(const std::vector<Vec2>& path, float distance) {
    // Walks the pieces and takes each one's length off the distance. On the cup path, with pieces
    // of 250, 600 and 250, a distance of 400 leaves 150 for the second piece, a quarter of it,
    // which is the point (-150, 0).
    for (size_t i = 1; i < path.size(); ++i) {
        const float piece = Vec2::Distance(path[i - 1], path[i]);
        // Two equal points in a row make a piece of length 0, which is passed over so that nothing
        // is divided by it.
        if (distance <= piece && piece > 0) return Vec2::Lerp(path[i - 1], path[i], distance / piece);
        distance -= piece;
    }
    // Reached when the distance goes past the end, also by a rounding error, so the hand stops on
    // the last point.
    return path.empty() ? Vec2{} : path.back();
}

// An overlay: a note and a hand drawing `path`.
GameObject* Lesson(GameObject& parent, const char* name, const std::string& textId, std::vector<Vec2> path, bool holdStill) {
    GameObject* overlay = parent.scene().CreateObject(name, &parent.transform());
    overlay->AddComponent<engine::RectTransform>()->Stretch();
    Note(*overlay, textId);
    auto* hand = overlay->AddComponent<PointingHand>();
    // A held press does not travel, so it gets a growing ball in place of the trail.
    for (int i = 0; i < kTrailDots && !holdStill; ++i) {
        GameObject* dot = Box(*overlay, "Trail", {}, {26, 26});
        auto* image = dot->AddComponent<engine::Image>();
        image->color = kTrail;
        image->raycastTarget = false;
        ui::decor::Disc(*image);
        hand->trail.emplace_back(dot);
    }
    if (holdStill) {
        GameObject* ball = Box(*overlay, "Ball", path.front(), {10, 10});
        auto* image = ball->AddComponent<engine::Image>();
        image->color = Color{kTrail.r, kTrail.g, kTrail.b, 0.7f};
        ui::decor::Disc(*image);
        image->raycastTarget = false;
        hand->ball = ball;
    }
    // Added after the dots and the ball so that the hand is drawn over them. Its place comes from
    // the first point, so a lesson's path must not be empty.
    GameObject* finger = Box(*overlay, "Hand", path.front(), {170, 170});
    auto* glyph = finger->AddComponent<engine::Label>();
    glyph->text = "\u261D";
    glyph->fontSize = 160;
    glyph->color = kInk;
    hand->finger = finger;
    // Moved only here, because the first point was still read from it above.
    hand->path = std::move(path);
    hand->holdStill = holdStill;
    // Switching the overlay on later runs OnEnable, which reads the path and holdStill set just
    // above.
    overlay->SetActive(false);
    return overlay;
}

void BuildDestructiveNote(GameObject& root) {
    root.AddComponent<engine::RectTransform>()->Stretch();
    Note(root, "TUT_DESTROY");
}
}  // namespace

std::vector<Vec2> PointingHand::HintPath() {
    // The play field at its designed size: 6 units above and below the middle, 1920 canvas units tall.
    constexpr float kCanvasPerUnit = 1920 / 12.f;
    const auto hint = hints::LoadHint(GameDataController::CurrentLevelID(), Constant::IS_DESTRUCTIVE());
    std::vector<Vec2> path;
    // An empty result tells OnEnable to use the lesson's own path.
    if (!hint || hint->listLine.empty()) return path;
    // Only the first line of the hint is traced. One unit is 160 canvas units, so the point (2,
    // -1) becomes (320, -160).
    for (const Vector3& point : hint->listLine.front().listPoints) path.push_back(point.ToVec2() * kCanvasPerUnit);
    if (!path.empty()) path.push_back(path.front());  // a stroke closes on release
    return path;
}

void PointingHand::OnEnable() {
    // A held press keeps to its own point and ignores the level's hint.
    std::vector<Vec2> fromHint = holdStill ? std::vector<Vec2>{} : HintPath();
    // The lesson's path is copied, not moved, so it is still there the next time the overlay
    // opens.
    shown_ = fromHint.empty() ? path : std::move(fromHint);
    Restart();
}

void PointingHand::Restart() {
    // Counts canvas units along a path but seconds in a held press; 0 starts either one.
    travelled_ = 0;
    rest_ = 0;
    for (auto& dot : trail)
        if (dot) dot->SetActive(false);
}

void PointingHand::Place(Vec2 at) {
    // The fingertip is at the glyph's top middle.
    if (finger) finger->GetComponent<engine::RectTransform>()->anchoredPosition = at + Vec2{10, -70};
}

void PointingHand::Update() {
    if (shown_.empty()) return;
    const float dt = scene().time.deltaTime;
    // During the rest the hand stays at the end with its whole trail showing, until Restart hides
    // the dots and the next round begins.
    if (rest_ > 0) {
        rest_ -= dt;
        if (rest_ <= 0) Restart();
        return;
    }
    if (holdStill) {
        // The held press: the ball grows under the finger, then starts over.
        travelled_ += dt;
        // Grows by 160 units a second and stops at 240 after a second and a half.
        const float size = std::min(travelled_, 1.5f) * 160;
        if (ball) ball->GetComponent<engine::RectTransform>()->sizeDelta = {size, size};
        Place(shown_.front());
        if (travelled_ >= 1.5f) rest_ = REST_SECONDS;
        return;
    }
    const float length = PathLength(shown_);
    // The cap lets the hand end exactly on the last point and makes the test for the end below
    // come true.
    travelled_ = std::min(travelled_ + SPEED * dt, length);
    Place(Along(shown_, travelled_));
    for (size_t i = 0; i < trail.size(); ++i) {
        // Spreads the dots evenly from start to end, so there must be at least two. Lesson makes
        // 14, which have 13 gaps between them: on the 660-unit wall they stand about 51 units
        // apart.
        const float at = length * i / (trail.size() - 1);
        // A missing dot leaves a gap, and the others keep their places.
        if (!trail[i]) continue;
        // A dot shows once the hand has reached it.
        trail[i]->SetActive(at <= travelled_);
        trail[i]->GetComponent<engine::RectTransform>()->anchoredPosition = Along(shown_, at);
    }
    if (travelled_ >= length) rest_ = REST_SECONDS;
}

TutorialController* BuildTutorial(engine::Scene& scene) {
    GameObject* root = scene.CreateObject("Tutorial");
    // Over the level, under the heads-up and its panels.
    root->AddComponent<engine::UICanvas>()->sortOrder = -1;
    GameObject* layer = scene.CreateObject("Overlays", &root->transform());
    layer->AddComponent<engine::RectTransform>()->Stretch();

    auto* tutorial = root->AddComponent<TutorialController>();
    // A wall above the hero, a cup, a ramp: the strokes the first levels teach.
    const std::vector<Vec2> wall{{-330, 120}, {330, 120}};
    const std::vector<Vec2> cup{{-300, 250}, {-300, 0}, {300, 0}, {300, 250}};
    const std::vector<Vec2> ramp{{-320, 260}, {320, -40}};
    // The first point comes again at the end to draw the fourth side, as a lesson's own path is
    // not closed for it.
    const std::vector<Vec2> box{{-220, 200}, {220, 200}, {220, -120}, {-220, -120}, {-220, 200}};
    tutorial->overlays[1] = Lesson(*layer, "Tut1", "TUT_DRAW", wall, false);
    // One point is enough for a held press, here 80 units above the middle.
    tutorial->overlays[2] = Lesson(*layer, "PerfectCircle", "TUT_BALL", {{0, 80}}, true);
    tutorial->overlays[3] = Lesson(*layer, "TutLv5", "TUT_CUP", cup, false);
    tutorial->overlays[4] = Lesson(*layer, "Tut4", "TUT_RAMP", ramp, false);
    tutorial->overlays[5] = Lesson(*layer, "Tut2", "TUT_BOX", box, false);
    tutorial->overlays[6] = Lesson(*layer, "TutLv6", "TUT_FEW", wall, false);
    tutorial->overlays[7] = Lesson(*layer, "Tut7", "TUT_THINK", cup, false);
    // Levels 8 to 11 get no lesson here, so the numbers are not continuous.
    tutorial->overlays[12] = Lesson(*layer, "Tut12", "TUT_BALL", {{0, 80}}, true);

    GameObject* destructive = scene.CreateObject("DestructiveOverlays", &layer->transform());
    destructive->AddComponent<engine::RectTransform>()->Stretch();
    tutorial->tfTut = destructive;
    // The list below is given its address, so it has to outlive this call.
    static const engine::Prefab kDestroyNote{"DestroyNote", BuildDestructiveNote};
    tutorial->listTutorialDes = {{1, &kDestroyNote, {0, 0}}, {2, &kDestroyNote, {0, 0}}};

    // Made without a parent, so it is not part of the canvas that holds the overlays.
    GameObject* line = scene.CreateObject("HintLine");
    auto* renderer = line->AddComponent<engine::LineRenderer>();
    renderer->width = 0.14f;
    renderer->SetColor(kHint);
    renderer->sortingOrder = 100;
    tutorial->lineRendererHint = renderer;
    return tutorial;
}

}  // namespace Zentrik::UI
