#pragma once
// The one wrapper the game stores small values through: string keys, int, float and string
// values over the engine's key-value store. Bools are ints (1 true, 0 false). An empty key is
// refused with an error line and stores nothing.
#include <string>

namespace engine {
class KeyValueStore;
}

namespace foundation {

class OfflineData {
public:
    // The store behind every call; must be set before the first call (the app opens it).
    static void Use(engine::KeyValueStore* store);
    static engine::KeyValueStore* Store();

    static bool ContainsKey(const std::string& key);
    static float GetFloat(const std::string& key, float defaultValue = 0);
    static void SetFloat(const std::string& key, float value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, const std::string& value);
    static bool GetBool(const std::string& key, bool defaultValue = false);
    static void SetBool(const std::string& key, bool value);
};

}  // namespace foundation
