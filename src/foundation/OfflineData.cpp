#include "foundation/OfflineData.h"

#include "engine/storage/KeyValueStore.h"
#include "foundation/Logger.h"

namespace foundation {

namespace {
// How the store names itself in the log; log readers look for it.
constexpr const char* kLogName = "ZentrikOfflineData";
}  // namespace

namespace {
struct State {
    // Not owned: nothing here deletes it, so it must outlive its use or be replaced through Use.
    engine::KeyValueStore* store = nullptr;
    bool missingStoreLogged = false;
};
State& TheState() {
    static State state;
    return state;
}

// The store, or null (logged once) so the caller acts as on an empty store.
engine::KeyValueStore* StoreOrNull() {
    State& state = TheState();
    if (!state.store && !state.missingStoreLogged) {
        state.missingStoreLogged = true;
        Logger::Error(std::string(kLogName) + " - no store set: nothing is read or kept");
    }
    return state.store;
}

// Empty keys are refused before they reach the store.
engine::KeyValueStore* StoreForSet(const std::string& key, const char* operation) {
    if (key.empty()) {
        Logger::Error(std::string(kLogName) + " - " + operation + ": Key can't null");
        return nullptr;
    }
    return StoreOrNull();
}

// Unlike a set, a get with an empty key logs nothing and just yields the default.
engine::KeyValueStore* StoreForGet(const std::string& key) { return key.empty() ? nullptr : StoreOrNull(); }
}  // namespace

void OfflineData::Use(engine::KeyValueStore* store) { TheState() = State{store, false}; }

engine::KeyValueStore* OfflineData::Store() { return TheState().store; }

bool OfflineData::ContainsKey(const std::string& key) {
    auto* store = StoreOrNull();
    return store && store->Contains(key);
}

float OfflineData::GetFloat(const std::string& key, float defaultValue) {
    auto* store = StoreForGet(key);
    return store ? store->GetFloat(key, defaultValue) : defaultValue;
}

void OfflineData::SetFloat(const std::string& key, float value) {
    if (auto* store = StoreForSet(key, "SetFloat")) store->SetFloat(key, value);
}

int OfflineData::GetInt(const std::string& key, int defaultValue) {
    auto* store = StoreForGet(key);
    return store ? store->GetInt(key, defaultValue) : defaultValue;
}

void OfflineData::SetInt(const std::string& key, int value) {
    if (auto* store = StoreForSet(key, "SetInt")) store->SetInt(key, value);
}

std::string OfflineData::GetString(const std::string& key, const std::string& defaultValue) {
    auto* store = StoreForGet(key);
    return store ? store->GetString(key, defaultValue) : defaultValue;
}

void OfflineData::SetString(const std::string& key, const std::string& value) {
    if (auto* store = StoreForSet(key, "SetString")) store->SetString(key, value);
}

// The default makes the same trip through int: true becomes 1, comes back as 1 when the key is
// absent, and compares equal to 1.
bool OfflineData::GetBool(const std::string& key, bool defaultValue) {
    // Only a stored 1 is true: any other int, such as 2, reads as false.
    return GetInt(key, defaultValue ? 1 : 0) == 1;
}

void OfflineData::SetBool(const std::string& key, bool value) {
    // Checks the key itself instead of calling SetInt, so the error line names SetBool.
    if (auto* store = StoreForSet(key, "SetBool")) store->SetInt(key, value ? 1 : 0);
}

}  // namespace foundation
