#pragma once
// What happens in play, on the game's event channels. The play controller and the loader raise
// what happened; screens, tracking and sound listen. Buttons raise the requests. Nothing below
// the play controller calls up to it: an item that decides the level raises ReportOutcome.
//
// The channels live for the whole run; a listener is a component (Listen below), so it stops
// hearing when its object is disabled or destroyed.
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/scene/GameObject.h"
#include "foundation/Events.h"

// What a report is about. Only the falling-obstacle watcher's wins say PROTECT_NUBBO.
namespace play {

enum class GAME_MECHANIC { GET_BAG = 0, PROTECT_NUBBO = 1 };

// The screens the play controller asks for; the screen layer opens them.
enum class Screen { Home, Episodes, LevelList, InGame };

struct OutcomeReport {
    bool isPass = false;
    GAME_MECHANIC mechanic = GAME_MECHANIC::GET_BAG;
};

// A decided level, recorded: the panel, tracking and sound take it from here.
struct AcceptedOutcome {
    bool isPass = false;
    int stars = 0;  // stars earned by a win, 0 to 3
    int level = 0;  // the level number
};

using OutcomeReportEvent = foundation::EventChannel<OutcomeReport>;
using AcceptedOutcomeEvent = foundation::EventChannel<AcceptedOutcome>;
using ScreenEvent = foundation::EventChannel<Screen>;

struct Channels {
    // An outcome rule has decided the level; the play controller accepts the first.
    std::shared_ptr<OutcomeReportEvent> outcomeReported = std::make_shared<OutcomeReportEvent>();
    // The end of a decided level: raised after the end wait, once the result is recorded.
    std::shared_ptr<AcceptedOutcomeEvent> outcomeAccepted = std::make_shared<AcceptedOutcomeEvent>();
    // The level status changed through the play controller's setter (the new value).
    std::shared_ptr<foundation::IntEvent> statusChanged = std::make_shared<foundation::IntEvent>();
    // The loader has built a level (its number).
    std::shared_ptr<foundation::IntEvent> levelLoaded = std::make_shared<foundation::IntEvent>();
    // The loader has put every object of a level in its place, at its full size, just before
    // they grow in.
    std::shared_ptr<foundation::BasicEvent> levelPlaced = std::make_shared<foundation::BasicEvent>();
    // A drawn shape was completed and placed (the number placed in this level so far).
    std::shared_ptr<foundation::IntEvent> shapePlaced = std::make_shared<foundation::IntEvent>();
    // A bee has reached the hero: the hero bleeds, as under an obstacle's blow.
    std::shared_ptr<foundation::BasicEvent> heroStung = std::make_shared<foundation::BasicEvent>();
    // The play controller asks for the current level to be built afresh.
    std::shared_ptr<foundation::BasicEvent> loadLevel = std::make_shared<foundation::BasicEvent>();
    // The play controller asks for the level to be taken down: the player left it for a menu.
    std::shared_ptr<foundation::BasicEvent> clearLevel = std::make_shared<foundation::BasicEvent>();
    // The play controller's start-up is through: the screens can be made.
    std::shared_ptr<foundation::BasicEvent> startUpDone = std::make_shared<foundation::BasicEvent>();
    // The play controller asks for a screen over the current one.
    std::shared_ptr<ScreenEvent> screenRequested = std::make_shared<ScreenEvent>();
    // The player asks.
    std::shared_ptr<foundation::BasicEvent> restartRequested = std::make_shared<foundation::BasicEvent>();
    std::shared_ptr<foundation::BasicEvent> nextRequested = std::make_shared<foundation::BasicEvent>();
    std::shared_ptr<foundation::BasicEvent> homeRequested = std::make_shared<foundation::BasicEvent>();
    std::shared_ptr<foundation::IntEvent> playRequested = std::make_shared<foundation::IntEvent>();  // that level
    std::shared_ptr<foundation::BasicEvent> episodesRequested = std::make_shared<foundation::BasicEvent>();  // the list
    std::shared_ptr<foundation::IntEvent> episodeRequested = std::make_shared<foundation::IntEvent>();  // its levels
};

Channels& Events();

// Every outcome rule reports through this.
inline void ReportOutcome(bool isPass, GAME_MECHANIC mechanic = GAME_MECHANIC::GET_BAG) {
    Events().outcomeReported->Raise({isPass, mechanic});
}

// `owner` hears `channel` while it is active: a listener component is added to it.
template <class... Args>
void Listen(engine::GameObject& owner, const std::shared_ptr<foundation::EventChannel<Args...>>& channel,
            std::type_identity_t<std::function<void(const Args&...)>> response) {
    auto* listener = owner.AddComponent<foundation::EnabledEventListener<Args...>>(channel);
    listener->Response.push_back(std::move(response));
}

}  // namespace play
