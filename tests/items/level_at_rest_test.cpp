// Levels that come to rest end by themselves, and bee levels are won by holding the bee, never by
// when the shape was drawn.
#include "ItemsFixture.h"

class LevelAtRestPlay : public ItemsFixture {
protected:
    // Frames until the level ends, at most `seconds`; the seconds it took.
    double UntilEnded(double seconds) {
        const double from = scene.time.time;
        for (int i = 0, n = static_cast<int>(seconds / kFrame); i < n && !Ended(); ++i) Frame();
        return scene.time.time - from;
    }
};

TEST_F(LevelAtRestPlay, ALevelAtRestIsDecidedTwoSecondsAfterTheLastMotion) {
    struct Case {
        int level;
        bool destructive;
        bool won;
        const char* why;
    };
    for (Case c : {Case{7, false, true, "the boulder rests on the ledge: the hero came through"},
                   Case{7, true, false, "the boulder rests on the ledge: the shapes failed"},
                   Case{17, false, false, "nothing threatens the hero and nothing reached him"}}) {
        SCOPED_TRACE(c.why);
        Play(c.level, c.destructive);
        Seconds(4);
        EXPECT_FALSE(Ended()) << "waiting before the first shape decides nothing";
        ASSERT_NE(DrawSquare({2.15f, -3.45f}, 0.3f), nullptr);  // a dot on the floor, far from everything
        EXPECT_GT(UntilEnded(10), 2) << "not before two seconds of rest";
        ASSERT_TRUE(Ended());
        EXPECT_EQ(Won(), c.won);
        if (c.destructive) {
            EXPECT_EQ(LinesContaining("Can't protect?"), 1);
        }
    }
}

TEST_F(LevelAtRestPlay, EndlessMotionsDoNotKeepALevelOpen) {
    struct Case {
        int level;
        engine::Vec2 dot;
        const char* what;
    };
    for (Case c : {Case{12, {2.15f, -3.45f}, "a walking hero and a moving platform"},
                   Case{24, {1.35f, -3.45f}, "a rope that swings clear of the hero"}}) {
        SCOPED_TRACE(c.what);
        Play(c.level);
        ASSERT_NE(DrawSquare(c.dot, 0.3f), nullptr);
        UntilEnded(15);
        EXPECT_TRUE(Won());
    }
}

TEST_F(LevelAtRestPlay, ABeeLevelIsWonByHoldingTheBeeNotByWhenTheShapeCame) {
    // A dot far from the bee's path, drawn at any moment of the hero's idle rhythm, saves nothing.
    for (double wait : {0.0, 0.5, 1.0, 1.5, 2.0, 2.5}) {
        SCOPED_TRACE(testing::Message() << "drawn after " << wait << " s");
        Play(23);
        Seconds(wait);
        ASSERT_NE(DrawSquare({2.15f, -3.45f}, 0.3f), nullptr);
        UntilEnded(8);
        EXPECT_TRUE(Lost());
    }
    // A block in the bee's path holds it: once all is still the hero has come through.
    Play(23);
    const int stung = LinesContaining("Bee get you");
    ASSERT_NE(DrawSquare({0.2f, -2.9f}, 1.4f), nullptr);
    UntilEnded(8);
    EXPECT_TRUE(Won());
    EXPECT_EQ(LinesContaining("Bee get you"), stung);
}
