#pragma once
// The little UTF-8 handling text widgets need: walking code points, deleting the last one,
// and telling CJK characters (which break lines anywhere).
#include <string>
#include <string_view>

namespace engine::utf8 {

// Decodes the code point at `i` and moves `i` past it. A malformed byte decodes as U+FFFD
// and is skipped on its own, so a walk always ends.
char32_t Next(std::string_view text, size_t& i);
// Removes the last code point (all of its bytes). Nothing on empty text.
void PopBack(std::string& text);
// Han, kana, Hangul and full-width forms.
bool IsCjk(char32_t c);

}  // namespace engine::utf8
