/*
 * Turns label text into positioned lines in two stages. ParseSpriteTags cuts the string into text
 * and sprite runs; LayoutText then splits the runs into tokens, the smallest units that stay
 * together, and gathers these into rows by measured width. Rows are adjusted while they still hold
 * tokens, and positions are worked out only at the end, when neighbouring text tokens are joined
 * into single pieces.
 */
#include "engine/ui/RichText.h"

#include <cctype>

#include "engine/ui/Utf8.h"

namespace engine {

namespace {

// Parses a sprite tag starting at text[i] == '<'. On success sets `name` and `end` (one past '>').
bool ParseTag(std::string_view text, size_t i, std::string& name, size_t& end) {
    // The cursor shared by the helpers below. It never passes text.size(), which keeps the
    // unsigned subtraction in `word` from wrapping round.
    size_t p = i + 1;
    auto skipSpaces = [&] {
        while (p < text.size() && text[p] == ' ') ++p;
    };
    // Ignores the case of the text, so `w` itself must be lower case. A failed match leaves the
    // cursor where it was.
    auto word = [&](std::string_view w) {
        if (text.size() - p < w.size()) return false;
        for (size_t k = 0; k < w.size(); ++k)
            if (std::tolower(static_cast<unsigned char>(text[p + k])) != w[k]) return false;
        p += w.size();
        return true;
    };
    skipSpaces();
    if (!word("sprite")) return false;
    size_t afterSprite = p;
    skipSpaces();
    // At least one space must part the two words: "<spritename=star>" is not a tag.
    if (p == afterSprite || !word("name")) return false;
    skipSpaces();
    if (p >= text.size() || text[p] != '=') return false;
    ++p;
    skipSpaces();
    if (p >= text.size()) return false;
    std::string_view value;
    if (text[p] == '"' || text[p] == '\'') {
        // The closing quote must be the same kind as the opening one, so a quoted name may contain
        // the other kind, as well as spaces, "/" and ">". An unquoted name ends at a space, "/" or
        // ">".
        size_t close = text.find(text[p], p + 1);
        if (close == std::string_view::npos) return false;
        value = text.substr(p + 1, close - p - 1);
        p = close + 1;
    } else {
        size_t start = p;
        while (p < text.size() && text[p] != ' ' && text[p] != '>' && text[p] != '/') ++p;
        value = text.substr(start, p - start);
    }
    skipSpaces();
    if (p < text.size() && text[p] == '/') ++p;
    skipSpaces();
    // An empty name, or anything but spaces and one "/" between the name and ">", makes the whole
    // tag plain text. The outputs are set only after this check.
    if (value.empty() || p >= text.size() || text[p] != '>') return false;
    name = value;
    end = p + 1;
    return true;
}

struct Token {
    TextRun run;
    bool newline = false;
    // Counted in bytes. It is 0 for a token of spaces alone, which is how layout tells that
    // nothing of it shows.
    size_t trimmedLength = 0;  // the text without its trailing spaces
};

// Words with their trailing spaces, CJK characters one by one, sprites, line breaks.
std::vector<Token> Tokenize(const std::vector<TextRun>& runs) {
    std::vector<Token> tokens;
    for (const TextRun& run : runs) {
        if (run.kind == TextRun::Kind::Sprite) {
            tokens.push_back({run, false, 0});
            continue;
        }
        std::string_view s = run.text;
        Token current;
        bool inTrailingSpaces = false;
        // Closes the token being built, if it has any text. It runs before a line break is added,
        // so the word before the break keeps its place, and at the end of each run, so no token
        // spans a sprite.
        auto flush = [&] {
            if (!current.run.text.empty()) tokens.push_back(current);
            current = Token{};
            inTrailingSpaces = false;
        };
        for (size_t i = 0; i < s.size();) {
            size_t start = i;
            char32_t c = utf8::Next(s, i);
            std::string_view bytes = s.substr(start, i - start);
            if (c == U'\n') {
                flush();
                tokens.push_back({{}, true, 0});
            } else if (c == U' ') {
                current.run.text += bytes;
                inTrailingSpaces = true;
            } else {
                // "one  two" gives "one  " with trimmedLength 3, then "two". A CJK character also
                // closes a word directly before it. Spaces at the start of a run become a token of
                // their own.
                if (inTrailingSpaces || utf8::IsCjk(c)) flush();
                current.run.text += bytes;
                current.trimmedLength = current.run.text.size();
                if (utf8::IsCjk(c)) inTrailingSpaces = true;  // the next character starts a new token
            }
        }
        flush();
    }
    return tokens;
}

// Text pieces side by side become one, which keeps the x of the first and adds up the widths.
// Sprites stay separate because each is drawn on its own.
void AddPiece(TextLine& line, TextLine::Piece piece) {
    if (!line.pieces.empty() && line.pieces.back().run.kind == TextRun::Kind::Text &&
        piece.run.kind == TextRun::Kind::Text) {
        TextLine::Piece& last = line.pieces.back();
        last.run.text += piece.run.text;
        last.width += piece.width;
        return;
    }
    line.pieces.push_back(std::move(piece));
}

}  // namespace

std::vector<TextRun> ParseSpriteTags(std::string_view text) {
    std::vector<TextRun> runs;
    auto addText = [&](std::string_view t) {
        if (t.empty()) return;
        if (!runs.empty() && runs.back().kind == TextRun::Kind::Text)
            runs.back().text += t;
        else
            runs.push_back({TextRun::Kind::Text, std::string(t)});
    };
    // Start of the text not yet put into a run. A "<" that opens no valid tag leaves it alone, so
    // those characters come out with the next stretch of plain text.
    size_t from = 0;
    for (size_t i = text.find('<'); i != std::string_view::npos; i = text.find('<', i + 1)) {
        std::string name;
        size_t end = 0;
        if (!ParseTag(text, i, name, end)) continue;
        addText(text.substr(from, i - from));
        runs.push_back({TextRun::Kind::Sprite, std::move(name)});
        from = end;
        // Now on the tag's ">", so the search goes on right after it. For `<sprite name="star">`
        // at 0, `end` is 20 and i becomes 19.
        i = end - 1;
    }
    addText(text.substr(from));
    return runs;
}

std::vector<TextLine> LayoutText(const std::vector<TextRun>& runs, const TextMeasure& measure, float maxWidth) {
    struct Placed {
        // Points into `tokens`, which is const and outlives the rows, so moving items between rows
        // is harmless.
        const Token* token;
        float full, trimmed;
        bool Visible() const { return token->run.kind == TextRun::Kind::Sprite || token->trimmedLength > 0; }
    };
    struct Row {
        std::vector<Placed> items;
        bool wrapped = false;  // started because the one before was full, not at a "\n"
    };
    const std::vector<Token> tokens = Tokenize(runs);
    // There is one row from the start, so no runs at all still give one empty line, and "a\n"
    // gives two lines.
    std::vector<Row> rows(1);
    float x = 0;
    for (const Token& token : tokens) {
        if (token.newline) {
            rows.emplace_back();
            x = 0;
            continue;
        }
        bool sprite = token.run.kind == TextRun::Kind::Sprite;
        float full = sprite ? measure.spriteWidth : measure.width(token.run.text);
        float trimmed = sprite ? full
                        : token.trimmedLength == token.run.text.size()
                            ? full
                            : measure.width(std::string_view(token.run.text).substr(0, token.trimmedLength));
        Placed placed{&token, full, trimmed};
        // Only the trimmed width has to fit. At x = 60 of 100, a word 40 wide, or 50 with its
        // space, stays; x becomes 110 and the next word wraps. Tokens of spaces never start a row,
        // and an empty row accepts a word of any width.
        if (maxWidth > 0 && !rows.back().items.empty() && x + trimmed > maxWidth && placed.Visible()) {
            rows.push_back({{}, true});
            x = 0;
        }
        rows.back().items.push_back(placed);
        x += full;
    }

    // A CJK paragraph may break anywhere, but not so that its last character stands alone:
    // the line before gives it one more, as long as that line keeps two.
    auto loneCjk = [](const Row& row) {
        if (row.items.size() != 1 || !row.items[0].Visible() || row.items[0].token->run.kind != TextRun::Kind::Text)
            return false;
        std::string_view text(row.items[0].token->run.text);
        size_t i = 0;
        return utf8::IsCjk(utf8::Next(text, i)) && i == row.items[0].token->trimmedLength;
    };
    for (size_t i = 1; i < rows.size(); ++i) {
        const bool endsParagraph = i + 1 == rows.size() || !rows[i + 1].wrapped;
        std::vector<Placed>& before = rows[i - 1].items;
        // With five characters to a row, six would split 5 + 1 and become 4 + 2. The row before
        // needs three items to give one and keep two. Rows begun by "\n" are left alone, since the
        // row before belongs to another paragraph.
        if (!rows[i].wrapped || !endsParagraph || !loneCjk(rows[i]) || before.size() < 3) continue;
        const Token& last = *before.back().token;
        size_t at = 0;
        if (last.run.kind != TextRun::Kind::Text || !utf8::IsCjk(utf8::Next(last.run.text, at))) continue;
        rows[i].items.insert(rows[i].items.begin(), before.back());
        before.pop_back();
    }

    std::vector<TextLine> lines;
    for (const Row& row : rows) {
        TextLine& line = lines.emplace_back();
        x = 0;
        for (const Placed& placed : row.items) {
            // Set again at each visible token, so the last one decides and spaces after it do not
            // count. Alignment relies on this.
            if (placed.Visible()) line.width = x + placed.trimmed;
            AddPiece(line, {placed.token->run, x, placed.full});
            x += placed.full;
        }
    }
    return lines;
}

}  // namespace engine
