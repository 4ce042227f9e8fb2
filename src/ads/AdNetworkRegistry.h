#pragma once
// The ad network classes the game carries, by short name: an adapter makes its network from
// here. The game registers none; a build that carries a network registers it at start.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "ads/IAdNetwork.h"

namespace ads {

class AdNetworkRegistry {
public:
    using Factory = std::function<std::unique_ptr<IAdNetwork>()>;

    static void Register(const std::string& name, Factory factory) { Factories()[name] = std::move(factory); }
    static void Unregister(const std::string& name) { Factories().erase(name); }
    // A new network of that name; none for a name not registered.
    static std::unique_ptr<IAdNetwork> Create(const std::string& name) {
        auto found = Factories().find(name);
        return found == Factories().end() ? nullptr : found->second();
    }

private:
    static std::map<std::string, Factory>& Factories() {
        static std::map<std::string, Factory> factories;
        return factories;
    }
};

}  // namespace ads
