#pragma once
// Watches a checked trial from inside the game's scene. While the level builds it notes where
// each object and body was placed; once the level stands it looks for objects out of the view
// or sunk into one another, draws the trial's strokes when they are due, and (in the no-stroke
// trial) notes every object or body that moves though its kind is not meant to move by itself.
// The run ends as soon as the level is decided.
#include <unordered_map>
#include <vector>

#include "app/LevelTrial.h"
#include "engine/math/Vec2.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Component.h"

namespace core {
class GameController;
}
namespace loader {
class LevelManager;
}

namespace app {

class App;
class PlaySession;

class LevelWatch final : public engine::Component {
public:
    // `session` is the play session whose level is watched.
    LevelWatch(int level, bool destructive, const TrialRun& run, App& app, TrialFindings& findings,
               const PlaySession& session);

    void Awake() override;
    void Update() override;

private:
    struct Pose {
        engine::Vec2 position;
        float rotation = 0;  // degrees
    };
    struct Watched {
        engine::Ref<engine::GameObject> object;  // a level object, or one with a body of its own
        engine::Ref<engine::Rigidbody2D> body;   // its body, if it has one
        std::string label;                       // kind and place, for the line
        Pose start;
        bool meantToMove = false;  // by its kind, or riding something that is
        float moved = 0;           // the farthest it got from its start, in world units
        float turned = 0;          // the most it turned, in degrees
        Pose opened;               // where it was when the level opened to drawing
    };

    void OnLevelLoaded();
    void NotePlacedObjects();
    void CheckPlacement();
    // From now on, every level object and every body that can move.
    void WatchFromHere();
    // Where a wrong stroke is drawn that nothing should come of: the bar's bottom middle.
    engine::Vec2 QuietSpot(const engine::Rect& view) const;
    void DrawWrongStroke();
    void DrawHint();
    void DrawPlainStroke();
    // Where the hero and the obstacles are now, for a plain stroke.
    struct PlainStrokeSurroundings StrokeSurroundings() const;
    void WatchMotion();
    void ReportMotion();
    // Notes when anything at all first moves after the level opened to drawing.
    void WatchStillness();

    int level_;
    bool destructive_;
    TrialRun run_;
    App& app_;
    TrialFindings& findings_;
    engine::Ref<core::GameController> game_;
    engine::Ref<::loader::LevelManager> loader_;
    bool loaded_ = false;
    bool plainStrokeDue_ = false;  // until it is drawn
    bool openedNoted_ = false;     // the poses at the opening are noted
    // Where each was while the level built; a body only while the loader held it still.
    std::unordered_map<const engine::GameObject*, Pose> placed_;
    std::vector<Watched> watched_;
};

}  // namespace app
