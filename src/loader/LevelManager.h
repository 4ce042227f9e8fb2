#pragma once
// Turns a level file into live objects under one container, keeps the created objects per kind,
// clears them again, applies the destructive variant's rule that an obstacle must be left, and
// turns the live scene back into a level record for the design tool. Every step walks the
// table of kinds (LevelKinds.h).
//
// It builds the current level whenever the play controller raises loadLevel, and raises
// levelLoaded when a level stands. One load runs at a time: a load started while another is
// under way makes the earlier one stop at its next wait, so a restart during a load builds the
// level once. Clearing destroys the old level's objects at once (not at the end of the frame),
// so nothing of a torn-down level can touch, update or report after it.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "items/LevelKind.h"
#include "leveldata/LevelData.h"

namespace core {
class GameController;
}

// A star entry of the remote configuration.
namespace loader {

struct StarConfig {
    int position = 0;
    int LevelName = 0;
};

class LevelManager : public engine::Component {
public:
    using ObjectList = std::vector<engine::Ref<engine::GameObject>>;

    static constexpr float kGrowSeconds = 0.2f;    // a platform's picture widens from nothing
    static constexpr float kAppearSeconds = 0.1f;  // objects scale up from (almost) nothing
    // Where the scale-up starts: a speck rather than 0, so that no collider is ever built empty.
    static constexpr float kAppearFrom = 0.05f;

    LevelManager();

    // Told that the level plays once its platforms stand; none in a test of the loader alone.
    engine::Ref<core::GameController> game;
    bool isWaterLevel = false;                            // the design tool's water setting, written by GetLevelData
    engine::Ref<engine::GameObject> _containerTransform;  // made under this object when not set

    std::vector<StarConfig> listStar;  // kept for the star configuration; play does not read it

    engine::Ref<engine::GameObject> _LevelNubbo;  // the hero's root, "Nubbo(Clone)"
    engine::Ref<engine::GameObject> _LevelNubboBag;

    int levelShape = 1;
    std::optional<leveldata::LevelData> _levelData;  // the loaded level; none while nothing is loaded
    bool isLoadingDone = false;

    void Awake() override;
    // The destructive rule, while playing.
    void Update() override;

    // The timed load of level `lid` (below 1 loads level 1); the caller starts it. A level file
    // that does not exist sends the player back to level 1 of episode 0, saved.
    engine::Sequence LoadLevelData(int lid);
    // Loads the progression record's current level.
    void RestartLevel();
    void LevelDesignLoadLevel(int lid);
    // Empties every list and destroys every object the loader made.
    void LevelDesignClearAll();
    // The destructive variant's rule, every frame while playing: with no obstacle left the level
    // is lost.
    void GameUpdate();

    // A level record of the live scene as it is, every star and object, for the design tool.
    leveldata::LevelData GetLevelData(int lid);

    const std::optional<leveldata::LevelData>& GetCurrentLevelData() const { return _levelData; }
    bool IsWaterLevel() const { return _levelData && _levelData->isWaterLevel; }
    bool IsBee() const { return !Objects("Bee").empty(); }

    int CurrentStar() const;
    // 1 or more is kept, capped at 3; 0 or less is ignored.
    void SetCurrentStar(int value);

    // An empty list is ignored; otherwise it replaces listStar.
    void OnSetupStars(const std::vector<StarConfig>& stars);

    // The live copies of the kind whose template is named `kind` ("Star", "platform_rect").
    const ObjectList& Objects(std::string_view kind) const;

    // Every component of type T under the container.
    template <class T>
    std::vector<T*> GetComponentNubbo() const {
        return _containerTransform ? _containerTransform->GetComponentsInChildren<T>() : std::vector<T*>{};
    }

    // The load's building steps without its waits: platforms, then everything else. The load
    // sequence is the way to build a level; these are open for measuring.
    void BuildPlatforms();
    void BuildLevelObjects();

private:
    // Builds every kind whose withPlatforms is `withPlatforms`, in table order.
    void Build(bool withPlatforms);
    void MakeAppear(const items::LevelKind& kind, engine::GameObject& object);
    // Stops simulating the level's moving bodies, until ReleaseBodies.
    void HoldBodies();
    void ReleaseBodies();
    void LinkHeroAndBag();
    int CountLiveObstacles() const;
    void ClearLists();
    void SetLiveObjects(engine::GameObject* hero, engine::GameObject* bag);

    std::vector<engine::Prefab> templates_;  // one per entry of LevelKinds(), made once
    std::vector<ObjectList> objects_;        // one list per entry of LevelKinds()
    std::vector<engine::Ref<engine::Rigidbody2D>> held_;
    uint64_t loads_ = 0;  // counts started loads: a load that is no longer the latest stops
};

}  // namespace loader
