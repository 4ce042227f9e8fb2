/*
 * Checks how the gem display shows an amount in three ways: at once on its first frame, counting
 * up after UpdateGem, and as full digits after SetGem. Each test sets the currency first and then
 * steps frames to see the label change.
 */
#include <string>

#include "DisplayFixture.h"
#include "progress/Utils.h"
#include "ui/GemAmount.h"

using namespace progress;
using namespace ui;

using progress::CurrencyEnum::Type;

namespace {
class GemAmountTest : public DisplayFixture {
protected:
    GemAmount* NewDisplay() {
        auto* display = scene.CreateObject("Gems")->AddComponent<GemAmount>();
        // `amount` follows the newest display; earlier ones stay in the scene.
        display->_txtAmount = amount = NewLabel("Amount");
        return display;
    }
    engine::Label* amount = nullptr;
};
}  // namespace

TEST_F(GemAmountTest, FirstFrameShowsTheShortAmountInBlack) {
    struct Case {
        int gems;
        const char* text;
    } const cases[] = {{0, "0"}, {999, "999"}, {12345, "12K"}, {2000000000, "2B"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        SetCurrency(Type::Gems, c.gems);
        NewDisplay();
        Frame();
        EXPECT_EQ(amount->text, c.text);
        EXPECT_EQ(amount->color, engine::Color::Black());
    }
}

TEST_F(GemAmountTest, UpdateGemCountsFromTheShownAmountInTheShortFormat) {
    SetCurrency(Type::Gems, 100);
    GemAmount* display = NewDisplay();
    Frame();
    SetCurrency(Type::Gems, 300);
    display->UpdateGem();
    EXPECT_EQ(display->currentGem, 300);
    Seconds(0.25);  // a quarter of the way
    // Parsing works because values below 1000 carry no suffix; "4K" would read as 4.
    const int counted = std::stoi(amount->text);
    EXPECT_GT(counted, 100);
    EXPECT_LT(counted, 300);
    Seconds(0.8);
    EXPECT_EQ(amount->text, "300");

    SetCurrency(Type::Gems, 4600);
    display->UpdateGem();
    Seconds(1.1);
    EXPECT_EQ(amount->text, "4K");
}

TEST_F(GemAmountTest, SetGemShowsFullDigitsAtOnceAndStopsACount) {
    GemAmount* display = NewDisplay();
    Frame();
    SetCurrency(Type::Gems, 800);
    display->UpdateGem();
    Seconds(0.3);
    display->SetGem(12345);
    EXPECT_EQ(amount->text, "12345");
    // Long enough for the count towards 800 to finish, had it not been stopped.
    Seconds(1);
    EXPECT_EQ(amount->text, "12345");
}
