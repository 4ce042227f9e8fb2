/*
 * Checks the display of total stars and of bought stars, which sit in two labels and count side by
 * side. The first frame shows both amounts at once; UpdateStar then counts each label from its
 * shown value to the new one over about a second. The label for bought stars may be missing, and
 * the total must still work.
 */
#include <string>

#include "DisplayFixture.h"
#include "ui/StarsAmount.h"

using namespace progress;
using namespace ui;

using engine::Color;
using progress::CurrencyEnum::Type;

namespace {
class StarsAmountTest : public DisplayFixture {
protected:
    StarsAmount* NewDisplay(bool withPlus = true) {
        auto* display = scene.CreateObject("Stars")->AddComponent<StarsAmount>();
        display->_txtAmount = amount = NewLabel("Amount");
        if (withPlus) display->_txtPlus = plus = NewLabel("Plus");
        return display;
    }
    // The number a counting label shows now ("+" dropped).
    static int Shown(const engine::Label* label) { return std::stoi(label->text.substr(label->text[0] == '+')); }

    engine::Label* amount = nullptr;
    engine::Label* plus = nullptr;
};
}  // namespace

TEST_F(StarsAmountTest, FirstFrameShowsTotalAndBoughtStarsInBlack) {
    struct Case {
        int total, bought;
        const char* plusText;
    } const cases[] = {{0, 0, ""}, {7, 999, "+999"}, {12, 1500, "+1K"}, {3, 2345678, "+2M"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plusText);
        SetTotalStars(c.total);
        SetCurrency(Type::BuyingStar, c.bought);
        StarsAmount* display = NewDisplay();
        // Without old text, the case of no bought stars could not tell a cleared label from an
        // untouched one.
        plus->text = "stale";
        Frame();
        EXPECT_EQ(amount->text, std::to_string(c.total));
        EXPECT_EQ(plus->text, c.plusText);
        EXPECT_EQ(amount->color, Color::Black());
        EXPECT_EQ(display->currentStar, c.total);
        EXPECT_EQ(display->currentBuyingStar, c.bought);
    }
}

TEST_F(StarsAmountTest, UpdateStarCountsFromTheShownTotalOverOneSecond) {
    SetTotalStars(20);
    StarsAmount* display = NewDisplay();
    Frame();
    SetTotalStars(30);
    SetCurrency(Type::BuyingStar, 40);
    display->UpdateStar();
    // The field takes the new total at once, while the label is still on its way from 20 to 30.
    EXPECT_EQ(display->currentStar, 30);

    Seconds(0.25);  // a quarter of the way
    EXPECT_GT(Shown(amount), 20);
    EXPECT_LT(Shown(amount), 30);
    EXPECT_EQ(plus->text[0], '+');
    EXPECT_GT(Shown(plus), 0);
    EXPECT_LT(Shown(plus), 40);

    Seconds(0.8);
    EXPECT_EQ(amount->text, "30");
    EXPECT_EQ(plus->text, "+40");
    EXPECT_EQ(display->currentBuyingStar, 40);
}

TEST_F(StarsAmountTest, NoBoughtStarsLeavesThePlusLabel) {
    StarsAmount* display = NewDisplay();
    Frame();
    SetTotalStars(5);
    display->UpdateStar();
    Seconds(1.1);
    EXPECT_EQ(amount->text, "5");
    EXPECT_EQ(plus->text, "");
}

TEST_F(StarsAmountTest, WorksWithoutThePlusLabel) {
    SetCurrency(Type::BuyingStar, 30);
    StarsAmount* display = NewDisplay(/*withPlus=*/false);
    Frame();
    // The bought amount is read on the first frame even with no label to show it; the later change
    // to 50 is not taken over by UpdateStar.
    EXPECT_EQ(display->currentBuyingStar, 30);
    SetTotalStars(4);
    SetCurrency(Type::BuyingStar, 50);
    display->UpdateStar();
    Seconds(1.1);
    EXPECT_EQ(amount->text, "4");
    EXPECT_EQ(display->currentBuyingStar, 30);  // nothing shown, nothing counted

    display->MakeMeWhite(true);
    EXPECT_EQ(amount->color, Color::White());
}
