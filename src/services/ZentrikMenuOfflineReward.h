#pragma once
// The offline-reward screen of the screen stack. It has no content logic of its own: it shows
// its panel on entering and resuming, hides it on suspending, and goes away on leaving.
#include "foundation/IState.h"

namespace Zentrik {

class ZentrikMenuOfflineReward : public IState<ZentrikMenuOfflineReward> {
public:
    void onExit() override {
        IState<>::onExit();
        scene().Destroy(gameObject());
    }
};

}  // namespace Zentrik
