// A plain stroke is one a finger can draw: inside the view and below the heads-up, wherever the
// hero stands; one drawn against an obstacle, a device or the bag is not drawn at all when the
// level lacks it or leaves no room for it.
#include <gtest/gtest.h>

#include "app/PlainStroke.h"

using namespace app;

namespace {

constexpr engine::Rect kView{-3.375f, -6, 6.75f, 12};
constexpr float kHeadsUpTop = 6 - 1.6f;

std::vector<Trial> PlainStrokes() {
    std::vector<Trial> trials;
    for (int k = static_cast<int>(kFirstPlainStroke); k <= static_cast<int>(kLastPlainStroke); ++k)
        trials.push_back(static_cast<Trial>(k));
    return trials;
}

TEST(PlainStroke, EveryStrokeIsDrawnWhereAFingerCanDrawIt) {
    struct Case {
        const char* where;
        PlainStrokeSurroundings around;
    };
    const Case cases[] = {
        {"in the middle, a boulder above, the bag on his right",
         {{0, -3},
          kView,
          engine::Rect{-0.5f, 1, 1, 1},
          engine::Rect{-0.5f, 1, 1, 1},
          engine::Rect{1.5f, -3.6f, 0.6f, 0.6f}}},
        {"at the left edge, a boulder high up, the bag against the right edge",
         {{-2.7f, -3},
          kView,
          engine::Rect{-2.5f, 3.5f, 1, 1},
          engine::Rect{-2.5f, 3.5f, 1, 1},
          engine::Rect{2.6f, -3.6f, 0.6f, 0.6f}}},
        {"at the right edge, high on a ledge",
         {{2.7f, 1},
          kView,
          engine::Rect{1.8f, 2, 1, 1},
          engine::Rect{1.8f, 2, 1, 1},
          engine::Rect{-3.2f, 0.4f, 0.6f, 0.6f}}},
    };
    for (const Case& c : cases)
        for (Trial trial : PlainStrokes()) {
            const std::optional<PlainStroke> stroke = MakePlainStroke(trial, c.around);
            if (!stroke) continue;
            for (const leveldata::LevelHintLineData& line : stroke->lines.listLine)
                for (const foundation::Vector3& p : line.listPoints) {
                    EXPECT_TRUE(p.x >= kView.x && p.x <= kView.x + kView.width && p.y >= kView.y && p.y <= kHeadsUpTop)
                        << TrialName(trial) << " " << c.where << ": (" << p.x << ", " << p.y << ")";
                }
        }
}

TEST(PlainStroke, AStrokeAgainstAThingTheLevelLacksIsNotDrawn) {
    const PlainStrokeSurroundings bare{{0, -3}, kView, std::nullopt, std::nullopt, std::nullopt};
    struct Case {
        Trial trial;
        bool drawn;
    };
    for (const Case& c : {Case{Trial::ShoulderBall, false}, Case{Trial::RampUnder, false},
                          Case{Trial::PillarUnder, false}, Case{Trial::BallOnNearest, false},
                          Case{Trial::PushBag, false}, Case{Trial::Roof, true}, Case{Trial::BigBlob, true}})
        EXPECT_EQ(MakePlainStroke(c.trial, bare).has_value(), c.drawn) << TrialName(c.trial);

    // The bag against the far edge leaves no room to push it from there.
    PlainStrokeSurroundings edge = bare;
    edge.bag = engine::Rect{2.7f, -3.6f, 0.6f, 0.6f};
    EXPECT_FALSE(MakePlainStroke(Trial::PushBag, edge));
    edge.bag = engine::Rect{1.5f, -3.6f, 0.6f, 0.6f};
    EXPECT_TRUE(MakePlainStroke(Trial::PushBag, edge));
}

}  // namespace
