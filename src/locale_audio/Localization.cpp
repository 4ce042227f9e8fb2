#include "locale_audio/Localization.h"

#include <algorithm>
#include <cctype>

std::string Localization::GetTextWithID(const std::string& textID) {
    auto found = content.find(textID);
    return found == content.end() ? textID : found->second;
}

namespace {

bool Blank(std::string_view line) {
    return std::all_of(line.begin(), line.end(), [](unsigned char c) { return std::isspace(c); });
}

std::string LineBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace

void Localization::LoadTable(std::string_view text) {
    content.clear();
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (Blank(line)) continue;
        const size_t bar = line.find('|');
        const std::string_view id = line.substr(0, bar);
        std::string_view value;
        if (bar != std::string_view::npos) {
            value = line.substr(bar + 1);
            value = value.substr(0, value.find('|'));
        }
        content.emplace(std::string(id), LineBreaks(value));
    }
}

void Localization::CleanCurrentLanguage() { content.clear(); }
