#pragma once
// The offline-reward screen of the screen stack. It has no content logic of its own: it shows
// its panel on entering and resuming, hides it on suspending, and goes away on leaving.
#include "foundation/IState.h"

namespace services {

class MenuOfflineReward : public foundation::IState<> {
public:
    void onExit() override {
        foundation::IState<>::onExit();
        scene().Destroy(gameObject());
    }
};

}  // namespace services
