#pragma once
// The game's log writer. Info and Warning write nothing; Important and Error write the tag,
// the player id in square brackets when it is known, and the message, with no separators.
#include <functional>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

namespace foundation {

class Logger {
public:
    static constexpr std::string_view TAG = "[Zentrik]";

    static void Info(std::string_view message, std::string_view tag = TAG, const engine::GameObject* context = nullptr);
    static void Warning(std::string_view message, std::string_view tag = TAG,
                        const engine::GameObject* context = nullptr);
    static void Important(std::string_view message, std::string_view tag = TAG,
                          const engine::GameObject* context = nullptr);
    static void Error(std::string_view message, std::string_view tag = TAG,
                      const engine::GameObject* context = nullptr);

    // The line Important and Error write.
    static std::string Format(std::string_view message, std::string_view tag);
    // Where the player id comes from (the device identity, once it exists).
    static void SetPlayerIdSource(std::function<std::string()> source);
};

}  // namespace foundation
