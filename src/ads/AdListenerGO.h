#pragma once
// The receiving end for event messages a native ad plugin sends to this object by name; they
// go to the callback stored, when there is one.
#include <functional>
#include <string>

#include "foundation/SingletonPersistentAutoCreate.h"

namespace ads {

class AdListenerGO : public foundation::SingletonPersistentAutoCreate<AdListenerGO> {
public:
    void SetupCallback(std::function<void(const std::string&)> callback) { this->callback = std::move(callback); }
    void onAppLovinEventReceived(const std::string& ev) {
        if (callback) callback(ev);
    }

    std::function<void(const std::string&)> callback;
};

}  // namespace ads
