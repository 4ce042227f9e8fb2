// Hint files: any bytes read without a crash by both readers, and every line drawn as a finger
// would, within the steps a line inside a level can take.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/HintScript.h"
#include "engine/platform/Log.h"
#include "hints/FingerStroke.h"
#include "hints/HintFile.h"

using namespace app;
using namespace hints;
using namespace leveldata;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::SetStderrLogging(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    if (auto hint = hints::ParseHint(text, error)) {
        for (const LevelHintLineData& line : hint->listLine) {
            hints::FingerStroke(line);
            hints::IsBall(line);
            hints::Middle(line);
        }
    } else if (error.empty()) {
        std::abort();  // a refusal always says why
    }
    if (auto hint = ParseLevelHint(text, "fuzz")) HintStrokes(*hint, kHintStartSeconds);
    return 0;
}
