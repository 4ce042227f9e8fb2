// Input scripts: any bytes are read or refused with a reason, never a crash; what is read is in
// time order.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/InputScript.h"

using namespace app;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    std::optional<InputScript> script =
        InputScript::Parse(std::string(reinterpret_cast<const char*>(data), size), error);
    if (!script) {
        if (error.empty()) std::abort();
        return 0;
    }
    double last = 0;
    for (const ScriptEvent& event : script->TakeDue(1e300)) {
        if (event.t < last) std::abort();
        last = event.t;
    }
    return 0;
}
