// Language tables: any bytes read without a crash, and every text kept within the bound a label
// can lay out.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/platform/Log.h"
#include "locale_audio/Localization.h"

using namespace locale_audio;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::SetStderrLogging(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Localization::LoadTable(text);
    // Every id the table could hold is a piece of a line before its bar.
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        if (const size_t bar = line.find('|'); bar != std::string_view::npos)
            if (Localization::GetTextWithID(std::string(line.substr(0, bar)), "7").size() > 4096 + 1) std::abort();
        start = end + 1;
    }
    return 0;
}
