/*
 * Checks the short money text: every three digits dropped move the suffix one step, nothing is
 * rounded, so 1999 gives 1K, and -5000 comes back unshortened.
 */
#include <gtest/gtest.h>

#include <limits>

#include "progress/Utils.h"

using namespace progress;

TEST(MoneyFormatTest, DropsThreeDigitsPerStepWithoutRounding) {
    struct Case {
        int value;
        const char* text;
    } const cases[] = {
        {0, "0"},         {999, "999"},       {1000, "1K"},
        {1999, "1K"},     {999999, "999K"},   {1000000, "1M"},
        {1234567, "1M"},  {1234567890, "1B"}, {std::numeric_limits<int>::max(), "2B"},
        {-5000, "-5000"},
    };
    for (const auto& c : cases) EXPECT_EQ(progress::Utils::GetMoneyFormatFromInt(c.value), c.text) << c.value;
}
