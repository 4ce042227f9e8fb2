// Stored records (the progression record, the local save): any bytes read without a crash, and
// what was read writes back to a text that reads as the same record without a complaint.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/platform/Log.h"
#include "foundation/RecordJson.h"
#include "progress/GameData.h"
#include "progress/SyncGameData.h"

using namespace foundation;
using namespace progress;

namespace {
template <class T>
void ReadsBackTheSame(std::string_view text) {
    const ParsedRecord<T> first = ParseRecord<T>(text);
    if (!first.record) return;
    const ParsedRecord<T> again = ParseRecord<T>(RecordToJson(*first.record));
    if (!again.record || *again.record != *first.record || !again.problem.empty()) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::SetStderrLogging(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ReadsBackTheSame<GameData>(text);
    ReadsBackTheSame<SyncGameData>(text);
    return 0;
}
