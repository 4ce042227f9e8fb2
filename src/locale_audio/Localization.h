#pragma once
// The game's texts by id, in the current language. An id without an entry shows as the id
// itself, also before any table is loaded, so a missing text is visible rather than blank.
//
// A table is UTF-8 text, one entry a line: "ID|text". Empty and blank lines are skipped; pieces
// after a second bar are ignored; a backslash followed by n is a line break; the first entry for
// an id wins.
#include <map>
#include <string>
#include <string_view>

class Localization {
public:
    // The loaded text for `textID`, or `textID` itself.
    static std::string GetTextWithID(const std::string& textID);

    // Replaces the loaded table with the one in `text`.
    static void LoadTable(std::string_view text);
    static void CleanCurrentLanguage();

    static inline std::map<std::string, std::string> content;
};
