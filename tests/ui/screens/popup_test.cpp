// The confirm and choice popup: its buttons by the kind of question, and answers called once.
#include "ScreensFixture.h"
#include "engine/ui/RectTransform.h"
#include "ui/UiKit.h"
#include "ui/WarningPopup.h"

using namespace ui;

namespace {

// Checks the question popup from showing to answer. A show call sets the text, captions, button
// places and callbacks together, and a click runs the matching callback and removes the popup. A
// popup not yet answered can be shown again, and the later call replaces the earlier callbacks.
class PopupTest : public ScreensFixture {
protected:
    static engine::Vec2 At(const engine::Ref<engine::Button>& b) {
        return b->GetComponent<engine::RectTransform>()->anchoredPosition;
    }
};

TEST_F(PopupTest, AConfirmWithoutCancelCentresItsButtonAndAnswersOnce) {
    WarningPopup* popup = WarningPopup::Create(scene);
    ASSERT_NE(popup, nullptr);
    // Keeps a reference that turns null on destruction; the raw popup pointer cannot tell.
    const engine::Ref<engine::GameObject> popupObject = popup->gameObject();
    Frame();
    int confirmed = 0, cancelled = 0;
    popup->ShowConfirm(
        "Please connect to the internet", [&] { ++confirmed; }, [&] { ++cancelled; }, false);
    EXPECT_TRUE(popup->IsAvailableInScene());
    EXPECT_EQ(popup->alertText->text, "Please connect to the internet");
    EXPECT_FALSE(Shown(popup->CancelBtn->gameObject()));
    EXPECT_EQ(At(popup->ConfirmBtn), (engine::Vec2{0, -100}));
    popup->ConfirmBtn->Click();
    // Comes before the next frame, while the popup can still be clicked, so the popup itself must
    // refuse a second answer.
    popup->ConfirmBtn->Click();
    Frame();
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(cancelled, 0);
    EXPECT_EQ(popupObject, nullptr) << "an answer removes the popup";
}

TEST_F(PopupTest, AChoiceNamesBothAnswersAndAnEmptyConfirmResetsTheButtons) {
    WarningPopup* popup = WarningPopup::Create(scene);
    Frame();
    bool kept = false;
    popup->ShowChoice(
        "Keep the new look?", [&] { kept = true; }, nullptr, "Keep", "Undo");
    EXPECT_EQ(ui::Caption(*popup->ConfirmBtn)->text, "Keep");
    EXPECT_EQ(ui::Caption(*popup->CancelBtn)->text, "Undo");
    EXPECT_EQ(At(popup->ConfirmBtn), (engine::Vec2{-125, -100}));
    EXPECT_EQ(At(popup->CancelBtn), (engine::Vec2{125, -100}));

    // An empty message keeps the old text and puts both buttons back with their default captions,
    // even though the last argument asks for no cancel button.
    popup->ShowConfirm("", nullptr, nullptr, false);
    EXPECT_TRUE(popup->IsShowUp());
    EXPECT_EQ(popup->alertText->text, "Keep the new look?") << "the previous text stays";
    EXPECT_TRUE(Shown(popup->CancelBtn->gameObject()));
    EXPECT_EQ(ui::Caption(*popup->ConfirmBtn)->text, "OK");
    popup->ConfirmBtn->Click();
    EXPECT_FALSE(kept) << "the reset forgot the earlier answer";
}

}  // namespace
