/*
 * Follows label text through its two stages: ParseSpriteTags splits it into text and sprite runs,
 * and LayoutText breaks those runs into lines of placed pieces. Widths come from a TextMeasure
 * passed in by the caller, so a fixed-width one makes every break computable by hand without a
 * font. The UTF-8 helpers that this measure relies on are tested last.
 */
#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

#include "engine/ui/Utf8.h"

using namespace engine;

namespace {
TextRun T(std::string s) { return {TextRun::Kind::Text, std::move(s)}; }
TextRun S(std::string s) { return {TextRun::Kind::Sprite, std::move(s)}; }

struct TagCase {
    const char* text;
    std::vector<TextRun> runs;
};
}  // namespace

// Case, quote style, spaces around the equals sign and a closing slash may vary. Whatever does not
// form a sprite tag with a name stays as literal text, joined to the text around it in one run.
TEST(SpriteTags, SplitTextAndSprites) {
    const TagCase cases[] = {
        {"40 <sprite name=\"star\">", {T("40 "), S("star")}},
        {"<sprite name=\"star\">  12/60", {S("star"), T("  12/60")}},
        {"<sprite name=star/><SPRITE  name = 'coin' >", {S("star"), S("coin")}},
        {"a <b>bold</b> <sprite name=\"star\"> b", {T("a <b>bold</b> "), S("star"), T(" b")}},
        {"<sprite name=\"\">", {T("<sprite name=\"\">")}},
        {"<sprite name=\"star\"", {T("<sprite name=\"star\"")}},
        {"<spritename=\"star\">", {T("<spritename=\"star\">")}},
        {"1 < 2 <sprite name=\"star\">", {T("1 < 2 "), S("star")}},
        {"", {}},
    };
    for (const TagCase& c : cases) EXPECT_EQ(ParseSpriteTags(c.text), c.runs) << c.text;
}

namespace {
// 10 units a code point; sprites 20.
TextMeasure FixedWidth() {
    return {[](std::string_view s) {
                size_t n = 0;
                // Next moves i past a whole code point, so n counts characters and not bytes:
                // three CJK characters are 9 bytes but 30 units.
                for (size_t i = 0; i < s.size(); ++n) utf8::Next(s, i);
                return 10.f * static_cast<float>(n);
            },
            20};
}

// Sprites are written in brackets so that an expected line can tell a star sprite from the word;
// positions and widths are dropped.
std::vector<std::string> LineTexts(const std::vector<TextLine>& lines) {
    std::vector<std::string> out;
    for (const TextLine& line : lines) {
        std::string s;
        for (const auto& p : line.pieces)
            s += p.run.kind == TextRun::Kind::Sprite ? "[" + p.run.text + "]" : p.run.text;
        out.push_back(s);
    }
    return out;
}

struct WrapCase {
    const char* text;
    float maxWidth;
    std::vector<std::string> lines;
};
}  // namespace

// A maximum of 0 means no limit. Spaces stay at the end of a line but do not count against the
// limit: "aaa bbb " is 80 units with its space, yet fits in 75 because the words take 70. In the
// 35 unit case three CJK characters would fit and leave one alone, so the split is two and two.
TEST(TextLayout, BreaksBetweenWordsCjkCharactersAndAtNewlines) {
    const WrapCase cases[] = {
        {"aaa bbb ccc", 75, {"aaa bbb ", "ccc"}},
        {"aaa bbb ccc", 0, {"aaa bbb ccc"}},
        {"aaa\nbbb", 1000, {"aaa", "bbb"}},
        {"abcdefgh ab", 50, {"abcdefgh ", "ab"}},  // too long for a line: a line of its own
        {"\xE6\x98\x9F\xE6\x98\x9F\xE6\x98\x9F", 25, {"\xE6\x98\x9F\xE6\x98\x9F", "\xE6\x98\x9F"}},
        // The last CJK character gets company from the line before, which keeps two.
        {"\xE6\x98\x9F\xE6\x98\x9F\xE6\x98\x9F\xE6\x98\x9F",
         35,
         {"\xE6\x98\x9F\xE6\x98\x9F", "\xE6\x98\x9F\xE6\x98\x9F"}},
        {"\xE6\x98\x9F\xE6\x98\x9F\xE6\x98\x9F\xE6\x98\x9F\n\xE6\x98\x9F",
         35,
         {"\xE6\x98\x9F\xE6\x98\x9F", "\xE6\x98\x9F\xE6\x98\x9F", "\xE6\x98\x9F"}},  // a line of its own by "\n" stays
        {"ab cd ef \xE6\x98\x9F", 95, {"ab cd ef ", "\xE6\x98\x9F"}},                // a line of words gives none
        {"12 <sprite name=\"star\"> 34", 55, {"12 [star] ", "34"}},
    };
    for (const WrapCase& c : cases)
        EXPECT_EQ(LineTexts(LayoutText(ParseSpriteTags(c.text), FixedWidth(), c.maxWidth)), c.lines) << c.text;
}

TEST(TextLayout, PlacesPiecesAndMeasuresLinesWithoutTrailingSpaces) {
    auto lines = LayoutText(ParseSpriteTags("<sprite name=\"star\">  12/60 "), FixedWidth(), 0);
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(lines[0].pieces.size(), 2u);
    EXPECT_FLOAT_EQ(lines[0].pieces[1].x, 20);      // after the sprite
    EXPECT_FLOAT_EQ(lines[0].pieces[1].width, 80);  // "  12/60 "
    // 20 for the sprite plus 80 for the text, less 10 for the last space; the two leading spaces
    // do count.
    EXPECT_FLOAT_EQ(lines[0].width, 90);            // the trailing space does not count
}

TEST(Utf8, WalksAndDeletesWholeCodePoints) {
    std::string s = "a\xE6\x98\x9F";
    size_t i = 1;
    EXPECT_EQ(utf8::Next(s, i), U'\u661F');
    EXPECT_EQ(i, 4u);
    utf8::PopBack(s);
    EXPECT_EQ(s, "a");
    std::string broken = "\xE6\x98";  // cut short
    i = 0;
    EXPECT_EQ(utf8::Next(broken, i), U'\uFFFD');
    // A broken sequence yields the replacement character and moves on by one byte, so a loop over
    // damaged text still advances.
    EXPECT_EQ(i, 1u);
}
