#pragma once
// The attribution SDK's connection: made at start-up and again whenever the app comes back to
// the foreground. The desktop has no attribution SDK; connecting only counts and notes it.
#include <string>

#include "foundation/SingletonPersistentAutoCreate.h"

namespace services {

class Attribution : public foundation::SingletonPersistentAutoCreate<Attribution> {
public:
    // `apiKey` is the deployment setting the SDK is looked up by.
    void Init(const std::string& apiKey);
    void ConnectTenjin();
    int Connections() const { return connections; }

protected:
    void OnApplicationPause(bool paused) override;

private:
    std::string key;
    bool initialized = false;
    int connections = 0;
};

}  // namespace services
