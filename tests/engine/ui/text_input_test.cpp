/*
 * Plays a user at a single text field: taps give or take the focus, and injected text and keys
 * take effect in the frames that follow. The field keeps the text, while its label shows that text
 * or the placeholder. Return submits and drops the focus; a press elsewhere drops it without
 * submitting.
 */
#include "engine/ui/TextInput.h"

#include "UiFixture.h"
#include "engine/ui/Label.h"

using namespace engine;

namespace {
// A 400 x 100 field at the centre: screen x 170..370, y 455..505 at 540 x 960.
class TextInputTest : public UiFixture {
protected:
    TextInputTest() {
        GameObject* box = Panel("LevelField", {0.5f, 0.5f}, {0, 0}, {400, 100})->gameObject();
        field = box->AddComponent<TextInput>();
        label = Box("Text", {0.5f, 0.5f}, {0, 0}, {400, 100}, box)->AddComponent<Label>();
        field->textLabel = label;
        field->placeholder = "Level";
        field->onSubmit = [this](const std::string& text) { submitted.push_back(text); };
        // Comes last, when label and placeholder are set, so that the label can show the
        // placeholder before any frame has run.
        field->SetText("");
    }
    void Type(const std::string& text) {
        input.InjectText(text);
        Frame();
    }
    // Two frames follow one key press, and the tests still expect a single effect: one character
    // deleted, one submission.
    void Key(const char* name) {
        input.InjectKey(name);
        Frame();
        Frame();
    }
    TextInput* field;
    Label* label;
    std::vector<std::string> submitted;
};
}  // namespace

TEST_F(TextInputTest, TypesOnlyWhileFocusedAndSubmitsOnReturn) {
    EXPECT_EQ(label->text, "Level");  // the placeholder while empty and unfocused
    Type("7");
    EXPECT_EQ(field->Text(), "");
    Tap({270, 480});
    EXPECT_TRUE(field->Focused());
    Type("12");
    Type("\xE6\x98\x9F");
    EXPECT_EQ(field->Text(), "12\xE6\x98\x9F");
    Key("Backspace");
    EXPECT_EQ(field->Text(), "12");
    Key("Return");
    EXPECT_FALSE(field->Focused());
    EXPECT_EQ(submitted, std::vector<std::string>{"12"});
    EXPECT_EQ(label->text, "12");
}

TEST_F(TextInputTest, PressingAgainRefocusesAFieldThatLetTheFocusGo) {
    Tap({270, 480});
    Type("1");
    Key("Return");
    ASSERT_FALSE(field->Focused());
    Tap({270, 480});
    EXPECT_TRUE(field->Focused()) << "after Return";
    // Hiding the field must not leave it thinking it is focused, or the next tap would do nothing.
    // The text survives, so typing 2 gives "12".
    field->gameObject()->SetActive(false);
    field->gameObject()->SetActive(true);
    Tap({270, 480});
    EXPECT_TRUE(field->Focused()) << "after being hidden";
    Type("2");
    EXPECT_EQ(field->Text(), "12");
}

TEST_F(TextInputTest, APressElsewhereTakesTheFocusAway) {
    Tap({270, 480});
    ASSERT_TRUE(field->Focused());
    Tap({270, 900});
    EXPECT_FALSE(field->Focused());
    Type("5");
    EXPECT_EQ(field->Text(), "");
    EXPECT_TRUE(submitted.empty());
}

TEST_F(TextInputTest, KeepsTypedMarkupAndControlsOut) {
    field->characterLimit = 3;
    Tap({270, 480});
    // The newline and the control character are dropped and use up none of the limit, which leaves
    // room for "a<s".
    Type("a\n\x01<sprite name=\"star\">");
    EXPECT_EQ(field->Text(), "a<s");
    EXPECT_FALSE(label->richText);  // shown as typed, never as a sprite
}
