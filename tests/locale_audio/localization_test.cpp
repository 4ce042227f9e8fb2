#include <gtest/gtest.h>

#include "locale_audio/Localization.h"

TEST(Localization, ReadsATableByItsRules) {
    Localization::LoadTable(
        "PLAY|Play\n"
        "\n"
        "   \n"
        "TWO|Line one\\nline two\n"
        "PLAY|Second entry loses\n"
        "BAR|kept|dropped\n"
        "CR|ends with a return\r\n"
        "NOBAR\n"
        "LAST|no line feed");
    EXPECT_EQ(Localization::GetTextWithID("PLAY"), "Play");
    EXPECT_EQ(Localization::GetTextWithID("TWO"), "Line one\nline two");
    EXPECT_EQ(Localization::GetTextWithID("BAR"), "kept");
    EXPECT_EQ(Localization::GetTextWithID("CR"), "ends with a return\r");
    EXPECT_EQ(Localization::GetTextWithID("NOBAR"), "");
    EXPECT_EQ(Localization::GetTextWithID("LAST"), "no line feed");
    EXPECT_EQ(Localization::GetTextWithID("MISSING"), "MISSING");
    Localization::CleanCurrentLanguage();
    EXPECT_EQ(Localization::GetTextWithID("PLAY"), "PLAY");
}
