#pragma once
// Label text with inline sprites: `<sprite name="star">` is drawn as the sprite named "star"
// at the text's size. Parsing splits the text into runs; layout breaks the runs into lines
// with a measuring function, so it works without a font or a display.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TextRun {
    enum class Kind { Text, Sprite };
    Kind kind = Kind::Text;
    std::string text;  // the characters, or the sprite's name
    bool operator==(const TextRun&) const = default;
};

// Splits text at sprite tags. Quotes around the name are optional; a tag that does not
// parse stays as plain text. Adjacent text is one run.
std::vector<TextRun> ParseSpriteTags(std::string_view text);

struct TextLine {
    struct Piece {
        TextRun run;
        float x = 0;  // from the line's start
        float width = 0;
    };
    std::vector<Piece> pieces;
    float width = 0;  // without trailing spaces
};

struct TextMeasure {
    std::function<float(std::string_view)> width;  // of a piece of text on one line
    float spriteWidth = 0;
};

// Lines of the runs. With maxWidth > 0 lines break between words (and between CJK
// characters, never leaving a paragraph's last one alone on its line), a word wider than a
// line getting a line of its own; "\n" always breaks.
std::vector<TextLine> LayoutText(const std::vector<TextRun>& runs, const TextMeasure& measure, float maxWidth);

}  // namespace engine
